#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Reads a cabinet back with libgcab, for checking what the program wrote.
namespace CabReader {

struct Entry {
    QString name;
    QByteArray content;
    int compression = -1;   // of the folder that holds it: 0 none, 1 MSZIP
};

// The entries of the archive, or an empty list with the reason when it cannot be read.
QList<Entry> read(const QString &archivePath, QString *error = nullptr);

}
