/*
 * Converts between a list of fields and one comma-separated line. Zlacz quotes fields holding a
 * quote, comma or character up to 32 and doubles their quotes; Rozdziel reads such lines back,
 * undoing the doubling and skipping blanks between fields.
 */
#include "core/TekstPrzecinkowy.h"

namespace TekstPrzecinkowy {
namespace {

const QChar cudzyslow = QLatin1Char('"');
const QChar przecinek = QLatin1Char(',');

// Blanks are characters 1 to 32; NUL is excluded so that Rozdziel stops at it instead of skipping
// it.
bool odstep(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

bool wymagaCudzyslowu(const QString &pole)
{
    for (QChar c : pole) {
        if (c == cudzyslow || c == przecinek || c.unicode() <= 32)
            return true;
    }
    return false;
}

}

QString Zlacz(const QStringList &pola)
{
    QString linia;
    for (qsizetype i = 0; i < pola.size(); ++i) {
        if (i > 0)
            linia += przecinek;
        const QString &pole = pola[i];
        if (wymagaCudzyslowu(pole)) {
            QString podwojone = pole;
            podwojone.replace(cudzyslow, QStringLiteral("\"\""));
            linia += cudzyslow + podwojone + cudzyslow;
        } else {
            linia += pole;
        }
    }
    return linia;
}

QStringList Rozdziel(const QString &linia)
{
    QStringList pola;
    const qsizetype koniec = linia.size();
    qsizetype i = 0;
    while (i < koniec && odstep(linia[i]))
        ++i;
    // A NUL ends the line. A blank also ends an unquoted field, so a b gives two fields, a and b.
    while (i < koniec && linia[i].unicode() != 0) {
        QString pole;
        if (linia[i] == cudzyslow) {
            ++i;
            while (i < koniec) {
                if (linia[i] == cudzyslow) {
                    // A doubled quote inside quotes is one quote of the text: "x""y" reads as x"y.
                    if (i + 1 < koniec && linia[i + 1] == cudzyslow) {
                        pole += cudzyslow;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                pole += linia[i++];
            }
        } else {
            const qsizetype start = i;
            while (i < koniec && linia[i].unicode() > 32 && linia[i] != przecinek)
                ++i;
            pole = linia.mid(start, i - start);
        }
        pola.append(pole);
        while (i < koniec && odstep(linia[i]))
            ++i;
        if (i < koniec && linia[i] == przecinek) {
            // A comma ending the line adds a last, empty field: a, gives a and an empty field.
            if (i + 1 == koniec)
                pola.append(QString());
            do {
                ++i;
            } while (i < koniec && odstep(linia[i]));
        }
    }
    return pola;
}

}
