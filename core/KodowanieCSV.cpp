/*
 * Decodes the bytes of a CSV file into text. For a file that starts with a UTF-8 byte-order mark
 * yet is not valid UTF-8, it also finds which lines hold the bytes that are not UTF-8.
 */
#include "core/KodowanieCSV.h"

#include "platform/TextEncoding.h"

#include <QByteArrayView>

#include <utility>

bool DekodujPlikCSV(const QByteArray &bajty, QString &tekst)
{
    QString odczytany;
    // tekst is replaced only on success; on failure it keeps its old value.
    if (!TextEncoding::decodeUtf8OrCp1250(bajty, odczytany))
        return false;
    tekst = std::move(odczytany);
    return true;
}

LinieSpozaUtf8 LiniePoZnacznikuSpozaUtf8(const QByteArray &bajty)
{
    LinieSpozaUtf8 linie;
    if (!bajty.startsWith("\xEF\xBB\xBF") || QByteArrayView(bajty).isValidUtf8())
        return linie;
    const QByteArrayView widok(bajty);
    const qsizetype n = widok.size();
    int numer = 1;
    qsizetype poczatek = 3;
    for (qsizetype i = poczatek; i <= n; ++i) {
        if (i < n && widok[i] != '\r' && widok[i] != '\n')
            continue;
        if (!widok.sliced(poczatek, i - poczatek).isValidUtf8()) {
            ++linie.Ile;
            if (linie.Pierwsze.size() < 10)
                linie.Pierwsze.append(numer);
        }
        if (i + 1 < n && widok[i] == '\r' && widok[i + 1] == '\n')
            ++i;
        poczatek = i + 1;
        ++numer;
    }
    return linie;
}
