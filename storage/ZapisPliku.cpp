/*
 * Both functions write through QSaveFile. ZapiszAtomowo opens unbuffered, writes, then commits,
 * and on any failure reports errorString and cancels.
 */
#include "storage/ZapisPliku.h"

#include <QSaveFile>

bool ZapiszWszystko(QSaveFile &plik, const char *dane, qint64 dlugosc)
{
    while (dlugosc > 0) {
        const qint64 zapisane = plik.write(dane, dlugosc);
        // A result of 0 also fails, so a write that accepts nothing cannot loop forever.
        if (zapisane <= 0)
            return false;
        dane += zapisane;
        dlugosc -= zapisane;
    }
    return true;
}

bool ZapiszAtomowo(const QString &sciezka, const QByteArray &bajty, QString *powod)
{
    QSaveFile plik(sciezka);
    if (plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && ZapiszWszystko(plik, bajty.constData(), bajty.size())
        && plik.commit())
        return true;
    if (powod)
        *powod = plik.errorString();
    plik.cancelWriting();
    return false;
}
