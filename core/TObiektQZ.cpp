#include "core/TObiektQZ.h"

#include "core/TObiektyQZ.h"
#include "platform/Clock.h"
#include "platform/Formats.h"

#include <QLocale>

namespace {

bool czytajKwote(QStringView tekst, int &kwota)
{
    if (tekst.isEmpty()) {
        kwota = 0;
        return true;
    }
    bool ok = false;
    kwota = tekst.toInt(&ok);
    return ok;
}

// The text around the amount in the locale's currency pattern, with the symbol left out.
struct WzorWaluty {
    QString jezyk;
    QString przed;
    QString po;
    QString separatorDziesietny;
};

const WzorWaluty &wzorWaluty()
{
    static WzorWaluty wzor;
    const QLocale locale;
    if (wzor.jezyk == locale.name() && !wzor.separatorDziesietny.isEmpty())
        return wzor;
    const QString symbol(QChar(0x00A4));
    const QString probka = locale.toCurrencyString(1.0, symbol, 2);
    const QString liczba = locale.toString(1.0, 'f', 2);
    const qsizetype gdzie = probka.indexOf(liczba);
    wzor.jezyk = locale.name();
    wzor.separatorDziesietny = locale.decimalPoint();
    wzor.przed = gdzie < 0 ? QString() : probka.left(gdzie).remove(symbol);
    wzor.po = gdzie < 0 ? QStringLiteral(" ") : probka.mid(gdzie + liczba.size()).remove(symbol);
    // The locale data may use a non-breaking blank where the pattern means a plain one.
    for (QString *czesc : {&wzor.przed, &wzor.po}) {
        czesc->replace(QChar(0x00A0), QLatin1Char(' '));
        czesc->replace(QChar(0x202F), QLatin1Char(' '));
    }
    return wzor;
}

}

QString FormatujKwote(qint64 setneCzesci)
{
    const WzorWaluty &wzor = wzorWaluty();
    const qint64 wartosc = setneCzesci < 0 ? -qint64(setneCzesci) : qint64(setneCzesci);
    const QString cyfry = QString::number(wartosc / 100);
    const QChar separatorTysiecy = Formats::thousandSeparator();
    QString calosci;
    calosci.reserve(cyfry.size() + cyfry.size() / 3);
    for (qsizetype i = 0; i < cyfry.size(); ++i) {
        if (i > 0 && (cyfry.size() - i) % 3 == 0)
            calosci.append(separatorTysiecy);
        calosci.append(cyfry[i]);
    }
    const QString grosze = QStringLiteral("%1").arg(wartosc % 100, 2, 10, QLatin1Char('0'));
    const QString kwota = wzor.przed + calosci + wzor.separatorDziesietny + grosze + wzor.po;
    // The negative pattern puts the minus sign before the positive one.
    return setneCzesci < 0 ? QLatin1Char('-') + kwota : kwota;
}

TObiektQZ::TObiektQZ(TObiektyQZ *wlasciciel)
    : Wlasciciel(wlasciciel),
      m_liczba(wlasciciel->LiczbaAtrybutow())
{
    m_konce = std::make_unique<quint32[]>(size_t(m_liczba));
}

int TObiektQZ::LiczbaWartosci() const
{
    return m_liczba;
}

QStringView TObiektQZ::WartoscNaPozycji(int pozycja) const
{
    if (pozycja < 0 || pozycja >= m_liczba)
        return {};
    const int start = poczatek(pozycja);
    return QStringView(m_teksty).mid(start, int(m_konce[pozycja]) - start);
}

TDaneAtr TObiektQZ::PobierzDane(int pozycja) const
{
    return {Wlasciciel->PobierzAtrybut(pozycja)->Id, WartoscNaPozycji(pozycja).toString()};
}

void TObiektQZ::UstawWartoscNaPozycji(int pozycja, const QString &tekst)
{
    if (pozycja < 0 || pozycja >= m_liczba)
        return;
    const int start = poczatek(pozycja);
    const int dlugosc = int(m_konce[pozycja]) - start;
    if (QStringView(m_teksty).mid(start, dlugosc) == tekst)
        return;
    m_teksty.replace(start, dlugosc, tekst);
    const int roznica = int(tekst.size()) - dlugosc;
    for (int i = pozycja; i < m_liczba; ++i)
        m_konce[i] = quint32(int(m_konce[i]) + roznica);
}

QStringView TObiektQZ::Wartosc(int id) const
{
    return WartoscNaPozycji(Wlasciciel->PozycjaAtrybutu(id));
}

QString TObiektQZ::PobierzWartosc(int id) const
{
    return Wartosc(id).toString();
}

void TObiektQZ::UstawWartosc(int id, const QString &tekst)
{
    UstawWartoscNaPozycji(Wlasciciel->PozycjaAtrybutu(id), tekst);
}

void TObiektQZ::UstawWartosci(QString teksty, const quint32 *konce)
{
    Q_ASSERT(m_liczba == 0 || qsizetype(konce[m_liczba - 1]) == teksty.size());
    m_teksty = std::move(teksty);
    std::copy(konce, konce + m_liczba, m_konce.get());
}

void TObiektQZ::Upakuj()
{
    m_teksty.squeeze();
}

QString TObiektQZ::FormatujWartosc(int id) const
{
    const int pozycja = Wlasciciel->PozycjaAtrybutu(id);
    if (pozycja < 0)
        return {};
    const QStringView tekst = WartoscNaPozycji(pozycja);
    switch (Wlasciciel->PobierzAtrybut(pozycja)->Rodzaj) {
    case RodzajAtrybutu::Kwota: {
        int kwota = 0;
        // A stored text that is not a whole number is shown as it stands.
        return czytajKwote(tekst, kwota) ? FormatujKwote(kwota) : tekst.toString();
    }
    case RodzajAtrybutu::Logiczny:
        return tekst.isEmpty() ? QStringLiteral("-") : QStringLiteral("T");
    default:
        return tekst.toString();
    }
}

int TObiektQZ::PobierzCeneZakupu() const
{
    int kwota = 0;
    return czytajKwote(Wartosc(34), kwota) ? kwota : 0;
}

int TObiektQZ::PobierzCeneAktualna() const
{
    int kwota = 0;
    return czytajKwote(Wartosc(42), kwota) ? kwota : 0;
}

std::unique_ptr<TObiektQZ> TObiektQZ::Klonuj() const
{
    auto kopia = std::make_unique<TObiektQZ>(Wlasciciel);
    kopia->Numer = Wlasciciel->NadajNumer();
    kopia->UstawWidocznosc(1);
    kopia->Zdjecia = Zdjecia;
    kopia->Dokumenty = Dokumenty;
    kopia->m_teksty = m_teksty;
    std::copy(m_konce.get(), m_konce.get() + m_liczba, kopia->m_konce.get());
    kopia->UstawWartosc(33, Clock::today().toString(QStringLiteral("dd-MM-yyyy")));
    return kopia;
}
