#pragma once

#include <QByteArray>
#include <QString>

namespace TextEncoding {

// The text of a file in UTF-8 or Windows-1250. A UTF-8 byte-order mark means UTF-8, a UTF-16 one UTF-16
// (what spreadsheets write as "Unicode text"); the mark is dropped. Otherwise bytes that are not valid UTF-8
// are Windows-1250; valid UTF-8 with characters outside ASCII is read both ways and the reading that the
// whole text makes likelier wins, so that a short Windows-1250 text whose bytes happen to form UTF-8 ("DÓŁ")
// is not misread. The text is always set; false when the bytes are not text: they hold a NUL character, are
// UTF-16 cut short, or are neither valid UTF-8 nor Windows-1250 (a byte that Windows-1250 leaves undefined).
bool decodeUtf8OrCp1250(const QByteArray &bytes, QString &text);

// True when bytes without a byte-order mark are read as UTF-8 and some are not ASCII: Windows-1250 text that
// reads so ("Ă©" reads as "é") has to be written another way.
bool readsAsUtf8(const QByteArray &bytes);

}
