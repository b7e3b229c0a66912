/*
 * Stores the three sort keys and their descending flags under a registry key and reads them back.
 * Both directions walk one table that pairs each value name with a member, so names and order
 * always match; Wlaczone is not in it.
 */
#include "core/UstawieniaSortowania.h"

#include "platform/Registry.h"

#include <array>
#include <utility>

namespace {

// One table for both uses: instantiated with const types for writing, so the const method gets
// const int pointers.
template <typename Ustawienia, typename Pole>
std::array<std::pair<QString, Pole *>, 6> wartosciWRejestrze(Ustawienia &u)
{
    return {{{QStringLiteral("Kol1"), &u.Klucz1},
             {QStringLiteral("Kol2"), &u.Klucz2},
             {QStringLiteral("Kol3"), &u.Klucz3},
             {QStringLiteral("Kol1K"), &u.Malejaco1},
             {QStringLiteral("Kol2K"), &u.Malejaco2},
             {QStringLiteral("Kol3K"), &u.Malejaco3}}};
}

}

bool UstawieniaSortowania::ZapiszDoRejestru(Registry &rejestr, const QString &klucz) const
{
    // One write of the registry for all the keys: a failure part way never leaves them half old, half new.
    rejestr.startBatch();
    // After a failed open zapisane is false, the loop stops at once, yet closeKey and finishBatch
    // still run so the batch is always closed.
    bool zapisane = rejestr.openKey(klucz, true);
    for (const auto &[nazwa, pole] : wartosciWRejestrze<const UstawieniaSortowania, const int>(*this)) {
        zapisane = zapisane && rejestr.writeInteger(nazwa, *pole);
        if (!zapisane)
            break;
    }
    rejestr.closeKey();
    return rejestr.finishBatch() && zapisane;
}

bool UstawieniaSortowania::WczytajZRejestru(Registry &rejestr, const QString &klucz)
{
    if (!rejestr.openKey(klucz, true))
        return false;
    bool przeczytane = true;
    for (const auto &[nazwa, pole] : wartosciWRejestrze<UstawieniaSortowania, int>(*this)) {
        const std::optional<qint32> wartosc = rejestr.readInteger(nazwa);
        // An empty optional means the value is missing or unreadable.
        przeczytane = wartosc.has_value();
        if (!przeczytane)
            break;
        *pole = *wartosc;
    }
    rejestr.closeKey();
    return przeczytane;
}
