#include "storage/DMModule.h"

#include "core/TObiektyQZ.h"
#include "storage/Cryptograph.h"

#include <QBuffer>
#include <QSaveFile>

TDM *DM = nullptr;

namespace {

// Replaces the file with the bytes; the old file stays whole until the new one is complete.
bool zapiszAtomowo(const QString &sciezka, const QByteArray &bajty, QString *powod)
{
    QSaveFile plik(sciezka);
    if (plik.open(QIODevice::WriteOnly) && plik.write(bajty) == bajty.size() && plik.commit())
        return true;
    if (powod)
        *powod = plik.errorString();
    return false;
}

}

bool TDM::ZapiszBaze(const QString &sciezka, TObiektyQZ *kolekcja, QString *powod)
{
    if (sciezka.isEmpty() || !kolekcja) {
        if (powod)
            *powod = QStringLiteral("Brak nazwy pliku.");
        return false;
    }
    QByteArray bajty = ZbudujPlik(*kolekcja);
    if (Haslo.isEmpty())
        return zapiszAtomowo(sciezka, bajty, powod);
    QBuffer strumien(&bajty);
    strumien.open(QIODevice::ReadOnly);
    return ZaszyfrujDoPliku(sciezka, Haslo, &strumien, powod);
}

bool TDM::UtworzPustyPlik(const QString &sciezka, const QString &nazwaKolekcji, QString *powod)
{
    return zapiszAtomowo(sciezka, PustyPlik(nazwaKolekcji), powod);
}
