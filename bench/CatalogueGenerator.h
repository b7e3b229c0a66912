/*
 * Defines Bench::wypelnijKatalog, an inline builder of a simpler catalogue. A seeded
 * QRandomGenerator picks authors, categories and numbers from short lists, while notes, photos and
 * documents follow fixed steps of the book number. Like generate, it empties the collection, packs
 * each book and adds it in number order.
 */
#pragma once

// Builds a catalogue of made-up books for the benchmarks: typical values of a home collection, notes on
// some books, photos and documents on others.

#include "core/Bazaunit.h"

#include <QRandomGenerator>

namespace Bench {

inline void wypelnijKatalog(TObiektyQZ &kolekcja, int liczba, quint32 ziarno = 1)
{
    // Seeded, so the same ziarno gives the same draws; the default 1 always gives the same
    // catalogue.
    QRandomGenerator los(ziarno);
    const QStringList autorzy{QStringLiteral("Sienkiewicz, Henryk"), QStringLiteral("Prus, Bolesław"),
                              QStringLiteral("Orzeszkowa, Eliza"), QStringLiteral("Lem, Stanisław"),
                              QStringLiteral("Szymborska, Wisława"), QStringLiteral("Tokarczuk, Olga")};
    const QStringList kategorie{QStringLiteral("Powieść"), QStringLiteral("Poezja"), QStringLiteral("Fantastyka"),
                                QStringLiteral("Historia"), QStringLiteral("Reportaż")};
    kolekcja.WyczyscObiekty();
    // Set before the books are added; it equals the count because numbers run from 1 to liczba.
    kolekcja.OstatniNumer = liczba;
    for (int i = 1; i <= liczba; ++i) {
        auto o = std::make_unique<TObiektQZ>(&kolekcja);
        o->Numer = i;
        // 100000 plus the number: book 7 gets 100007.
        o->UstawWartosc(1, QString::number(100000 + i));
        // The part number cycles through 0 to 6 with i % 7.
        o->UstawWartosc(2, QStringLiteral("Tytuł książki numer %1 – część %2").arg(i).arg(i % 7));
        o->UstawWartosc(4, autorzy[int(los.bounded(autorzy.size()))]);
        // bounded(1000000) gives 0 to 999999, padded to seven digits: 1234 gives 978-83-0001234.
        o->UstawWartosc(5, QStringLiteral("978-83-%1").arg(los.bounded(1000000), 7, 10, QLatin1Char('0')));
        o->UstawWartosc(7, kategorie[int(los.bounded(kategorie.size()))]);
        o->UstawWartosc(8, QStringLiteral("Wydawnictwo %1").arg(los.bounded(200)));
        o->UstawWartosc(9, QString::number(1900 + los.bounded(125)));
        o->UstawWartosc(14, QString::number(100 + los.bounded(900)));
        o->UstawWartosc(15, QStringLiteral("polski"));
        o->UstawWartosc(17, QStringLiteral("Salon"));
        o->UstawWartosc(18, QStringLiteral("Regał %1").arg(los.bounded(12)));
        o->UstawWartosc(19, QString::number(los.bounded(8)));
        // Always a March 2021 date, with a two-digit day from 01 to 28.
        o->UstawWartosc(33, QStringLiteral("%1-03-2021").arg(1 + los.bounded(28), 2, 10, QLatin1Char('0')));
        o->UstawWartosc(34, QString::number(los.bounded(20000)));
        // Every third book gets "1" in field 28, every tenth a two-line note with quotes and an
        // ampersand, every fourth a cover photo, and every twentieth a document whose address
        // holds an '&'.
        if (i % 3 == 0)
            o->UstawWartosc(28, QStringLiteral("1"));
        if (i % 10 == 0)
            o->UstawWartosc(31, QStringLiteral("Uwagi do egzemplarza \"%1\":\r\nlekko podniszczona & z dedykacją").arg(i));
        if (i % 4 == 0)
            o->Zdjecia.append({QStringLiteral("Okładka"), QStringLiteral("/home/ja/zdjęcia/%1.jpg").arg(i),
                               QStringLiteral("1")});
        if (i % 20 == 0)
            o->Dokumenty.append({QStringLiteral("Recenzja"), QStringLiteral("https://example.org/r?id=%1&s=2").arg(i),
                                 QString()});
        o->Upakuj();
        kolekcja.DodajObiekt(std::move(o));
    }
}

}
