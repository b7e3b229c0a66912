#include "storage/DMModule.h"

#include "core/TObiektyQZ.h"
#include "storage/Cryptograph.h"
#include "storage/ZapisPliku.h"

#include <QBuffer>
#include <QFileInfo>

TDM *DM = nullptr;

bool TDM::ZapiszBaze(const QString &sciezka, TObiektyQZ *kolekcja, QString *powod)
{
    if (sciezka.isEmpty() || !kolekcja) {
        if (powod)
            *powod = QStringLiteral("Brak nazwy pliku.");
        return false;
    }
    QByteArray bajty = ZbudujPlik(*kolekcja);
    bool zapisany = false;
    if (Haslo.isEmpty()) {
        zapisany = ZapiszAtomowo(sciezka, bajty, powod);
    } else {
        QBuffer strumien(&bajty);
        strumien.open(QIODevice::ReadOnly);
        zapisany = ZaszyfrujDoPliku(sciezka, Haslo, &strumien, powod);
    }
    if (zapisany)
        m_znanyStan = stanPliku(sciezka);
    return zapisany;
}

TDM::StanPliku TDM::stanPliku(const QString &sciezka)
{
    const QFileInfo plik(sciezka);
    if (!plik.isFile())
        return {sciezka, -1, {}};
    return {sciezka, plik.size(), plik.lastModified()};
}

bool TDM::PlikZmienionyPrzezInnych(const QString &sciezka) const
{
    if (sciezka.isEmpty() || sciezka != m_znanyStan.sciezka)
        return false;
    const StanPliku teraz = stanPliku(sciezka);
    return teraz.rozmiar >= 0 && !(teraz == m_znanyStan);
}

bool TDM::UtworzPustyPlik(const QString &sciezka, const QString &nazwaKolekcji, QString *powod)
{
    return ZapiszAtomowo(sciezka, PustyPlik(nazwaKolekcji), powod);
}
