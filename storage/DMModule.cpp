#include "storage/DMModule.h"

#include "core/TObiektyQZ.h"
#include "storage/Cryptograph.h"
#include "platform/OrderedParallel.h"
#include "platform/PowodBledu.h"
#include "platform/Rc4.h"
#include "platform/ZapisPliku.h"
#include "platform/ZapisZastepczy.h"

#include <QFileInfo>

#include <optional>

TDM *DM = nullptr;

bool TDM::ZapiszBaze(const QString &sciezka, TObiektyQZ *kolekcja, QString *powod)
{
    if (sciezka.isEmpty() || !kolekcja) {
        if (powod)
            *powod = QStringLiteral("Brak nazwy pliku.");
        return false;
    }
    // The text goes to the file part by part as the threads build it, enciphered on the way when the file
    // is protected (one key stream over the whole text, run by the building threads in file order while
    // this one writes), and replaces the old file only once complete. The disk gets the bytes while later
    // ones are written, and the old file is let go in the background.
    if (!CzyMoznaZapisac(sciezka, powod))
        return false;
    ZapisZastepczy zapis(sciezka);
    QFile &plik = zapis.plik();
    std::optional<Rc4> szyfr;
    std::function<void(QByteArray &)> szyfruj;
    if (!Haslo.isEmpty()) {
        szyfr.emplace(KluczHasla(Haslo));
        szyfruj = [&szyfr](QByteArray &czesc) { szyfr->apply(czesc.data(), czesc.size()); };
    }
    bool zapisany = zapis.otworz();
    if (zapisany) {
        ZapisNaDyskWTle naDysk(plik);
        qint64 dlugosc = 0;
        const auto pisz = [&](QByteArray &czesc) {
            if (!ZapiszWszystko(plik, czesc.constData(), czesc.size()))
                return false;
            dlugosc += czesc.size();
            naDysk.zapisano(dlugosc);
            return true;
        };
        zapisany = ZbudujCzesci(*kolekcja, Watki > 0 ? Watki : threadsForAllCores(), pisz, Czekanie, szyfruj);
        naDysk.zakoncz();
        const ZastepowanyPlik stary(sciezka);
        zapisany = zapisany && zapis.zatwierdz();
    }
    if (!zapisany) {
        zapis.porzuc();
        if (powod)
            *powod = zapis.powod();
        return false;
    }
    m_znanyStan = stanPliku(sciezka);
    return true;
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
