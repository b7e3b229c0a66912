/*
 * Turns the tree's group and the search boxes into wildcard masks passed to SzukajWedlugMaski;
 * only the first search made gets true as the third argument.
 */
#include "core/SzukanieOsob.h"

#include "core/TObiektyQZ.h"

namespace SzukanieOsob {

QString MaskaDoslowna(const QString &tekst)
{
    QString maska;
    maska.reserve(tekst.size() + 8);
    // Each wildcard is wrapped in brackets: a*b becomes a[*]b.
    for (QChar c : tekst) {
        if (c == QLatin1Char('[') || c == QLatin1Char('*') || c == QLatin1Char('?'))
            maska.append(QLatin1Char('[')).append(c).append(QLatin1Char(']'));
        else
            maska.append(c);
    }
    return maska;
}

void Szukaj(TObiektyQZ &katalog, const Grupa &grupa, const Pola &pola)
{
    bool odWszystkich = true;
    if (grupa.Wybrana) {
        if (grupa.Kod < 0) {
            DGFiltr &filtr = katalog.Filtr;
            filtr.Wyczysc();
            // A negative code stands for an attribute: -5 looks for books whose attribute 5 is
            // empty.
            filtr.Warunki[0].Atrybut = -grupa.Kod;
            filtr.Warunki[0].Operator = OperatorFiltru::Puste;
            filtr.Aktywny = 1;
            katalog.ZastosujFiltr();
        } else {
            // The group's text is matched as a literal prefix.
            katalog.SzukajWedlugMaski(grupa.Kod, MaskaDoslowna(grupa.Tekst) + QLatin1Char('*'), true, true);
        }
        odWszystkich = false;
    }
    for (const Pole &pole : pola) {
        if (pole.Tekst.isEmpty())
            continue;
        // Box text is not escaped, so its own * and ? still act as wildcards.
        katalog.SzukajWedlugMaski(pole.Atrybut, QLatin1Char('*') + pole.Tekst + QLatin1Char('*'), odWszystkich,
                                  false);
        odWszystkich = false;
    }
    // Still true only when there is no group and every box is empty, so no search has run.
    if (odWszystkich)
        PokazWszystko(katalog);
}

void PokazWszystko(TObiektyQZ &katalog)
{
    katalog.SzukajWedlugMaski(-1, QString(), true, false);
}

}
