#include "core/Funkcjegeo.h"

#include "platform/Codec.h"

#include <QDate>
#include <QSaveFile>

namespace {

const QDate poczatekLiczeniaDni(1899, 12, 30);

// One part of a date: digits only.
bool czytajLiczbe(QStringView tekst, int &liczba)
{
    if (tekst.isEmpty())
        return false;
    for (QChar c : tekst) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    liczba = tekst.toInt(&ok);
    return ok;
}

// Reads "day-month-year" with the process-wide '-' separator.
bool czytajDate(const QString &tekst, QDate &data)
{
    const QList<QStringView> czesci = QStringView(tekst).split(QLatin1Char('-'));
    if (czesci.size() != 3)
        return false;
    int dzien = 0, miesiac = 0, rok = 0;
    if (!czytajLiczbe(czesci[0], dzien) || !czytajLiczbe(czesci[1], miesiac) || !czytajLiczbe(czesci[2], rok))
        return false;
    if (rok < 1 || rok > 9999)
        return false;
    data = QDate(rok, miesiac, dzien);
    return data.isValid();
}

bool czytajDatePelnaLubCzesciowa(const QString &tekst, QDate &data)
{
    switch (tekst.size()) {
    case 4: return czytajDate(QStringLiteral("01-01-") + tekst, data);
    case 7: return czytajDate(QStringLiteral("01-") + tekst, data);
    case 10: return czytajDate(tekst, data);
    default: return false;
    }
}

bool czyBialy(QChar c)
{
    return c.unicode() <= 0x20;
}

}

int ZamienDateNaLiczbe(const QString &tekst)
{
    QDate data;
    if (!czytajDatePelnaLubCzesciowa(tekst, data))
        return NieczytelnaData;
    return int(poczatekLiczeniaDni.daysTo(data));
}

bool CzyPoprawnaData(const QString &tekst)
{
    QDate data;
    return tekst.isEmpty() || czytajDatePelnaLubCzesciowa(tekst, data);
}

bool ZapiszTekstDoPliku(const QString &tekst, const QString &sciezka)
{
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bajty = Cp1250::encode(tekst);
    if (plik.write(bajty) != bajty.size()) {
        plik.cancelWriting();
        return false;
    }
    return plik.commit();
}

QString ObetnijBiale(const QString &tekst)
{
    qsizetype poczatek = 0;
    qsizetype koniec = tekst.size();
    while (poczatek < koniec && czyBialy(tekst[poczatek]))
        ++poczatek;
    while (koniec > poczatek && czyBialy(tekst[koniec - 1]))
        --koniec;
    return tekst.mid(poczatek, koniec - poczatek);
}

void RozdzielLinie(const QString &linia, QChar separator, QStringList &cel)
{
    cel.clear();
    const QString przycieta = ObetnijBiale(linia);
    const QChar cudzyslow = QLatin1Char('"');
    QString pole;
    bool wCudzyslowie = false;
    for (qsizetype i = 0; i < przycieta.size(); ++i) {
        const QChar c = przycieta[i];
        if (c == separator && !wCudzyslowie) {
            cel.append(pole);
            pole.clear();
        } else if (pole.isEmpty() && !wCudzyslowie) {
            if (c == cudzyslow)
                wCudzyslowie = true;
            else
                pole.append(c);
        } else if (c == cudzyslow) {
            if (i + 1 < przycieta.size() && przycieta[i + 1] == cudzyslow) {
                pole.append(cudzyslow);
                ++i;
            } else {
                wCudzyslowie = false;
            }
        } else {
            pole.append(c);
        }
    }
    cel.append(pole);
}
