#include "platform/TextEncoding.h"

#include "platform/Codec.h"
#include "platform/LetterPairs.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <utility>

// Which encoding a file without a byte-order mark is in. Bytes that are not valid UTF-8 are Windows-1250,
// unless Windows-1250 leaves one of them undefined. Valid UTF-8 can still be Windows-1250 text: a capital
// letter with a diacritic followed by one of the many letters and signs in 0x80-0xBF forms a two-byte UTF-8
// character ("DÓŁ" reads as "Dӣ", "MÍŠA" as "M" and a combining mark). Both readings are then weighed over
// the whole file, one UTF-8 character (and the Windows-1250 characters of its bytes) at a time; no single
// character decides. A Latin letter is weighed by how often words of Latin-script languages write it beside
// its neighbours, the start and the end of a word counting (LetterPairs).
// - The UTF-8 reading weighs each character by how plausible it is where it stands: a Latin letter by its
//   pairs, a letter of another script as common unless it stands beside a letter of a third script ("Dӣ"),
//   a rarely written letter (Latin Extended-B, IPA, the historic and minority Cyrillic letters that misread
//   Polish capitals give) alone or among Cyrillic little; a combining mark after a Latin letter only where
//   the two make a letter; punctuation, signs, digits and anything beyond the 16-bit range (emoji, also
//   those newer than Qt's tables) weigh like letters; a C1 control weighs against it, a replacement or
//   private-use character nothing.
// - The Windows-1250 reading of each character's bytes weighs one or two letters by their pairs with each
//   other and with the bytes beside them, maybe followed by punctuation that closes a word ("ĆŻ", "Ół",
//   "ć…”"); bytes that no text would hold there ("Ä°", "ĺ­¦", three letters in a row, a capital after a
//   small letter, two letters that no language writes together: "ĆŹ" for "Ə") weigh against it.
// UTF-8 wins a tie. ICU's detector is no help here: it gives UTF-8 a confidence of 80 for a single valid
// sequence.
namespace {

enum ByteClass : unsigned short {
    Nul = 1,
    High = 2,           // 0x80 and above
    Undefined = 4,      // no character in Windows-1250
    Letter = 8,         // a letter in Windows-1250
    Capital = 16,       // a capital letter
    WordEnd = 64,       // … ’ ” – — » (punctuation that follows a word)
    Digit = 128,
};

constexpr std::array<unsigned short, 256> byteClasses = [] {
    std::array<unsigned short, 256> classes{};
    classes[0] = Nul;
    for (int b = 'a'; b <= 'z'; ++b)
        classes[b] = Letter;
    for (int b = 'A'; b <= 'Z'; ++b)
        classes[b] = Letter | Capital;
    for (int b = '0'; b <= '9'; ++b)
        classes[b] = Digit;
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
    for (int b : {0x85, 0x92, 0x94, 0x96, 0x97, 0xBB})
        classes[b] |= WordEnd;
    return classes;
}();

// The classes met among the bytes.
unsigned short classesIn(const QByteArray &bytes)
{
    unsigned short classes = 0;
    for (const char byte : bytes)
        classes |= byteClasses[static_cast<unsigned char>(byte)];
    return classes;
}

constexpr int againstIt = -2;

// The character of each byte in Windows-1250.
const std::array<char16_t, 256> &cp1250Characters()
{
    static const std::array<char16_t, 256> characters = [] {
        std::array<char16_t, 256> table{};
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString text = Cp1250::decode(all);
        for (int b = 0; b < 256 && b < text.size(); ++b)
            table[b] = text[b].unicode();
        return table;
    }();
    return characters;
}

// How often words write the characters of the two bytes side by side.
int pairLevel(unsigned char first, unsigned char second)
{
    return LetterPairs::level(cp1250Characters()[first], cp1250Characters()[second]);
}

// The weight of the Windows-1250 reading of the bytes of one UTF-8 character, between the bytes before and
// after them: one or two letters that words write so beside their neighbours, maybe followed by punctuation
// that closes a word.
int cp1250Weight(const unsigned char *bytes, int length, unsigned char before, unsigned char after)
{
    int letters = 0;
    int capitals = 0;
    bool smallBefore = (byteClasses[before] & Letter) && !(byteClasses[before] & Capital);
    int k = 0;
    for (; k < length; ++k) {
        const unsigned short byteClass = byteClasses[bytes[k]];
        if (!(byteClass & Letter))
            break;
        if (smallBefore && (byteClass & Capital))
            return againstIt;
        smallBefore = !(byteClass & Capital);
        ++letters;
        capitals += (byteClass & Capital) != 0;
    }
    if (letters == 0 || letters > 2)
        return againstIt;
    const int punctuation = length - k;
    for (; k < length; ++k) {
        if (!(byteClasses[bytes[k]] & WordEnd))
            return againstIt;
    }
    const unsigned short next = byteClasses[after];
    // Punctuation that closes a word is not followed by one; capitals are not followed by a small letter.
    if ((punctuation > 0 && (next & (Letter | Digit)))
        || (punctuation == 0 && capitals == 2 && (next & Letter) && !(next & Capital)))
        return againstIt;
    // The pairs that this reading writes: the byte before and the first letter, the letters, the last letter
    // and the byte after; the start or the end of a word counts.
    const bool pairs = (byteClasses[before] & Letter) || letters == 2 || (punctuation == 0 && (next & Letter));
    const int lowest = std::min({pairLevel(before, bytes[0]), letters == 2 ? pairLevel(bytes[0], bytes[1]) : 2,
                                 punctuation == 0 ? pairLevel(bytes[letters - 1], after) : 2});
    if (lowest == 0)
        return againstIt;
    // Closing punctuation straight after a letter is plausible, but less so than a letter.
    if (punctuation > 0)
        return lowest == 2 ? 2 * punctuation - 1 : 0;
    if (!pairs)
        return 0;
    return lowest == 1 ? 1 : letters == 2 ? 6 : 4;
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

// Letters that text seldom holds alone but misread Polish capitals often give: Latin Extended-B, IPA, and
// the historic and minority letters of Cyrillic.
bool rareLetter(char32_t character)
{
    return (character >= 0x180 && character <= 0x2AF) || (character >= 0x460 && character <= 0x52F);
}

constexpr int common = 5;

// The weight of a Latin letter by the letters beside it, the start or the end of a word counting: words
// write it so often, seldom or never. Alone, a letter that text seldom holds weighs nothing.
int latinWeight(char32_t character, char32_t before, char32_t after)
{
    constexpr int often = common + 1;
    if (!QChar::isLetter(before) && !QChar::isLetter(after))
        return rareLetter(character) ? 0 : often;
    const int lowest = std::min(LetterPairs::level(before, character), LetterPairs::level(character, after));
    return lowest == 2 ? often : lowest == 1 ? 2 : 0;
}

// A combining mark after a Latin letter is written only where the two make a letter ("e" and U+0301 "é").
bool composes(char32_t base, char32_t mark)
{
    const char32_t both[] = {base, mark};
    return QString::fromUcs4(both, 2).normalized(QString::NormalizationForm_C).size() == 1;
}

// The weight of one character of the UTF-8 reading (0x80 and above) between its neighbours.
int utf8Weight(char32_t character, char32_t before, char32_t after)
{
    if (character >= 0x10000)
        return common;
    if (character <= 0x9F)
        return againstIt;
    const QChar::Category category = QChar::category(character);
    if (character == 0xFFFD || category == QChar::Other_PrivateUse || category == QChar::Other_NotAssigned
        || category == QChar::Other_Surrogate)
        return 0;
    if (QChar::isLetter(character)) {
        const int own = scriptOf(character);
        if (foreignScripts(own, scriptOf(before)) || foreignScripts(own, scriptOf(after)))
            return 0;
        // East Asian text beside Latin follows a capital or a digit ("DVD版"), seldom a small letter.
        if (own == QChar::Script_Han && QChar::isLower(before))
            return 2;
        if (own == QChar::Script_Latin)
            return latinWeight(character, before, after);
        if (rareLetter(character))
            return 1;
        return common;
    }
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing) {
        if (scriptOf(before) == QChar::Script_Latin)
            return composes(before, character) ? 2 : againstIt;
        return QChar::isLetter(before) ? 2 : 0;
    }
    return 2;
}

// The length of the UTF-8 character at the position and its code point; length 0 when the bytes there are
// not valid UTF-8.
std::pair<int, char32_t> utf8At(const unsigned char *p, qsizetype n, qsizetype i)
{
    const unsigned char c = p[i];
    if (c < 0x80)
        return {1, c};
    const int length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > n)
        return {0, 0};
    char32_t character = c & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((p[i + k] & 0xC0) != 0x80)
            return {0, 0};
        character = (character << 6) | (p[i + k] & 0x3F);
    }
    if ((length == 3 && (character < 0x800 || (character >= 0xD800 && character <= 0xDFFF)))
        || (length == 4 && (character < 0x10000 || character > 0x10FFFF)))
        return {0, 0};
    return {length, character};
}

enum class Reading { NotUtf8, Utf8, Cp1250 };

// Whether the bytes are valid UTF-8 and, when they are, which reading weighs more.
Reading weighReadings(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qint64 utf8 = 0;
    qint64 cp1250 = 0;
    char32_t before = 0;
    qsizetype i = 0;
    auto [length, character] = n > 0 ? utf8At(p, n, 0) : std::pair<int, char32_t>{1, 0};
    while (i < n) {
        if (length == 0)
            return Reading::NotUtf8;
        const qsizetype nextAt = i + length;
        const auto [nextLength, next] = nextAt < n ? utf8At(p, n, nextAt) : std::pair<int, char32_t>{1, 0};
        if (length > 1) {
            utf8 += utf8Weight(character, before, next);
            cp1250 += cp1250Weight(p + i, length, i > 0 ? p[i - 1] : 0, nextAt < n ? p[nextAt] : 0);
        }
        before = character;
        i = nextAt;
        length = nextLength;
        character = next;
    }
    return cp1250 > utf8 ? Reading::Cp1250 : Reading::Utf8;
}

}


namespace TextEncoding {

bool decodeUtf8OrCp1250(const QByteArray &bytes, QString &text)
{
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // The decoder drops the mark, and only the mark: a U+FEFF that starts the text stays.
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text = decoder.decode(bytes);
        return bytes.size() % 2 == 0 && !decoder.hasError() && !text.contains(QChar(0));
    }
    const unsigned short classes = classesIn(bytes);
    const bool isText = !(classes & Nul);
    if (bytes.startsWith(utf8Mark)) {
        text = QString::fromUtf8(bytes);   // drops the mark, and only the mark
        return isText;
    }
    const Reading reading = (classes & High) ? weighReadings(bytes) : Reading::Utf8;
    if (reading == Reading::NotUtf8 || (reading == Reading::Cp1250 && !(classes & Undefined))) {
        text = Cp1250::decode(bytes);
        return isText && !(classes & Undefined);
    }
    text = QString::fromUtf8(bytes);
    return isText;
}

bool readsAsUtf8(const QByteArray &bytes)
{
    return (classesIn(bytes) & High) && weighReadings(bytes) == Reading::Utf8;
}

}
