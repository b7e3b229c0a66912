#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Writes every byte, going on after a short write: a full disk or a size limit then fails the next write,
// which gives the system's reason (a short write alone leaves none). The file is to be opened unbuffered:
// a buffer's flush that comes up short reports only "Unknown error". False when not all could be written.
bool ZapiszWszystko(QSaveFile &plik, const char *dane, qint64 dlugosc);

// Replaces the file with the bytes; the old file stays whole until the new one is complete. False with the
// system's reason, when asked, when it could not be written.
bool ZapiszAtomowo(const QString &sciezka, const QByteArray &bajty, QString *powod);
