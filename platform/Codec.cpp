/*
 * Converts between QString and Windows-1250 with Qt's string codecs. An HTML variant escapes what
 * the code page lacks, and a settings variant falls back to UTF-8 after a byte-order mark. Every
 * call makes a fresh codec, so hasError reports only that call's text.
 */
#include "platform/Codec.h"

#include "platform/TextEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <bitset>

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

bool holdsUndefinedByte(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        // Text holding these code points is reported so, since their encoded bytes would not read
        // back as text.
        return u == 0x81 || u == 0x83 || u == 0x88 || u == 0x90 || u == 0x98;
    });
}

namespace {

// The characters that have a Windows-1250 byte of their own: those its 256 bytes decode to.
const std::bitset<0x10000> &heldCharacters()
{
    // Built once, at the first call; the initialisation of a function-local static is thread-safe
    // in C++.
    static const std::bitset<0x10000> held = [] {
        std::bitset<0x10000> set;
        QByteArray all(256, '\0');
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        // Bytes with no character decode to the replacement character and so stay out of the set.
        const QString characters = decode(all);
        for (const QChar c : characters) {
            if (c != QChar::ReplacementCharacter)
                set.set(c.unicode());
        }
        return set;
    }();
    return held;
}

}

QByteArray encodeHtml(const QString &text)
{
    const std::bitset<0x10000> &held = heldCharacters();
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Surrogates are never in the set, so every character beyond 16 bits is escaped.
        if (!c.isSurrogate() && held.test(c.unicode())) {
            escaped += c;
            continue;
        }
        char32_t code = c.unicode();
        // A complete pair becomes one reference, e.g. U+1F600 gives "&#128512;"; a lone surrogate
        // is escaped with its own code.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i]);
        escaped += QStringLiteral("&#") + QString::number(quint32(code)) + QLatin1Char(';');
    }
    // The escaped text holds only characters the code page has, so the encoding loses nothing.
    return encode(escaped);
}

QByteArray encodeSettings(const QString &text)
{
    QStringEncoder encoder("windows-1250");
    const QByteArray bytes = encoder.encode(text);
    // Also UTF-8 when the Windows-1250 bytes would read back as other text ("CAFÉ…" as UTF-8 "CAFɅ").
    if (!encoder.hasError() && decodeSettings(bytes) == text)
        return bytes;
    // EF BB BF is the UTF-8 byte-order mark that decodeSettings drops on reading.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString decodeSettings(const QByteArray &bytes)
{
    QString text;
    TextEncoding::decodeUtf8OrCp1250(bytes, text);
    return text;
}

}
