#include "platform/CutText.h"

namespace CutText {

QStringView start(QStringView text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    if (length > 0 && text[length - 1].isHighSurrogate() && text[length].isLowSurrogate())
        --length;
    return text.left(length);
}

QString shown(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    return start(text, length).toString() + Sign;
}

}
