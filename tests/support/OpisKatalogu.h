#pragma once

#include "core/TObiektyQZ.h"
#include "storage/DMModule.h"

#include <QStringList>

namespace TestSupport {

// Everything a read leaves behind (its result, the numbering, the password, the modified flag and every
// record with its values, photos and documents) as one text, for comparing two reads.
inline QString opisKatalogu(bool wynik, const TDM &dm, const TObiektyQZ &k)
{
    QStringList czesci{wynik ? "true" : "false", QString::number(k.OstatniNumer), dm.Haslo,
                       k.CzyZmieniona() ? "zmieniony" : "niezmieniony"};
    for (const TObiektQZ *o : k.Obiekty()) {
        czesci << QString::number(o->Numer);
        for (int i = 0; i < o->LiczbaWartosci(); ++i)
            czesci << o->WartoscNaPozycji(i).toString();
        for (const QList<TPlikM> *pliki : {&o->Zdjecia, &o->Dokumenty}) {
            czesci << QString::number(pliki->size());
            for (const TPlikM &p : *pliki)
                czesci << p.Nazwa << p.Sciezka << p.NaWydruku;
        }
    }
    return czesci.join(QChar(0x1F));
}

}
