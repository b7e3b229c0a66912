#pragma once

#include <QString>
#include <QStringView>

// Texts too long to show whole, cut to a length a reader can use, with a sign that they go on.
namespace CutText {

inline constexpr QChar Sign{0x2026};

// The start of the text, at most `length` characters, never half a pair of surrogates.
QStringView start(QStringView text, qsizetype length);
// The text whole when it is not longer than `length`, else its start followed by the sign.
QString shown(const QString &text, qsizetype length);
QString shown(QStringView text, qsizetype length);

}
