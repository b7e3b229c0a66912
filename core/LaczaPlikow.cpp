#include "core/LaczaPlikow.h"

#include "core/TObiektyQZ.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

bool czyZwyklyPlik(const QString &sciezka)
{
    struct stat opis {};
    return ::stat(QFile::encodeName(sciezka).constData(), &opis) == 0 && S_ISREG(opis.st_mode);
}


}

bool CzyAdresSieciowy(const QString &sciezka, Qt::CaseSensitivity wielkosc)
{
    return sciezka.startsWith(QLatin1String("http"), wielkosc) || sciezka.startsWith(QLatin1String("ftp"), wielkosc) ||
           sciezka.startsWith(QLatin1String("www"), wielkosc);
}

QString NazwaPlikuZeSciezki(const QString &sciezka)
{
    qsizetype koniec = sciezka.size();
    while (koniec > 0) {
        const QChar znak = sciezka.at(koniec - 1);
        if (znak == QLatin1Char('\\') || znak == QLatin1Char('/') || znak == QLatin1Char(':'))
            break;
        --koniec;
    }
    return sciezka.mid(koniec);
}

bool CzyIstniejeLacze(const QString &sciezka)
{
    if (CzyAdresSieciowy(sciezka))
        return true;
    // A relative path would depend on the folder the program was started from.
    return QDir::isAbsolutePath(sciezka) && czyZwyklyPlik(sciezka);
}

QString ZnajdzWFolderach(const QString &sciezka, const QStringList &foldery)
{
    // "HTTP://..." counts as missing, but it names no file to look for.
    if (CzyIstniejeLacze(sciezka) || CzyAdresSieciowy(sciezka, Qt::CaseInsensitive))
        return sciezka;
    const QString nazwa = NazwaPlikuZeSciezki(sciezka);
    if (nazwa.isEmpty() || nazwa == QLatin1String(".") || nazwa == QLatin1String(".."))
        return sciezka;
    for (const QString &folder : foldery) {
        const QString kandydat = QDir(folder).absoluteFilePath(nazwa);
        if (czyZwyklyPlik(kandydat))
            return kandydat;
    }
    return sciezka;
}

QStringList BrakujaceLacza(const TObiektyQZ &katalog)
{
    QStringList brakujace;
    for (const TObiektQZ *obiekt : katalog.Obiekty()) {
        for (const QList<TPlikM> *lista : {&obiekt->Zdjecia, &obiekt->Dokumenty}) {
            for (const TPlikM &plik : *lista) {
                if (!CzyIstniejeLacze(plik.Sciezka))
                    brakujace.append(plik.Sciezka);
            }
        }
    }
    return brakujace;
}

int NaprawLacza(TObiektyQZ &katalog, const QStringList &foldery)
{
    int zmienione = 0;
    for (TObiektQZ *obiekt : katalog.Obiekty()) {
        for (QList<TPlikM> *lista : {&obiekt->Zdjecia, &obiekt->Dokumenty}) {
            for (qsizetype i = 0; i < lista->size(); ++i) {
                const QString &sciezka = lista->at(i).Sciezka;
                const QString nowa = ZnajdzWFolderach(sciezka, foldery);
                if (nowa != sciezka) {
                    (*lista)[i].Sciezka = nowa;
                    ++zmienione;
                }
            }
        }
    }
    return zmienione;
}
