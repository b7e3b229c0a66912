#pragma once

#include <QString>

// The reasons that the system gives for a failed file operation, in Polish: the system's own texts follow
// its language (English in the C locale) and Qt translates only a few of them.

// The Polish text of an errno value; an unknown one gives its number.
QString OpisBleduSystemu(int kod);

// A reason as the system or Qt gave it, in Polish when it is the text of an errno value (alone or after
// the last ": "); any other text stays as it is.
QString PowodPoPolsku(const QString &powod);
