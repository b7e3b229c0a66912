#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

class TObiektyQZ;

// One column of a CSV export: its caption and its code as the column list holds it (an attribute ID, or -1
// for the running number).
struct KolumnaEksportuCSV {
    QString Naglowek;
    QString Kod;
};

// A value in double quotes, with each double quote inside it doubled.
QString CytatCSV(const QString &wartosc);

// The export as bytes: a header of the captions, then one line per book in list order (only the visible ones
// when tylkoWidoczne), each value the book's display text of the column's attribute (an empty amount as an
// empty field), or the running number for -1, quoted; lines end with CR LF. Windows-1250, unless some value
// holds a character that Windows-1250 cannot (Cyrillic, Greek, CJK, emoji, U+FEFF, or a C1 control that it
// would write as an undefined byte), or its Windows-1250 bytes would read back as UTF-8 ("Ă©"): then UTF-8
// after a byte-order mark, and *wUtf8, when asked, is set. False, with the reason in blad, when a code is not a whole number.
bool ZbudujEksportCSV(const TObiektyQZ &katalog, const QList<KolumnaEksportuCSV> &kolumny, bool tylkoWidoczne,
                      QChar separator, QByteArray &wynik, QString &blad, bool *wUtf8 = nullptr);

// Builds the export and writes it as the whole file, atomically; on failure the reason is in blad and an
// existing file of that name is left as it was.
bool ZapiszEksportCSV(const TObiektyQZ &katalog, const QList<KolumnaEksportuCSV> &kolumny, bool tylkoWidoczne,
                      QChar separator, const QString &sciezka, QString &blad, bool *wUtf8 = nullptr);
