#pragma once

// The characters that the data file, an XML 1.0 text, cannot hold: control characters other than tab, line
// feed and carriage return, U+FFFE, U+FFFF and halves of surrogate pairs. The writer could only leave them
// out, so they are kept out where values come in, and the user is told.
#include <QString>
#include <QStringView>

// Whether the text holds any such character.
bool MaNiedozwoloneZnaki(QStringView tekst);

// Removes every such character from the text; true when there was one.
bool UsunNiedozwoloneZnaki(QString &tekst);

// What the user is told when such characters were removed from what was typed, pasted or chosen.
QString KomunikatNiedozwolonychZnakow();
