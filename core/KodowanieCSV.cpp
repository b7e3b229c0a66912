#include "core/KodowanieCSV.h"

#include "platform/Codec.h"

#include <array>
#include <utility>

// Which encoding a file without a byte-order mark is in. Bytes that are not valid UTF-8 are Windows-1250,
// unless Windows-1250 leaves one of them undefined. Valid UTF-8 can still be Windows-1250 text: a capital
// letter with a diacritic followed by one of the many letters and signs in 0x80-0xBF forms a two-byte UTF-8
// character ("DÓŁ" reads as "Dӣ", "ĆŻ" as "Ư"). Both readings are then weighed.
// - The UTF-8 reading scores its characters that fit where they stand: a letter of European Latin, Greek or
//   Cyrillic, a letter beside a letter of its own script (not Latin Extended-B or IPA, which misread
//   capitals give), punctuation and signs. It loses outright when it holds what no text holds: a C1
//   control, an unassigned or private-use character, a letter beside a letter of another script.
// - The Windows-1250 reading of each UTF-8 character's bytes scores their Polish letters when those bytes
//   are letters that could stand so in a word, maybe followed by closing punctuation ("ĆŻ", "Ół", "ę…”";
//   not "ć—Ą", not a small letter before a capital).
// UTF-8 wins a tie. Real UTF-8 text keeps the UTF-8 reading: each of its non-ASCII characters scores one,
// and its bytes read as Windows-1250 give at most one Polish letter in such a group (ó: "Ăł"), a sign among
// them, or a byte Windows-1250 leaves undefined (Ł, Ń, Ę, most Cyrillic text). ICU's detector is no help
// here: it gives UTF-8 a confidence of 80 for a single valid sequence.
namespace {

enum KlasaBajtu : unsigned char {
    Nul = 1,
    Wysoki = 2,               // 0x80 and above
    Niezdefiniowany = 4,      // no character in Windows-1250
    Litera = 8,               // a letter in Windows-1250
    Wielka = 16,              // a capital letter
    PolskaLitera = 32,        // a Polish letter
    KoniecSlowa = 64,         // … ’ ” – — » (punctuation that follows a word)
};

constexpr std::array<unsigned char, 256> klasyBajtow = [] {
    std::array<unsigned char, 256> klasy{};
    klasy[0] = Nul;
    for (int b = 0x80; b < 0x100; ++b)
        klasy[b] = Wysoki;
    for (int b : {0x81, 0x83, 0x88, 0x90, 0x98})
        klasy[b] |= Niezdefiniowany;
    for (int b = 0xC0; b <= 0xFE; ++b)
        klasy[b] |= Litera | (b < 0xDF ? Wielka : 0);
    klasy[0xD7] = Wysoki;   // ×
    klasy[0xF7] = Wysoki;   // ÷
    for (int b : {0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0xA3, 0xA5, 0xAA, 0xAF, 0xBC})
        klasy[b] |= Litera | Wielka;
    for (int b : {0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xB3, 0xB5, 0xB9, 0xBA, 0xBE, 0xBF})
        klasy[b] |= Litera;
    for (int b : {0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF, 0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C,
                  0x9F, 0xBF})
        klasy[b] |= PolskaLitera;
    for (int b : {0x85, 0x92, 0x94, 0x96, 0x97, 0xBB})
        klasy[b] |= KoniecSlowa;
    return klasy;
}();

// The classes met among the bytes.
unsigned char klasyWPliku(const QByteArray &bajty)
{
    unsigned char klasy = 0;
    for (const char bajt : bajty)
        klasy |= klasyBajtow[static_cast<unsigned char>(bajt)];
    return klasy;
}

// The Windows-1250 score of the bytes of one UTF-8 character: their Polish letters, when they are letters that
// could stand so in a word (no small letter before a capital), maybe followed by punctuation that closes a
// word ("ć…”" of "być…”"); 0 otherwise.
qsizetype punkty1250(const unsigned char *bajty, int dlugosc)
{
    qsizetype polskie = 0;
    bool malaPrzed = false;
    int k = 0;
    for (; k < dlugosc; ++k) {
        const unsigned char klasa = klasyBajtow[bajty[k]];
        if (!(klasa & Litera))
            break;
        if (malaPrzed && (klasa & Wielka))
            return 0;
        malaPrzed = !(klasa & Wielka);
        polskie += (klasa & PolskaLitera) != 0;
    }
    if (k == 0)
        return 0;
    for (; k < dlugosc; ++k) {
        if (!(klasyBajtow[bajty[k]] & KoniecSlowa))
            return 0;
    }
    return polskie;
}

// The Windows-1250 score of the whole text when its bytes are valid UTF-8; -1 when they are not.
qsizetype punkty1250JesliUtf8(const QByteArray &bajty)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bajty.constData());
    const qsizetype n = bajty.size();
    qsizetype punkty = 0;
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        const int dlugosc = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (dlugosc == 0 || i + dlugosc > n)
            return -1;
        char32_t znak = c & (0x7F >> dlugosc);
        for (int k = 1; k < dlugosc; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return -1;
            znak = (znak << 6) | (p[i + k] & 0x3F);
        }
        if ((dlugosc == 3 && (znak < 0x800 || (znak >= 0xD800 && znak <= 0xDFFF)))
            || (dlugosc == 4 && (znak < 0x10000 || znak > 0x10FFFF)))
            return -1;
        punkty += punkty1250(p + i, dlugosc);
        i += dlugosc;
    }
    return punkty;
}

// The code point at the position and how many UTF-16 units it takes.
std::pair<char32_t, qsizetype> znakNa(QStringView tekst, qsizetype i)
{
    const QChar c = tekst[i];
    if (c.isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, tekst[i + 1]), 2};
    return {c.unicode(), 1};
}

// The script of a letter; 0 for anything else and for letters of every script. The scripts that East Asian
// text writes side by side count as one.
int pismo(char32_t znak)
{
    if (!QChar::isLetter(znak))
        return 0;
    switch (QChar::script(znak)) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Unknown:
        return 0;
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Hangul:
        return QChar::Script_Han;
    default:
        return QChar::script(znak);
    }
}

// Two letters of different scripts side by side, other than Latin beside East Asian ("DVD版").
bool czyObcePisma(int a, int b)
{
    if (a == 0 || b == 0 || a == b)
        return false;
    return !((a == QChar::Script_Latin && b == QChar::Script_Han) || (a == QChar::Script_Han && b == QChar::Script_Latin));
}

// The score of the UTF-8 reading; -1 when it holds what no text holds.
qsizetype ocenUtf8(QStringView tekst)
{
    qsizetype punkty = 0;
    char32_t poprzedni = 0;
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n;) {
        const auto [znak, dlugosc] = znakNa(tekst, i);
        if (znak >= 0x80) {
            const QChar::Category kategoria = QChar::category(znak);
            if (znak <= 0x9F || znak == 0xFFFD || kategoria == QChar::Other_NotAssigned
                || kategoria == QChar::Other_PrivateUse || kategoria == QChar::Other_Surrogate)
                return -1;
            const char32_t nastepny = i + dlugosc < n ? znakNa(tekst, i + dlugosc).first : 0;
            if (QChar::isLetter(znak)) {
                const int jego = pismo(znak);
                const int przed = pismo(poprzedni);
                const int po = pismo(nastepny);
                if (czyObcePisma(jego, przed) || czyObcePisma(jego, po))
                    return -1;
                // Latin Extended-B and IPA letters are rare in real text and common in misread capitals.
                const bool rzadkaLacina = znak >= 0x180 && znak <= 0x2AF;
                if ((znak >= 0xC0 && znak <= 0x17F) || jego == QChar::Script_Cyrillic || jego == QChar::Script_Greek
                    || (!rzadkaLacina && jego != 0 && (jego == przed || jego == po)))
                    ++punkty;
            } else if (kategoria != QChar::Mark_NonSpacing && kategoria != QChar::Mark_SpacingCombining
                       && kategoria != QChar::Mark_Enclosing && kategoria != QChar::Symbol_Modifier) {
                ++punkty;
            }
        }
        poprzedni = znak;
        i += dlugosc;
    }
    return punkty;
}

}

bool DekodujPlikCSV(const QByteArray &bajty, QString &tekst)
{
    static const QByteArray znacznikUtf8("\xEF\xBB\xBF");
    const unsigned char klasy = klasyWPliku(bajty);
    if (klasy & Nul)
        return false;
    if (bajty.startsWith(znacznikUtf8)) {
        tekst = QString::fromUtf8(bajty.constData() + znacznikUtf8.size(), bajty.size() - znacznikUtf8.size());
        return true;
    }
    const qsizetype punkty1250 = punkty1250JesliUtf8(bajty);
    if (punkty1250 < 0) {
        if (klasy & Niezdefiniowany)
            return false;
        tekst = Cp1250::decode(bajty);
        return true;
    }
    tekst = QString::fromUtf8(bajty);
    if ((klasy & Wysoki) && !(klasy & Niezdefiniowany)) {
        const qsizetype punktyUtf8 = ocenUtf8(tekst);
        if (punktyUtf8 < 0 || punktyUtf8 < punkty1250)
            tekst = Cp1250::decode(bajty);
    }
    return true;
}
