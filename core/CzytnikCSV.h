#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

// The text of a CSV file: UTF-8 when it starts with the UTF-8 byte-order mark or when its bytes are valid
// UTF-8 with characters outside ASCII (as spreadsheets write it), Windows-1250 otherwise.
QString DekodujPlikCSV(const QByteArray &bajty);

// Reads the records of a CSV text one by one, each split into fields by RozdzielLinie. A line break inside
// a quoted field belongs to the field, so a record may take several lines. A record whose quote is never
// closed would swallow the rest of the text: its first line is dropped and counted instead, and reading
// goes on at the next line. A line break that ends the text ends the last record without adding one.
class CzytnikCSV
{
public:
    CzytnikCSV(const QString &tekst, QChar separator);

    // The fields of the next record; false when there is none left.
    bool Nastepny(QStringList &pola);
    // Lines dropped so far because their quote was never closed.
    int PominieteLinie() const { return m_pominiete; }

private:
    // Where the record that starts at the position ends (its closing line break or the end of the text);
    // -1 when its quote stays open to the end.
    qsizetype koniecRekordu(qsizetype start);
    // The position after the line break at or after the position (the text's end when there is none).
    qsizetype poczatekNastepnejLinii(qsizetype pozycja) const;

    const QString m_tekst;
    const QChar m_separator;
    qsizetype m_pozycja = 0;
    // Every line from here on, entered inside an open quote, leads to the end of the text still inside it.
    qsizetype m_bezZamknieciaOd;
    int m_pominiete = 0;
};
