#include "platform/TextEncoding.h"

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

enum ByteClass : unsigned char {
    Nul = 1,
    High = 2,           // 0x80 and above
    Undefined = 4,      // no character in Windows-1250
    Letter = 8,         // a letter in Windows-1250
    Capital = 16,       // a capital letter
    PolishLetter = 32,  // a Polish letter
    WordEnd = 64,       // … ’ ” – — » (punctuation that follows a word)
};

constexpr std::array<unsigned char, 256> byteClasses = [] {
    std::array<unsigned char, 256> classes{};
    classes[0] = Nul;
    for (int b = 0x80; b < 0x100; ++b)
        classes[b] = High;
    for (int b : {0x81, 0x83, 0x88, 0x90, 0x98})
        classes[b] |= Undefined;
    for (int b = 0xC0; b <= 0xFE; ++b)
        classes[b] |= Letter | (b < 0xDF ? Capital : 0);
    classes[0xD7] = High;   // ×
    classes[0xF7] = High;   // ÷
    for (int b : {0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0xA3, 0xA5, 0xAA, 0xAF, 0xBC})
        classes[b] |= Letter | Capital;
    for (int b : {0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xB3, 0xB5, 0xB9, 0xBA, 0xBE, 0xBF})
        classes[b] |= Letter;
    for (int b : {0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF, 0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C,
                  0x9F, 0xBF})
        classes[b] |= PolishLetter;
    for (int b : {0x85, 0x92, 0x94, 0x96, 0x97, 0xBB})
        classes[b] |= WordEnd;
    return classes;
}();

// The classes met among the bytes.
unsigned char classesIn(const QByteArray &bytes)
{
    unsigned char classes = 0;
    for (const char byte : bytes)
        classes |= byteClasses[static_cast<unsigned char>(byte)];
    return classes;
}

// The Windows-1250 score of the bytes of one UTF-8 character: their Polish letters, when they are letters that
// could stand so in a word (no small letter before a capital), maybe followed by punctuation that closes a
// word ("ć…”" of "być…”"); 0 otherwise.
qsizetype cp1250Score(const unsigned char *bytes, int length)
{
    qsizetype polish = 0;
    bool smallBefore = false;
    int k = 0;
    for (; k < length; ++k) {
        const unsigned char byteClass = byteClasses[bytes[k]];
        if (!(byteClass & Letter))
            break;
        if (smallBefore && (byteClass & Capital))
            return 0;
        smallBefore = !(byteClass & Capital);
        polish += (byteClass & PolishLetter) != 0;
    }
    if (k == 0)
        return 0;
    for (; k < length; ++k) {
        if (!(byteClasses[bytes[k]] & WordEnd))
            return 0;
    }
    return polish;
}

// The Windows-1250 score of the whole text when its bytes are valid UTF-8; -1 when they are not.
qsizetype cp1250ScoreIfUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype points = 0;
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        const int length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (length == 0 || i + length > n)
            return -1;
        char32_t character = c & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return -1;
            character = (character << 6) | (p[i + k] & 0x3F);
        }
        if ((length == 3 && (character < 0x800 || (character >= 0xD800 && character <= 0xDFFF)))
            || (length == 4 && (character < 0x10000 || character > 0x10FFFF)))
            return -1;
        points += cp1250Score(p + i, length);
        i += length;
    }
    return points;
}

// The code point at the position and how many UTF-16 units it takes.
std::pair<char32_t, qsizetype> characterAt(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[i + 1]), 2};
    return {c.unicode(), 1};
}

// The script of a letter; 0 for anything else and for letters of every script. The scripts that East Asian
// text writes side by side count as one.
int scriptOf(char32_t character)
{
    if (!QChar::isLetter(character))
        return 0;
    switch (QChar::script(character)) {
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
        return QChar::script(character);
    }
}

// Two letters of different scripts side by side, other than Latin beside East Asian ("DVD版").
bool foreignScripts(int a, int b)
{
    if (a == 0 || b == 0 || a == b)
        return false;
    return !((a == QChar::Script_Latin && b == QChar::Script_Han) || (a == QChar::Script_Han && b == QChar::Script_Latin));
}

// The score of the UTF-8 reading; -1 when it holds what no text holds.
qsizetype utf8Score(QStringView text)
{
    qsizetype points = 0;
    char32_t previous = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const auto [character, length] = characterAt(text, i);
        if (character >= 0x80) {
            const QChar::Category category = QChar::category(character);
            if (character <= 0x9F || character == 0xFFFD || category == QChar::Other_NotAssigned
                || category == QChar::Other_PrivateUse || category == QChar::Other_Surrogate)
                return -1;
            const char32_t next = i + length < n ? characterAt(text, i + length).first : 0;
            if (QChar::isLetter(character)) {
                const int own = scriptOf(character);
                const int before = scriptOf(previous);
                const int after = scriptOf(next);
                if (foreignScripts(own, before) || foreignScripts(own, after))
                    return -1;
                // Latin Extended-B and IPA letters are rare in real text and common in misread capitals.
                const bool rareLatin = character >= 0x180 && character <= 0x2AF;
                if ((character >= 0xC0 && character <= 0x17F) || own == QChar::Script_Cyrillic
                    || own == QChar::Script_Greek
                    || (!rareLatin && own != 0 && (own == before || own == after)))
                    ++points;
            } else if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining
                       && category != QChar::Mark_Enclosing && category != QChar::Symbol_Modifier) {
                ++points;
            }
        }
        previous = character;
        i += length;
    }
    return points;
}

}


namespace TextEncoding {

bool decodeUtf8OrCp1250(const QByteArray &bytes, QString &text)
{
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    const unsigned char classes = classesIn(bytes);
    const bool isText = !(classes & Nul);
    if (bytes.startsWith(utf8Mark)) {
        text = QString::fromUtf8(bytes.constData() + utf8Mark.size(), bytes.size() - utf8Mark.size());
        return isText;
    }
    const qsizetype cp1250Points = cp1250ScoreIfUtf8(bytes);
    if (cp1250Points < 0) {
        text = Cp1250::decode(bytes);
        return isText && !(classes & Undefined);
    }
    text = QString::fromUtf8(bytes);
    if ((classes & High) && !(classes & Undefined)) {
        const qsizetype utf8Points = utf8Score(text);
        if (utf8Points < 0 || utf8Points < cp1250Points)
            text = Cp1250::decode(bytes);
    }
    return isText;
}

}
