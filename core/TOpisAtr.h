#pragma once

#include <QString>

// Attribute kinds; the value encodings follow the kind.
namespace RodzajAtrybutu {
enum : int {
    Osoba = 0,
    Tekst = 10,
    Kwota = 30,
    Data = 40,
    Logiczny = 50,
    Slownik = 60,
    Calkowita = 100,
};
}

// One entry of the four schema lists: an attribute definition, a detail section, a list-report column
// or a grouping key.
struct TOpisAtr {
    int Rodzaj = 0;
    int TypPola = 0;
    int Id = 0;
    int Zapisywany = 0;
    int Szerokosc = 0;
    QString Nazwa;
    QString NazwaTypu;
    QString Etykieta;

    // Attribute definition.
    TOpisAtr(int rodzaj, int typPola, const QString &nazwaTypu, int id, int zapisywany, int szerokosc,
             const QString &nazwa, const QString &etykieta)
        : Rodzaj(rodzaj), TypPola(typPola), Id(id), Zapisywany(zapisywany), Szerokosc(szerokosc),
          Nazwa(nazwa), NazwaTypu(nazwaTypu), Etykieta(etykieta)
    {
    }

    // Detail section or grouping key.
    TOpisAtr(int kod, const QString &nazwa)
        : Id(kod), Szerokosc(120), Nazwa(nazwa)
    {
    }

    // List-report column.
    TOpisAtr(int kod, const QString &nazwa, int szerokosc, int pokazywana)
        : Rodzaj(pokazywana), Id(kod), Szerokosc(szerokosc), Nazwa(nazwa)
    {
    }
};
