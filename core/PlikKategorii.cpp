/*
 * Reads and writes the category list file, using a copy in the user's settings folder in place of
 * the one beside the program once that copy exists. A save writes beside the program while there
 * is no user copy. If that write fails, it writes to the settings folder, and from then on reads
 * and saves use that copy. BladNazwy rejects names holding '=' or a line end.
 */
#include "core/PlikKategorii.h"

#include "core/Funkcjegeo.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>

namespace PlikKategorii {

namespace {

QString kopiaUzytkownika(const QString &folderUstawien)
{
    return folderUstawien + QLatin1Char('/') + QLatin1String(NazwaPliku);
}

}

QString Nazwa(const QString &linia)
{
    const qsizetype rownosc = linia.indexOf(QLatin1Char('='));
    // A line without '=' has no name and gives an empty text.
    return rownosc < 0 ? QString() : linia.left(rownosc);
}

QString BladNazwy(const QString &nazwa)
{
    if (nazwa.contains(QLatin1Char('=')))
        return QStringLiteral("Nazwa kategorii nie może zawierać znaku \"=\"!");
    if (nazwa.contains(QLatin1Char('\n')) || nazwa.contains(QLatin1Char('\r')))
        return QStringLiteral("Nazwa kategorii nie może zawierać końca wiersza!");
    return {};
}

QString SciezkaOdczytu(const QString &folderProgramu, const QString &folderUstawien)
{
    const QString kopia = kopiaUzytkownika(folderUstawien);
    // folderProgramu is joined without a separator, so it must already end with one.
    return QFile::exists(kopia) ? kopia : folderProgramu + QLatin1String(NazwaPliku);
}

QStringList Wczytaj(const QString &sciezka)
{
    return readSettingsLines(sciezka);
}

QString Zapisz(const QStringList &linie, const QString &folderProgramu, const QString &folderUstawien)
{
    QString tekst;
    for (const QString &linia : linie)
        tekst += linia + QStringLiteral("\r\n");
    const QString kopia = kopiaUzytkownika(folderUstawien);
    if (!QFile::exists(kopia)) {
        const QString wProgramie = folderProgramu + QLatin1String(NazwaPliku);
        if (ZapiszTekstDoPliku(tekst, wProgramie))
            return wProgramie;
    }
    // mkpath creates the settings folder when needed; a failed write returns an empty path.
    QDir().mkpath(folderUstawien);
    return ZapiszTekstDoPliku(tekst, kopia) ? kopia : QString();
}

}
