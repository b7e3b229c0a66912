/*
 * start moves a cut that would split a surrogate pair one place earlier, and shown appends the
 * ellipsis sign to the cut text.
 */
#include "platform/CutText.h"

namespace CutText {

QStringView start(QStringView text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    // E.g. length 3 on "ab" followed by a pair gives "ab", two characters.
    if (length > 0 && text[length - 1].isHighSurrogate() && text[length].isLowSurrogate())
        --length;
    return text.left(length);
}

QString shown(const QString &text, qsizetype length)
{
    // A text that fits is returned as it is, without building a view.
    return text.size() <= length ? text : shown(QStringView(text), length);
}

QString shown(QStringView text, qsizetype length)
{
    if (text.size() <= length)
        return text.toString();
    return start(text, length).toString() + Sign;
}

}
