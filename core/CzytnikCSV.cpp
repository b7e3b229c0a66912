#include "core/CzytnikCSV.h"

#include "core/Funkcjegeo.h"
#include "platform/Codec.h"

#include <QStringDecoder>

namespace {

bool czyKoniecLinii(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

}

QString DekodujPlikCSV(const QByteArray &bajty)
{
    static const QByteArray znacznikUtf8("\xEF\xBB\xBF");
    if (bajty.startsWith(znacznikUtf8))
        return QString::fromUtf8(bajty.constData() + znacznikUtf8.size(), bajty.size() - znacznikUtf8.size());
    const bool tylkoAscii =
        std::all_of(bajty.cbegin(), bajty.cend(), [](char bajt) { return static_cast<unsigned char>(bajt) < 0x80; });
    if (!tylkoAscii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString tekst = utf8.decode(bajty);
        if (!utf8.hasError())
            return tekst;
    }
    return Cp1250::decode(bajty);
}

CzytnikCSV::CzytnikCSV(const QString &tekst, QChar separator)
    : m_tekst(tekst),
      m_separator(separator),
      m_bezZamknieciaOd(tekst.size() + 1)
{
}

bool CzytnikCSV::Nastepny(QStringList &pola)
{
    while (m_pozycja < m_tekst.size()) {
        const qsizetype start = m_pozycja;
        const qsizetype koniec = koniecRekordu(start);
        if (koniec < 0) {
            m_pozycja = poczatekNastepnejLinii(start);
            m_bezZamknieciaOd = qMin(m_bezZamknieciaOd, m_pozycja);
            ++m_pominiete;
            continue;
        }
        m_pozycja = poczatekNastepnejLinii(koniec);
        RozdzielLinie(m_tekst.mid(start, koniec - start), m_separator, pola);
        return true;
    }
    return false;
}

qsizetype CzytnikCSV::poczatekNastepnejLinii(qsizetype pozycja) const
{
    const qsizetype n = m_tekst.size();
    while (pozycja < n && !czyKoniecLinii(m_tekst[pozycja]))
        ++pozycja;
    if (pozycja < n && m_tekst[pozycja] == QLatin1Char('\r') && pozycja + 1 < n
        && m_tekst[pozycja + 1] == QLatin1Char('\n'))
        return pozycja + 2;
    return qMin(pozycja + 1, n);
}

// Follows the quoting of RozdzielLinie: a quote opens a field only where the field is still empty (the
// record's leading blanks are trimmed away), and inside a field two quotes stand for one.
qsizetype CzytnikCSV::koniecRekordu(qsizetype start)
{
    const QChar cudzyslow = QLatin1Char('"');
    const qsizetype n = m_tekst.size();
    qsizetype i = start;
    while (i < n && m_tekst[i].unicode() <= 0x20 && !czyKoniecLinii(m_tekst[i]))
        ++i;
    bool wCudzyslowie = false;
    bool polePuste = true;
    for (; i < n; ++i) {
        const QChar c = m_tekst[i];
        if (wCudzyslowie) {
            if (c == cudzyslow) {
                if (i + 1 < n && m_tekst[i + 1] == cudzyslow) {
                    polePuste = false;
                    ++i;
                } else {
                    wCudzyslowie = false;
                }
            } else if (czyKoniecLinii(c)) {
                polePuste = false;
                const qsizetype nastepna = poczatekNastepnejLinii(i);
                if (nastepna >= m_bezZamknieciaOd)
                    return -1;
                i = nastepna - 1;
            } else {
                polePuste = false;
            }
        } else if (czyKoniecLinii(c)) {
            return i;
        } else if (c == m_separator) {
            polePuste = true;
        } else if (polePuste && c == cudzyslow) {
            wCudzyslowie = true;
        } else {
            polePuste = false;
        }
    }
    return wCudzyslowie ? -1 : n;
}
