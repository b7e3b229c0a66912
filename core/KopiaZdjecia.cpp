/*
 * Helps copy a dropped picture: it tests the extension, picks a free name in the target folder and
 * copies without overwriting anything.
 */
#include "core/KopiaZdjecia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The extension as the file name carries it: from the last dot of the name, the dot included.
qsizetype poczatekRozszerzenia(const QString &nazwa)
{
    const qsizetype kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    // A name with no dot has an empty extension, so "zdjecie" keeps its whole name as the stem.
    return kropka < 0 ? nazwa.size() : kropka;
}

bool czyZajeta(const QString &sciezka)
{
    const QFileInfo wpis(sciezka);
    // A dangling symbolic link counts as taken, although exists() follows the link and reports
    // false for it.
    return wpis.exists() || wpis.isSymLink();
}

}

bool CzyRozszerzenieZdjecia(const QString &sciezka)
{
    const QString nazwa = QFileInfo(sciezka).fileName();
    const QString rozszerzenie = nazwa.mid(poczatekRozszerzenia(nazwa)).toUpper();
    return rozszerzenie == QLatin1String(".JPG") || rozszerzenie == QLatin1String(".JPEG") ||
           rozszerzenie == QLatin1String(".GIF") || rozszerzenie == QLatin1String(".BMP");
}

QString CelKopiiZdjecia(const QString &folder, const QString &zrodlo)
{
    const QDir katalog(folder);
    const QString nazwa = QFileInfo(zrodlo).fileName();
    QString cel = katalog.absoluteFilePath(nazwa);
    const qsizetype kropka = poczatekRozszerzenia(nazwa);
    const QString rdzen = nazwa.left(kropka);
    const QString rozszerzenie = nazwa.mid(kropka);
    // Each attempt starts from the original stem: "a.jpg" becomes "a_1.jpg", then "a_2.jpg", never
    // "a_1_1.jpg".
    for (int licznik = 1; czyZajeta(cel); ++licznik)
        cel = katalog.absoluteFilePath(rdzen + QLatin1Char('_') + QString::number(licznik) + rozszerzenie);
    return cel;
}

bool KopiujBezNadpisania(const QString &zrodlo, const QString &cel)
{
    // Only a regular file is copied; a directory or a missing source gives false.
    if (!QFileInfo(zrodlo).isFile() || czyZajeta(cel))
        return false;
    // QFile::copy writes a temporary file beside the target and renames it, refusing an existing target.
    return QFile::copy(zrodlo, cel);
}

QString NazwaBezRozszerzenia(const QString &sciezka)
{
    const QString nazwa = QFileInfo(sciezka).fileName();
    return nazwa.left(poczatekRozszerzenia(nazwa));
}
