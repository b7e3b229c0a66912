#include "platform/Codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Cp1250 {

QByteArray encode(const QString &text)
{
    QStringEncoder encoder("windows-1250");
    return encoder.encode(text);
}

bool canHold(const QString &text)
{
    QStringEncoder encoder("windows-1250");
    const QByteArray bytes = encoder.encode(text);   // the encoding runs when the result is taken
    return !encoder.hasError();
}

QString decode(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1250");
    return decoder.decode(bytes);
}

}
