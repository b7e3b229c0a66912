#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <cstring>

// The flags of a UTF-8 decoder that keeps every character of a value: without ConvertInitialBom Qt drops a
// U+FEFF that starts the text (QString::fromUtf8 does too), and a value may well start with one.
constexpr QStringDecoder::Flags FlagiDokladnegoUtf8 =
    QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;

// UTF-8 to text, every character kept; invalid bytes become U+FFFD as with QString::fromUtf8.
inline QString TekstZUtf8(const char *utf8, qsizetype dlugosc)
{
    QStringDecoder dekoder(QStringDecoder::Utf8, FlagiDokladnegoUtf8);
    return dekoder.decode(QByteArrayView(utf8, dlugosc));
}

inline QString TekstZUtf8(const char *utf8)
{
    return TekstZUtf8(utf8, qsizetype(std::strlen(utf8)));
}
