/*
 * Finds and repairs the links from records to their photo and document files. A link counts as
 * present when it is a web address or an absolute path to a regular file. SzukanieWFolderach looks
 * for a missing file by its name in a list of folders. It tries the exact name first, then, for
 * Windows-style paths, the name without regard to case, through a name table for each folder built
 * on first use. NaprawLacza keeps one search object for the whole catalogue, so each table is read
 * only once, and it rewrites every path the search changes.
 */
#include "core/LaczaPlikow.h"

#include "core/TObiektyQZ.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <sys/stat.h>

namespace {

bool czyZwyklyPlik(const QString &sciezka)
{
    struct stat opis {};
    // stat follows symbolic links, so a link to a regular file counts, while directories and
    // missing paths do not.
    return ::stat(QFile::encodeName(sciezka).constData(), &opis) == 0 && S_ISREG(opis.st_mode);
}

}

SzukanieWFolderach::SzukanieWFolderach(const QStringList &foldery) : m_foldery(foldery)
{
}

SzukanieWFolderach::~SzukanieWFolderach() = default;

QString SzukanieWFolderach::znajdz(const QString &sciezka)
{
    // "HTTP://..." counts as missing, but it names no file to look for.
    if (CzyIstniejeLacze(sciezka) || CzyAdresSieciowy(sciezka, Qt::CaseInsensitive))
        return sciezka;
    const QString nazwa = NazwaPlikuZeSciezki(sciezka);
    // An empty name, as from a path that ends in a separator, or a dot entry would name a folder
    // and not a file, so the path is returned unchanged.
    if (nazwa.isEmpty() || nazwa == QLatin1String(".") || nazwa == QLatin1String(".."))
        return sciezka;
    // The folders are tried in list order; the first that holds a regular file of exactly that
    // name wins.
    for (const QString &folder : m_foldery) {
        const QString kandydat = QDir(folder).absoluteFilePath(nazwa);
        if (czyZwyklyPlik(kandydat))
            return kandydat;
    }
    // Windows ignores the letter case of names: such a path also finds its file in other letters.
    if (!CzySciezkaWindows(sciezka))
        return sciezka;
    const QString klucz = nazwa.toCaseFolded();
    for (qsizetype i = 0; i < m_foldery.size(); ++i) {
        const auto znaleziona = nazwyFolderu(i).constFind(klucz);
        if (znaleziona == nazwyFolderu(i).cend())
            continue;
        // The table is built once and kept, so the file is checked again before it is returned.
        const QString kandydat = QDir(m_foldery.at(i)).absoluteFilePath(*znaleziona);
        if (czyZwyklyPlik(kandydat))
            return kandydat;
    }
    return sciezka;
}

const QHash<QString, QString> &SzukanieWFolderach::nazwyFolderu(qsizetype i)
{
    // The cache takes the folder count on first use; each slot stays empty until its folder is
    // first searched.
    if (m_nazwy.size() != m_foldery.size())
        m_nazwy.resize(m_foldery.size());
    std::optional<QHash<QString, QString>> &nazwy = m_nazwy[i];
    if (!nazwy) {
        nazwy.emplace();
        // In name order, so that of two names that differ only in case the same one wins every time.
        const QStringList pliki = QDir(m_foldery.at(i)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString &plik : pliki) {
            const QString klucz = plik.toCaseFolded();
            if (!nazwy->contains(klucz))
                nazwy->insert(klucz, plik);
        }
    }
    return *nazwy;
}

bool CzyAdresSieciowy(const QString &sciezka, Qt::CaseSensitivity wielkosc)
{
    return sciezka.startsWith(QLatin1String("http"), wielkosc) || sciezka.startsWith(QLatin1String("ftp"), wielkosc) ||
           sciezka.startsWith(QLatin1String("www"), wielkosc);
}

bool CzySciezkaWindows(const QString &sciezka)
{
    // A drive letter must be an ASCII letter followed by ':'. Otherwise, a backslash in a path
    // that does not start with '/' marks the path as Windows.
    const bool literaDysku = sciezka.size() >= 2 && sciezka.at(1) == QLatin1Char(':') && sciezka.at(0).unicode() < 128
                             && sciezka.at(0).isLetter();
    if (literaDysku)
        return true;
    return !sciezka.startsWith(QLatin1Char('/')) && sciezka.contains(QLatin1Char('\\'));
}

QString NazwaPlikuZeSciezki(const QString &sciezka)
{
    if (!CzySciezkaWindows(sciezka))
        return sciezka.mid(sciezka.lastIndexOf(QLatin1Char('/')) + 1);
    // For Windows paths both separators count and a drive prefix is cut, so "C:foto.jpg" gives
    // "foto.jpg" and "C:\a/b\c.jpg" gives "c.jpg".
    const qsizetype poczatek = sciezka.size() >= 2 && sciezka.at(1) == QLatin1Char(':') ? 2 : 0;
    const qsizetype koniec = std::max(sciezka.lastIndexOf(QLatin1Char('/')), sciezka.lastIndexOf(QLatin1Char('\\')));
    return sciezka.mid(std::max(poczatek, koniec + 1));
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
    return SzukanieWFolderach(foldery).znajdz(sciezka);
}

QStringList BrakujaceLacza(const TObiektyQZ &katalog)
{
    QStringList brakujace;
    for (const TObiektQZ *obiekt : katalog.Obiekty()) {
        // Photos are checked before documents for each record, and a missing path is listed once
        // for each time it occurs.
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
    SzukanieWFolderach szukanie(foldery);
    int zmienione = 0;
    for (TObiektQZ *obiekt : katalog.Obiekty()) {
        for (QList<TPlikM> *lista : {&obiekt->Zdjecia, &obiekt->Dokumenty}) {
            for (qsizetype i = 0; i < lista->size(); ++i) {
                const QString &sciezka = lista->at(i).Sciezka;
                const QString nowa = szukanie.znajdz(sciezka);
                // Only the paths that the search changed are written back and counted; paths not
                // found stay as they are.
                if (nowa != sciezka) {
                    (*lista)[i].Sciezka = nowa;
                    ++zmienione;
                }
            }
        }
    }
    return zmienione;
}
