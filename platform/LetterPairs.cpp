/*
 * Maps both characters to lower case, or to a space when they are not letters, and looks the pair
 * up in two sorted tables.
 */
#include "platform/LetterPairs.h"

#include <QChar>

#include <algorithm>
#include <array>

namespace {

#include "platform/LetterPairs.inc"

template<std::size_t N>
bool holds(const std::array<quint64, N> &pairs, quint64 key)
{
    return std::binary_search(pairs.cbegin(), pairs.cend(), key);
}

}

namespace LetterPairs {

int level(char32_t first, char32_t second)
{
    first = QChar::isLetter(first) ? QChar::toLower(first) : U' ';
    second = QChar::isLetter(second) ? QChar::toLower(second) : U' ';
    // A pair made only of ASCII letters or spaces is not in the tables; it gives 2 at once.
    if (first < 0x80 && second < 0x80)
        return 2;
    // Code points fit in 21 bits, so this key packs the pair without overlap; both tables must be
    // sorted ascending for binary_search.
    const quint64 key = (quint64(first) << 21) | second;
    return holds(often, key) ? 2 : holds(seldom, key) ? 1 : 0;
}

}
