/*
 * Enciphers and deciphers the protected data file with RC4, keyed by the MD5 digest of the
 * password's Windows-1250 bytes. Each call builds its own cipher from the password, so every
 * file's key stream starts afresh and runs on through all chunks of that one call. Enciphering
 * writes through a replacement file that is committed only after every chunk was written and
 * abandoned on any read or write failure. Deciphering goes chunk by chunk into the caller's
 * stream, or over a whole buffer in place.
 */
#include "storage/Cryptograph.h"

#include "platform/Codec.h"
#include "platform/PowodBledu.h"
#include "platform/Rc4.h"
#include "platform/ZapisPliku.h"
#include "platform/ZapisZastepczy.h"

#include <QCryptographicHash>
#include <QFile>

#include <vector>

namespace {

// The file is processed in chunks of this size; the key stream runs on across them.
constexpr qsizetype rozmiarPorcji = 1000;
// 65536 bytes per read and write when enciphering; deciphering a file keeps the smaller chunk.
constexpr qsizetype rozmiarPorcjiZapisu = 1 << 16;

void ustawPowod(QString *powod, const QString &tekst)
{
    if (powod)
        *powod = PowodPoPolsku(tekst);
}

}

QByteArray KluczHasla(const QString &haslo)
{
    return QCryptographicHash::hash(Cp1250::encode(haslo), QCryptographicHash::Md5);
}

bool ZaszyfrujDoPliku(const QString &sciezka, const QString &haslo, QIODevice *strumien, QString *powod)
{
    if (sciezka.isEmpty() || haslo.isEmpty() || !strumien) {
        ustawPowod(powod, QStringLiteral("Brak pliku lub hasła."));
        return false;
    }
    if (!CzyMoznaZapisac(sciezka, powod))
        return false;
    ZapisZastepczy zapis(sciezka);
    if (!zapis.otworz()) {
        ustawPowod(powod, zapis.powod());
        return false;
    }
    Rc4 szyfr(KluczHasla(haslo));
    // Written unbuffered, so in larger pieces; the key stream runs on across them all the same.
    std::vector<char> bufor(static_cast<size_t>(rozmiarPorcjiZapisu));
    char *const porcja = bufor.data();
    // The stream is enciphered from its first byte, whatever position it was left at.
    strumien->seek(0);
    for (;;) {
        const qint64 przeczytane = strumien->read(porcja, rozmiarPorcjiZapisu);
        if (przeczytane < 0) {
            zapis.porzuc();
            ustawPowod(powod, strumien->errorString());
            return false;
        }
        szyfr.apply(porcja, przeczytane);
        if (!ZapiszWszystko(zapis.plik(), porcja, przeczytane)) {
            zapis.porzuc();
            ustawPowod(powod, zapis.powod());
            return false;
        }
        // A short read ends the loop; a stream whose length is a multiple of the piece size ends
        // after one more read that returns 0.
        if (przeczytane < rozmiarPorcjiZapisu)
            break;
    }
    if (!zapis.zatwierdz()) {
        ustawPowod(powod, zapis.powod());
        return false;
    }
    return true;
}

bool OdszyfrujZPliku(const QString &sciezka, const QString &haslo, QIODevice *strumien)
{
    if (sciezka.isEmpty() || haslo.isEmpty() || !strumien)
        return false;
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return false;
    Rc4 szyfr(KluczHasla(haslo));
    char porcja[rozmiarPorcji];
    for (;;) {
        const qint64 przeczytane = plik.read(porcja, rozmiarPorcji);
        if (przeczytane < 0)
            return false;
        szyfr.apply(porcja, przeczytane);
        if (strumien->write(porcja, przeczytane) != przeczytane)
            return false;
        // As when enciphering: a file of exactly 2000 bytes takes a third read of 0 bytes before
        // this returns.
        if (przeczytane < rozmiarPorcji)
            return true;
    }
}

bool OdszyfrujBajty(const QString &haslo, QByteArray &bajty)
{
    if (haslo.isEmpty())
        return false;
    Rc4 szyfr(KluczHasla(haslo));
    szyfr.apply(bajty.data(), bajty.size());
    return true;
}
