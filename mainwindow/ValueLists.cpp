#include "mainwindow/ValueLists.h"

#include "core/TObiektQZ.h"
#include "core/TObiektyQZ.h"
#include "platform/ValueListModel.h"
#include "platform/WorkAside.h"

QStringList WartosciDoListy(const TObiektyQZ &katalog, int id, int tryb)
{
    QStringList wartosci;
    // One character more than a list shows: enough to show that a value goes on.
    const auto zbierz = [&] { katalog.ZbierzWartosci(id, wartosci, tryb, ValueListModel::LongestShown + 1); };
    if (!katalog.CzyDuzy()) {
        zbierz();
        return wartosci;
    }
    FormatujKwote(0);   // made here: the other thread only reads the money pattern
    runWhileWaiting(zbierz, katalog.Czekanie);
    return wartosci;
}
