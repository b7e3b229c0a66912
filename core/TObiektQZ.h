#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>

class TObiektyQZ;

// One attribute value of a record.
struct TDaneAtr {
    int Id = 0;
    QString Wartosc;
};

// One photo or document entry.
struct TPlikM {
    QString Nazwa;
    QString Sciezka;     // file path or web address
    QString NaWydruku;   // "1" = printed with reports

    bool operator==(const TPlikM &) const = default;
};

// Money in whole hundredths as the catalogue shows it: two decimals, the locale's separator and
// pattern, no currency symbol.
QString FormatujKwote(qint64 setneCzesci);

// A stored whole number (an amount in hundredths, a rating): the empty text reads as 0; false when the text is
// not a whole number.
bool CzytajZapisanaLiczbe(QStringView tekst, int &liczba);

// One book record: one value per attribute of the owner's schema, in schema order.
//
// The values are kept in one block of memory: a bitmap of the values that are set, the end of each set value
// in their joined text (16-bit, or 32-bit once the text outgrows them) and the text itself. A book sets fewer
// than half of the schema's attributes, so this keeps a large catalogue small; the value of an attribute is
// found through the owner's fixed ID-to-position table and the bitmap.
class TObiektQZ
{
public:
    explicit TObiektQZ(TObiektyQZ *wlasciciel);
    ~TObiektQZ();
    TObiektQZ(const TObiektQZ &) = delete;
    TObiektQZ &operator=(const TObiektQZ &) = delete;

    QList<TPlikM> Zdjecia;
    QList<TPlikM> Dokumenty;
    int Numer = -1;
    TObiektyQZ *Wlasciciel = nullptr;

    // Shown in the list (1) or hidden by a filter or search (0).
    int Widoczny() const { return m_widoczny; }
    // Changes the flag and tells the owner, whose list of visible records is then built anew.
    inline void UstawWidocznosc(int widoczny);

    // The stored text of an attribute; empty when the schema has no such attribute.
    QString PobierzWartosc(int id) const;
    // The same without a copy; valid until the record changes.
    QStringView Wartosc(int id) const;
    // Replaces the stored text; an unknown attribute is ignored.
    void UstawWartosc(int id, const QString &tekst);

    // Display text: money with two decimals, yes/no as "T" or "-", everything else as stored. With
    // najdluzszy above 0 a longer text is cut to that many characters and a sign that it goes on, without
    // a copy of the whole.
    QString FormatujWartosc(int id, qsizetype najdluzszy = 0) const;

    // Stored money values in whole hundredths; 0 when empty or not a whole 32-bit number.
    int PobierzCeneZakupu() const;
    int PobierzCeneAktualna() const;

    // Compares this record's value of an attribute with the other's by the attribute's kind: -1, 0 or 1,
    // reversed when descending; 0 when the catalogue does not define the attribute.
    int Porownaj(const TObiektQZ &inny, int id, bool malejaco) const;
    // Compares this record's value with a condition text by the attribute's kind (texts without regard to
    // case): negative, 0 or positive; 0 when the catalogue does not define the attribute.
    int PorownajZTekstem(int id, const QString &tekst) const;

    // A copy with a fresh number, the same entries and today's date of entry; the caller owns it.
    std::unique_ptr<TObiektQZ> Klonuj() const;

    void PrzygotujNowy() {}

    // Values by position in schema order, as the data file walks them.
    int LiczbaWartosci() const;
    TDaneAtr PobierzDane(int pozycja) const;
    QStringView WartoscNaPozycji(int pozycja) const;
    void UstawWartoscNaPozycji(int pozycja, const QString &tekst);

    // Sets every value at once from the values joined in schema order and the end of each in that text
    // (LiczbaWartosci() non-decreasing offsets, the last one the text's length). The file reader's path.
    void UstawWartosci(QString teksty, const quint32 *konce);

    // Drops the spare capacity left by a run of changes.
    void Upakuj();

    // Asks the processor to start loading the record's values; a pass over many records calls it some
    // records ahead (TObiektyQZ::dlaKazdegoObiektu), so that it seldom waits for memory.
    void PobierzZWyprzedzeniem() const
    {
        constexpr quint32 linia = 64;
        // Long notes and reviews stand last in the text; their tail is seldom read in a pass.
        const quint32 bajty = qMin<quint32>(m_bajty, 18 * linia);
        const char *blok = reinterpret_cast<const char *>(m_blok);
        for (quint32 bajt = 0; bajt < bajty; bajt += linia)
            __builtin_prefetch(blok + bajt);
    }

private:
    void zastapBlok(quint64 *blok, quint32 bajty);

    friend class TObiektyQZ;

    // Word 0: capacity in bytes, count of set values, wide ends; then the bitmap, the ends and the text.
    quint64 *m_blok = nullptr;
    int m_liczba = 0;
    // Bytes of the block in use.
    quint32 m_bajty = 0;
    int m_widoczny = 1;
    // Index among the owner's visible records, valid while the owner's list of them is.
    mutable int m_pozycjaWsrodWidocznych = -1;
};
