/*
 * Gives the harnesses one temporary folder per process, a once-only switch to the Polish default
 * locale, and an abort that reports a fault. doPliku writes each input through sciezka into that
 * folder under a fixed name, so each run truncates and reuses the previous run's file.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir katalog;
    return katalog;
}

}

void przygotuj()
{
    static bool gotowe = false;
    if (gotowe)
        return;
    gotowe = true;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}

QString sciezka(const QString &nazwa)
{
    return folder().filePath(nazwa);
}

QString doPliku(const uint8_t *dane, size_t rozmiar, const QString &nazwa)
{
    const QString plik = sciezka(nazwa);
    QFile f(plik);
    // A failed open and a short write both abort the run.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(reinterpret_cast<const char *>(dane), qint64(rozmiar)) != qint64(rozmiar))
        blad("cannot write the input file");
    return plik;
}

void blad(const char *opis)
{
    std::fprintf(stderr, "fuzz harness: %s\n", opis);
    std::abort();
}

}
