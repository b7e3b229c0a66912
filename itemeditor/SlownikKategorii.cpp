/*
 * Keeps one replaceable source function; every PobierzKategorie call asks it anew.
 */
#include "itemeditor/SlownikKategorii.h"

namespace {
std::function<QStringList()> zrodloKategorii;
}

QStringList PobierzKategorie()
{
    return zrodloKategorii ? zrodloKategorii() : QStringList();
}

void UstawZrodloKategorii(std::function<QStringList()> zrodlo)
{
    zrodloKategorii = std::move(zrodlo);
}
