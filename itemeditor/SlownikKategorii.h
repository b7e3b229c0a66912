#pragma once

#include <QStringList>

#include <functional>

// The category dictionary as the item editor offers it: its entries in dictionary order.
QStringList PobierzKategorie();

// Sets where the entries come from (the dictionaries dialog); without a source the dictionary is empty.
void UstawZrodloKategorii(std::function<QStringList()> zrodlo);
