#pragma once

#include <QString>

#include <array>

namespace OperatorFiltru {
enum : int {
    Wiekszy = 0,
    Mniejszy = 1,
    Rowny = 2,
    WiekszyRowny = 3,
    MniejszyRowny = 4,
    Zawiera = 5,
    NieZawiera = 6,
    Puste = 7,
    Niepuste = 8,
};
}

namespace TrybStanu {
enum : int {
    Dowolny = 0,
    Tak = 1,
    Nie = 2,
};
}

// One condition row; Atrybut -1 means the row is ignored.
struct WarunekFiltru {
    int Atrybut = -1;
    int Operator = 0;
    QString Tekst;
};

// The structured filter: four condition rows and five status conditions, all combined with AND.
class DGFiltr
{
public:
    static constexpr int LiczbaWarunkow = 4;

    std::array<WarunekFiltru, LiczbaWarunkow> Warunki;
    int Zdjecia = TrybStanu::Dowolny;
    int Dokumenty = TrybStanu::Dowolny;
    int PozyczoneOdKogos = TrybStanu::Dowolny;
    int WypozyczoneKomus = TrybStanu::Dowolny;
    int Sprzedane = TrybStanu::Dowolny;
    unsigned char Aktywny = 0;

    // Ignores every row and status condition; operators and texts keep their values.
    void Wyczysc()
    {
        for (WarunekFiltru &w : Warunki)
            w.Atrybut = -1;
        Zdjecia = Dokumenty = PozyczoneOdKogos = WypozyczoneKomus = Sprzedane = TrybStanu::Dowolny;
        Aktywny = 0;
    }
};
