#pragma once

// expat, an XML reader of its own, as the judge of the data file: whether a text is well-formed, and what
// it holds written again in a form every strict reader reads alike.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace TestSupport {

struct OcenaExpat {
    bool poprawny = false;      // well-formed for expat, read as UTF-8
    bool typDokumentu = false;  // holds a document type declaration
    // For a well-formed text, the same nodes in the plainest form the reader reads alike: elements and
    // attributes in their order, names the reader does not know made plain, values with every character
    // beyond printable ASCII as a reference, comments, instructions, CDATA and text (when not white space)
    // each as the plainest of its kind. Nothing the check could wrongly refuse is left in it, so a valid
    // file the program refuses shows as a difference.
    QByteArray kanon;
};

OcenaExpat ocenaExpat(QByteArrayView tekst);

// The password of the protected files the tests read.
inline const QString hasloTestowe = QStringLiteral("test-haslo-1");

// One way of reading the data file.
struct SposobOdczytu {
    bool chroniony = false;                  // enciphered with hasloTestowe, which the prompt then gives
    qsizetype porcja = qsizetype(1) << 30;   // small pieces read a file of two of them or more in pieces
};

// Everything the reader leaves (result, numbering, password, records with their values) after reading the
// text written as the data file at the path, enciphered when so asked.
QString odczytProgramu(const QString &sciezka, const QByteArray &tekst, const SposobOdczytu &sposob,
                       bool *wPorcjach = nullptr);

// What the reader must leave by expat's judgement: a refusal with nothing changed when the text is not
// well-formed (or holds a document type), else what the program reads from expat's canonical form of it.
// None when a protected text, enciphered, begins as a plain one does, and the reader cannot know it.
std::optional<QString> odczytWedlugExpat(const QString &sciezka, const QByteArray &tekst,
                                         const SposobOdczytu &sposob);

}
