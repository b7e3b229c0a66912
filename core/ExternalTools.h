#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Registry;

// The user's external tools as the registry keeps them: under \Software\Quorvex\QZ\Tools the count
// "Liczba" and, for k = 1 .. Liczba, the name "TN_k" and the program path or web address "TP_k".
namespace ExternalTools {

struct Tool {
    QString name;
    QString program;
    bool operator==(const Tool &) const = default;
};

QString registryKey();

// The stored list; a missing key is created and gives no tools, as does a missing count. A missing name or
// path reads as empty. A count above maxTools (far more than anyone keeps) reads as maxTools.
QList<Tool> load(Registry &registry);
constexpr int maxTools = 10000;
// Writes the count and the entries 1 .. count, with one write of the registry file; entries stored above the
// count are left as they are. False when the key could not be written; the file then stays as it was.
bool save(Registry &registry, const QList<Tool> &tools);

// The command a tool's path starts, the program first, then its arguments: an existing file that may be run,
// by itself when the system can run it (a binary or a script with "#!"); a shell script without "#!" (a
// text file named without an extension or with ".sh") with /bin/sh, as a shell runs it; or a bare name found
// on the PATH. Empty for web addresses, documents, folders and missing files: those are opened, not started.
// A text file of another name (notes on a Windows partition, where every file may be run) is a document.
QStringList commandToStart(const QString &path);

}
