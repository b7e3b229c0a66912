#include "core/KodowanieCSV.h"

#include "platform/TextEncoding.h"

#include <utility>

bool DekodujPlikCSV(const QByteArray &bajty, QString &tekst)
{
    QString odczytany;
    if (!TextEncoding::decodeUtf8OrCp1250(bajty, odczytany))
        return false;
    tekst = std::move(odczytany);
    return true;
}
