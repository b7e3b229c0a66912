// Loading and saving of the catalogue root go through the data module.
#include "core/DGBaza.h"

#include "platform/PowodBledu.h"
#include "storage/DMModule.h"

#include <cerrno>
#include <new>
#include <exception>

bool DGBaza::WczytajPlik()
{
    // Without a data module there is nothing to load from, so loading fails at once.
    if (!DM)
        return false;
    // Any standard exception thrown while loading is reported only as a false result, with no
    // reason given.
    try {
        return DM->WczytajBaze(SciezkaPliku, Kolekcja.get());
    } catch (const std::exception &) {
        return false;
    }
}

bool DGBaza::ZapiszPlik(QString *powod)
{
    bool zapisany = false;
    QString przyczyna;
    if (!DM) {
        przyczyna = QStringLiteral("Brak modułu danych.");
    } else {
        try {
            zapisany = DM->ZapiszBaze(SciezkaPliku, Kolekcja.get(), &przyczyna);
        } catch (const std::bad_alloc &) {
            przyczyna = OpisBleduSystemu(ENOMEM);
        } catch (const std::exception &blad) {
            przyczyna = PowodPoPolsku(QString::fromLocal8Bit(blad.what()));
        }
    }
    // The change flag is cleared only after a successful save; the reason reaches the caller only
    // on failure, and only when powod is given.
    if (zapisany)
        Kolekcja->UstawZmiane(false);
    else if (powod)
        *powod = przyczyna;
    return zapisany;
}
