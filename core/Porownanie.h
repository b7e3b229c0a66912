#pragma once

// Building blocks of the type-aware comparisons, shared by the sort and the filter.

#include <QCollator>
#include <QString>
#include <QStringView>

class TObiektQZ;
class TObiektyQZ;

namespace Porownanie {

// The collator of the user's locale, case-sensitive; made again when the default locale changes.
const QCollator &KolatorUzytkownika();
// A collator set up as that one, with data of its own: one thread may use it while another uses the first.
QCollator KopiaKolatora(const QCollator &wzor);

// Lower-cases with the Unicode rules (Polish letters included) into a buffer that keeps its capacity.
void MaleLitery(QStringView tekst, QString &cel);

// A stored money value in whole hundredths; empty and anything that is not a 32-bit integer count as 0.
int KwotaWSetnych(QStringView tekst);
// A stored integer; a text that is not one counts as 0.
int LiczbaCalkowita(QStringView tekst);
// A typed amount in the user's locale format; empty and anything that is not a number count as 0.
double KwotaZTekstu(QStringView tekst);
// -1, 0 or 1; equal when they differ by no more than 10^-12 of the smaller magnitude.
int PorownajLiczby(double a, double b);

template <typename T>
int Znak(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The display value of the attribute at a schema position: money and yes/no are formatted into the
// buffer, the other kinds are the stored text itself.
QStringView WartoscWyswietlana(const TObiektQZ &obiekt, int pozycja, QString &bufor);

// A condition text made ready for comparing many records with it, by the attribute's kind. Each has a
// collator and buffers of its own: one per thread.
class WarunekTekstowy
{
public:
    WarunekTekstowy(const TObiektyQZ &katalog, int id, QStringView tekst);
    // The sign of the record's value against the text; 0 for an attribute the catalogue does not define.
    int Porownaj(const TObiektQZ &obiekt) const;

private:
    int m_pozycja = -1;
    int m_rodzaj = 0;
    int m_liczba = 0;
    double m_kwota = 0;
    QString m_tekst;
    QCollator m_kolator;
    mutable QString m_bufor;
    mutable QString m_maleLitery;
};

}
