// The fixed schema of the catalogue: attributes, detail sections, grouping keys and list-report columns.
#include "core/TObiektyQZ.h"

namespace {

// One attribute's definition; its place in atrybuty, not its id, sets its position in the schema,
// so ids appear out of order (310 after 2, 100 after 19) and 20 is not used.
struct DefinicjaAtrybutu {
    int id;
    const char *nazwa;
    const char *etykieta;
    int rodzaj;
};

// Field type number and name follow from the kind, except for the memo texts and attribute 45.
constexpr DefinicjaAtrybutu atrybuty[] = {
    {1, "UID", "Własne ID", RodzajAtrybutu::Tekst},
    {2, "Tytul", "Tytuł", RodzajAtrybutu::Tekst},
    {310, "TytulPod", "Podtytuł", RodzajAtrybutu::Tekst},
    {3, "TytulOrg", "Tytuł oryginalny", RodzajAtrybutu::Tekst},
    {4, "Autor", "Autor", RodzajAtrybutu::Tekst},
    {5, "ISBN", "ISBN", RodzajAtrybutu::Tekst},
    {6, "PodRedakcja", "Pod redakcją", RodzajAtrybutu::Tekst},
    {7, "Kategoria", "Kategoria", RodzajAtrybutu::Slownik},
    {8, "Wydawca", "Wydawca", RodzajAtrybutu::Tekst},
    {9, "RokWydania", "Rok wydania", RodzajAtrybutu::Calkowita},
    {10, "Seria", "Seria", RodzajAtrybutu::Tekst},
    {11, "SeriaCzesc", "Część", RodzajAtrybutu::Calkowita},
    {12, "SeriaCzescNumer", "Numer", RodzajAtrybutu::Calkowita},
    {13, "Edycja", "Edycja", RodzajAtrybutu::Tekst},
    {14, "LiczbaStron", "Liczba stron", RodzajAtrybutu::Calkowita},
    {15, "Jezyk", "Język", RodzajAtrybutu::Tekst},
    {16, "DataZakupu", "Data zakupu", RodzajAtrybutu::Data},
    {17, "Miejsce", "Pokój", RodzajAtrybutu::Tekst},
    {18, "Regal", "Regał", RodzajAtrybutu::Tekst},
    {19, "Polka", "Półka", RodzajAtrybutu::Tekst},
    {100, "PrzekladJezyk", "Przekład z języka", RodzajAtrybutu::Tekst},
    {21, "PrzekladAutor", "Autor przekładu", RodzajAtrybutu::Tekst},
    {22, "WypData", "Data wypożyczenia", RodzajAtrybutu::Data},
    {23, "WypOsoba", "Wypożyczono", RodzajAtrybutu::Osoba},
    {24, "PozyczonaOd", "Pożyczono", RodzajAtrybutu::Osoba},
    {25, "PozyczeniaData", "Data pożyczenia", RodzajAtrybutu::Data},
    {26, "Prezent", "Prezent", RodzajAtrybutu::Logiczny},
    {27, "Uzywana", "Używana", RodzajAtrybutu::Logiczny},
    {28, "Przeczytana", "Przeczytana", RodzajAtrybutu::Logiczny},
    {29, "Polecana", "Polecana", RodzajAtrybutu::Logiczny},
    {30, "Uszkodzona", "Uszkodzona", RodzajAtrybutu::Logiczny},
    {31, "Uwagi", "Uwagi", RodzajAtrybutu::Tekst},
    {32, "Recenzja", "Recenzja", RodzajAtrybutu::Tekst},
    {33, "DATAWPR", "Data wpisu", RodzajAtrybutu::Data},
    {34, "cenazakupu", "Cena", RodzajAtrybutu::Kwota},
    {35, "oprawaksiazki", "Oprawa ksiązki", RodzajAtrybutu::Slownik},
    {36, "ocena", "Ocena ksiązki", RodzajAtrybutu::Calkowita},
    {37, "podkategoria", "Podkategoria", RodzajAtrybutu::Tekst},
    {38, "miesce_wydania", "Miejsce wydania", RodzajAtrybutu::Tekst},
    {39, "miejsce_zakupu", "Miejsce zakupu", RodzajAtrybutu::Tekst},
    {40, "lokalizacja", "Miejsce", RodzajAtrybutu::Tekst},
    {41, "nastanie", "Na stanie", RodzajAtrybutu::Logiczny},
    {42, "cena_aktualna", "Cena aktualna", RodzajAtrybutu::Kwota},
    {43, "ean", "EAN", RodzajAtrybutu::Tekst},
    {44, "Druk", "Druk", RodzajAtrybutu::Tekst},
    {45, "wybrana_poz", "Wybrany", RodzajAtrybutu::Logiczny},
    {200, "sprzedarz_data", "Data sprzedaży", RodzajAtrybutu::Data},
    {201, "sprzedaz_miejsce", "Miejsce sprzedaży", RodzajAtrybutu::Tekst},
    {202, "sprzedaz_cena", "Cena sprzedaży", RodzajAtrybutu::Tekst},
    {300, "Zalczniki", "Załączniki", RodzajAtrybutu::Tekst},
    {320, "zrodlo", "Źródło kategoria", RodzajAtrybutu::Tekst},
    {330, "zrodlo_opis", "Źródło opis", RodzajAtrybutu::Tekst},
    {340, "tom", "Tom", RodzajAtrybutu::Tekst},
};

struct KodINazwa {
    int kod;
    const char *nazwa;
};

// Section codes are a numbering of their own, not attribute ids: section 1 is Kategoria while
// attribute 1 is UID.
constexpr KodINazwa sekcje[] = {
    {1, "Kategoria"}, {6, "ISBN"}, {3, "Wydanie"}, {9, "Język"}, {11, "Oprawa"},
    {12, "Liczba stron"}, {320, "Źródło"}, {330, "Źródło opis"}, {14, "Lokalizacja"}, {15, "Kupno"},
    {13, "Wycena"}, {21, "Załączniki"}, {17, "Status"}, {8, "ID"}, {7, "EAN"},
    {10, "Tytuł oryginału"}, {5, "Tłumaczenie"}, {2, "Pod redakcją"}, {4, "Seria"}, {16, "Sprzedaż"},
    {18, "Wypożyczono"}, {19, "Pożyczono"}, {20, "Uwagi"}, {23, "Recenzje"}, {30, "Odsyłacze"},
};

// Grouping keys use attribute ids, for example 4 Autor, 7 Kategoria, and 16, the purchase date,
// listed as Rok zakupu.
constexpr KodINazwa grupowania[] = {
    {4, "Autor"}, {7, "Kategoria"}, {320, "Źródło pochodzenia"}, {8, "Wydawca"},
    {9, "Rok wydania"}, {38, "Miejsce wydania"}, {44, "Drukarnia"}, {10, "Seria"},
    {15, "Język"}, {35, "Oprawa"}, {40, "Lokalizacja miejsce"}, {17, "Lokalizacja pokój"},
    {39, "Miejsce zakupu"}, {16, "Rok zakupu"}, {201, "Miejsce sprzedaży"}, {200, "Rok sprzedaży"},
};

struct KolumnaRaportu {
    int kod;
    const char *nazwa;
    int szerokosc;
    int pokazywana;
};

// Each row is code, name, width and a 0/1 shown flag; 8 of the 16 have the flag 1. Codes equal the
// section codes wherever the names match (ID 8, Kategoria 1, Wydanie 3), while title and author
// use 50 and 40, which no section has.
constexpr KolumnaRaportu kolumny[] = {
    {8, "ID", 50, 0}, {50, "Tytuł", 180, 1}, {40, "Autor", 100, 1}, {1, "Kategoria", 100, 1},
    {320, "Źródło", 100, 0}, {3, "Wydanie", 150, 1}, {4, "Seria", 120, 0}, {14, "Lokalizacja", 100, 1},
    {15, "Kupno", 80, 1}, {16, "Sprzedaż", 80, 0}, {13, "Wycena", 60, 0}, {21, "Załączniki", 70, 1},
    {17, "Status", 90, 1}, {18, "Wypożyczono", 90, 0}, {19, "Pożyczono", 90, 0}, {20, "Uwagi", 120, 0},
};

struct TypPolaOpis {
    int numer;
    const char *nazwa;
};

// Memo ids 31 and 32 (Uwagi, Recenzja) get field number 16 whatever their kind; attribute 45 keeps
// the Logiczny kind but is given number 3 with the name Boolean, where the other yes/no attributes
// get 5. Every kind not listed, such as Tekst, Slownik and Osoba, falls to WideString.
TypPolaOpis typPola(const DefinicjaAtrybutu &d)
{
    if (d.id == 31 || d.id == 32)
        return {16, "Memo"};
    if (d.id == 45)
        return {3, "Boolean"};
    switch (d.rodzaj) {
    case RodzajAtrybutu::Calkowita: return {3, "Integer"};
    case RodzajAtrybutu::Data: return {11, "DateTime"};
    case RodzajAtrybutu::Logiczny: return {5, "Boolean"};
    case RodzajAtrybutu::Kwota: return {6, "Float"};
    default: return {24, "WideString"};
    }
}

}

void TObiektyQZ::ZbudujSchemat()
{
    // These are fixed strings; sciezkaKluczySortowania appends NazwaKolekcji to the registry path
    // under which the sort settings are saved and read.
    NazwaKolekcji = QStringLiteral("Ksiazki");
    NazwaProgramu = QStringLiteral("Shelvio");
    KodProgramu = QStringLiteral("SV");

    // Room for all 53 definitions at once, so the emplace_back calls below do not reallocate.
    Atrybuty.reserve(std::size(atrybuty));
    for (const DefinicjaAtrybutu &d : atrybuty) {
        const TypPolaOpis typ = typPola(d);
        // Only attribute 1 (UID) is 5 wide, every other one 100; the constant 1 passed just before
        // it is the same for every attribute.
        const int szerokosc = d.id == 1 ? 5 : 100;
        // Names and labels are decoded as UTF-8, which the Polish letters in the labels need.
        Atrybuty.emplace_back(d.rodzaj, typ.numer, QString::fromUtf8(typ.nazwa), d.id, 1, szerokosc,
                              QString::fromUtf8(d.nazwa), QString::fromUtf8(d.etykieta));
    }
    // Sections, grouping keys and columns are appended in the order the arrays list them, not in
    // code order.
    for (const KodINazwa &s : sekcje)
        Sekcje.emplace_back(s.kod, QString::fromUtf8(s.nazwa));
    for (const KodINazwa &g : grupowania)
        Grupowania.emplace_back(g.kod, QString::fromUtf8(g.nazwa));
    for (const KolumnaRaportu &k : kolumny)
        KolumnyListy.emplace_back(k.kod, QString::fromUtf8(k.nazwa), k.szerokosc, k.pokazywana);

    // Runs last, once Atrybuty holds every definition.
    ZbudujIndeksAtrybutow();
}
