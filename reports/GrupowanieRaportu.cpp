#include "reports/GrupowanieRaportu.h"

#include "core/Porownanie.h"
#include "core/TObiektQZ.h"
#include "core/TObiektyQZ.h"
#include "platform/WorkAside.h"

#include <QCollatorSortKey>
#include <QHash>

#include <algorithm>
#include <numeric>
#include <vector>

int KluczSortowania = 0;
int KierunekSortowania = 0;

bool CzyGrupaWedlugRoku(int idAtrybutu)
{
    return idAtrybutu == 9 || idAtrybutu == 16 || idAtrybutu == 200;
}

namespace {

// Exact key texts in the order met, each with what its books add up to.
struct KluczeSurowe {
    QStringList teksty;
    std::vector<TObStat> dane;
    std::vector<int> kluczKsiazki;   // per book in scope: index into teksty
};

KluczeSurowe zbierzKlucze(const QList<TObiektQZ *> &obiekty, int pozycja, const OpcjeGrupowania &opcje)
{
    KluczeSurowe wynik;
    const qsizetype n = obiekty.size();
    wynik.kluczKsiazki.reserve(size_t(n));
    QHash<QString, int> indeksy;
    QString bufor;
    QString poprzedni;
    int poprzedniIndeks = -1;
    constexpr qsizetype wyprzedzenie = 8;
    for (qsizetype i = 0; i < n; ++i) {
        // Records lie scattered in memory: ask for the ones ahead while this one is read.
        if (pozycja >= 0 && i + wyprzedzenie < n)
            obiekty[i + wyprzedzenie]->PobierzZWyprzedzeniem();
        const TObiektQZ *o = obiekty[i];
        QStringView tekst = pozycja >= 0 ? Porownanie::WartoscWyswietlana(*o, pozycja, bufor) : QStringView();
        if (opcje.TylkoRok && tekst.size() > 4)
            tekst = tekst.right(4);
        // Neighbours often share a value (a sorted list); that saves the hash.
        int indeks = poprzedniIndeks;
        if (indeks < 0 || tekst != poprzedni) {
            // Looked up without a copy; only a new key is copied.
            const QString szukany = QString::fromRawData(tekst.data(), tekst.size());
            const auto it = indeksy.constFind(szukany);
            if (it != indeksy.cend()) {
                indeks = it.value();
                poprzedni = wynik.teksty[indeks];
            } else {
                indeks = int(wynik.teksty.size());
                poprzedni = tekst.toString();
                indeksy.insert(poprzedni, indeks);
                wynik.teksty.append(poprzedni);
                wynik.dane.emplace_back();
            }
            poprzedniIndeks = indeks;
        }
        TObStat &grupa = wynik.dane[size_t(indeks)];
        ++grupa.Liczba;
        if (opcje.SumujCeny) {
            grupa.SumaZakupu += o->PobierzCeneZakupu();
            grupa.SumaWycen += o->PobierzCeneAktualna();
        }
        wynik.kluczKsiazki.push_back(indeks);
    }
    return wynik;
}

// The collation sort keys of the texts.
std::vector<QCollatorSortKey> kluczeSortowania(const QStringList &teksty)
{
    const QCollator &kolator = Porownanie::KolatorUzytkownika();
    std::vector<QCollatorSortKey> klucze;
    klucze.reserve(size_t(teksty.size()));
    for (const QString &tekst : teksty)
        klucze.push_back(kolator.sortKey(tekst));
    return klucze;
}

}

ListaGrup GrupujObiekty(const TObiektyQZ &katalog, const OpcjeGrupowania &opcje)
{
    const QList<TObiektQZ *> &obiekty = opcje.TylkoWidoczne ? katalog.WidoczneObiekty() : katalog.Obiekty();
    const int pozycja = opcje.IdAtrybutu >= 0 ? katalog.PozycjaAtrybutu(opcje.IdAtrybutu) : -1;
    KluczeSurowe surowe = zbierzKlucze(obiekty, pozycja, opcje);

    // Sort the distinct texts once by the locale; texts the locale finds equal are one key, the first met.
    const qsizetype liczbaKluczy = surowe.teksty.size();
    const std::vector<QCollatorSortKey> klucze = kluczeSortowania(surowe.teksty);
    std::vector<int> kolejnosc(static_cast<size_t>(liczbaKluczy));
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](int a, int b) { return klucze[size_t(a)].compare(klucze[size_t(b)]) < 0; });

    ListaGrup grupy;
    grupy.reserve(liczbaKluczy);
    std::vector<int> grupaKlucza(static_cast<size_t>(liczbaKluczy));
    for (size_t k = 0; k < kolejnosc.size(); ++k) {
        const int surowy = kolejnosc[k];
        if (k == 0 || klucze[size_t(surowy)].compare(klucze[size_t(kolejnosc[k - 1])]) != 0) {
            grupy.append({surowe.teksty[surowy], TObStat()});
        }
        TObStat &grupa = grupy.last().Dane;
        const TObStat &dane = surowe.dane[size_t(surowy)];
        grupa.Liczba += dane.Liczba;
        grupa.SumaZakupu += dane.SumaZakupu;
        grupa.SumaWycen += dane.SumaWycen;
        grupaKlucza[size_t(surowy)] = int(grupy.size() - 1);
    }

    if (opcje.ZbierajNumery) {
        for (GrupaRaportu &grupa : grupy)
            grupa.Dane.Numery.reserve(grupa.Dane.Liczba);
        for (qsizetype i = 0; i < obiekty.size(); ++i)
            grupy[grupaKlucza[size_t(surowe.kluczKsiazki[size_t(i)])]].Dane.DodajNumer(obiekty[i]->Numer);
    }
    return grupy;
}

ListaGrup GrupujObiektyWTle(const TObiektyQZ &katalog, const OpcjeGrupowania &opcje)
{
    // Made here: the other thread only reads the list of visible records and the money pattern.
    if (opcje.TylkoWidoczne)
        katalog.WidoczneObiekty();
    FormatujKwote(0);
    ListaGrup grupy;
    runWhileWaiting([&] { grupy = GrupujObiekty(katalog, opcje); }, katalog.Czekanie);
    return grupy;
}

int PorownajGrupy(const ListaGrup &lista, int i, int j)
{
    const TObStat &a = lista[i].Dane;
    const TObStat &b = lista[j].Dane;
    int wynik = 0;
    switch (KluczSortowania) {
    case 0:
        wynik = Porownanie::KolatorUzytkownika().compare(lista[i].Klucz, lista[j].Klucz);
        break;
    case 1:
        wynik = Porownanie::Znak(a.Liczba, b.Liczba);
        break;
    case 2:
        wynik = Porownanie::Znak(a.SumaZakupu, b.SumaZakupu);
        break;
    case 3:
        wynik = Porownanie::Znak(a.SumaWycen, b.SumaWycen);
        break;
    default:
        break;
    }
    return KierunekSortowania == 1 ? -wynik : wynik;
}

void SortujGrupy(ListaGrup &lista)
{
    // The list comes sorted by key with every key once, so the key order needs no comparison.
    if (KluczSortowania == 0) {
        if (KierunekSortowania == 1)
            std::reverse(lista.begin(), lista.end());
        return;
    }
    std::vector<int> kolejnosc(static_cast<size_t>(lista.size()));
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](int a, int b) { return PorownajGrupy(lista, a, b) < 0; });
    ListaGrup posortowane;
    posortowane.reserve(lista.size());
    for (int i : kolejnosc)
        posortowane.append(std::move(lista[i]));
    lista = std::move(posortowane);
}
