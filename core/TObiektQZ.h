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

// One book record: one value per attribute of the owner's schema, in schema order.
//
// The values are kept in one text with an end offset per value, which keeps a large catalogue small in
// memory; the value of an attribute is found through the owner's fixed ID-to-position table.
class TObiektQZ
{
public:
    explicit TObiektQZ(TObiektyQZ *wlasciciel);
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

    // Display text: money with two decimals, yes/no as "T" or "-", everything else as stored.
    QString FormatujWartosc(int id) const;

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

    // Drops the spare capacity left by a run of changes (the file reader calls it per record).
    void Upakuj();

    // Asks the processor to start loading the record's value ends and texts; a pass over many records
    // calls it some records ahead (TObiektyQZ::dlaKazdegoObiektu), so that it seldom waits for memory.
    void PobierzZWyprzedzeniem() const
    {
        constexpr qsizetype linia = 64;
        const char *konce = reinterpret_cast<const char *>(m_konce.get());
        for (qsizetype bajt = 0; bajt < qsizetype(m_liczba * sizeof(quint32)); bajt += linia)
            __builtin_prefetch(konce + bajt);
        // Long notes and reviews stand last in the text; their tail is seldom read in a pass.
        const char *tekst = reinterpret_cast<const char *>(m_teksty.constData());
        const qsizetype bajtyTekstu = qMin<qsizetype>(m_teksty.size() * qsizetype(sizeof(QChar)), 16 * linia);
        for (qsizetype bajt = 0; bajt < bajtyTekstu; bajt += linia)
            __builtin_prefetch(tekst + bajt);
    }

private:
    int poczatek(int pozycja) const { return pozycja == 0 ? 0 : int(m_konce[pozycja - 1]); }

    friend class TObiektyQZ;

    QString m_teksty;
    std::unique_ptr<quint32[]> m_konce;
    int m_liczba = 0;
    int m_widoczny = 1;
    // Index among the owner's visible records, valid while the owner's list of them is.
    mutable int m_pozycjaWsrodWidocznych = -1;
};
