#include "core/ExternalTools.h"

#include "platform/Registry.h"
#include "platform/ZapisPliku.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>

namespace ExternalTools {
namespace {

const QString countName = QStringLiteral("Liczba");

QString nameValue(int k)
{
    return QStringLiteral("TN_") + QString::number(k);
}

QString pathValue(int k)
{
    return QStringLiteral("TP_") + QString::number(k);
}

enum class Runs { No, Itself, WithShell };

// Whether the system runs the file by itself: a binary or a script with "#!".
bool runsItself(const QByteArray &start)
{
    return start.startsWith("\x7f" "ELF") || start.startsWith("#!");
}

// A shell script without "#!": text (no NUL byte, valid UTF-8) in a file named without an extension or
// with ".sh"; a shell runs such a file with /bin/sh when the system refuses it.
bool isShellScript(const QFileInfo &file, const QByteArray &start)
{
    const QString suffix = file.suffix();
    if (!suffix.isEmpty() && suffix != QLatin1String("sh"))
        return false;
    if (start.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8.decode(start);
    return !utf8.hasError();
}

Runs howItRuns(const QFileInfo &file)
{
    if (!file.isFile() || !file.isExecutable())
        return Runs::No;
    // Files on Windows partitions are all marked executable; only a binary or a script really runs.
    QFile content(file.absoluteFilePath());
    if (CzyNieZwyklyPlik(content.fileName()) || !content.open(QIODevice::ReadOnly))
        return Runs::No;
    const QByteArray start = content.read(4096);
    if (runsItself(start))
        return Runs::Itself;
    return isShellScript(file, start) ? Runs::WithShell : Runs::No;
}

}

QString registryKey()
{
    return QStringLiteral("\\Software\\Quorvex\\QZ\\Tools");
}

QList<Tool> load(Registry &registry)
{
    QList<Tool> tools;
    if (!registry.openKey(registryKey(), true))
        return tools;
    const std::optional<qint32> count = registry.readInteger(countName);
    if (count) {
        const int stored = std::clamp<qint32>(*count, 0, maxTools);
        for (int k = 1; k <= stored; ++k)
            tools.append({registry.readString(nameValue(k)).value_or(QString()),
                          registry.readString(pathValue(k)).value_or(QString())});
    }
    registry.closeKey();
    return tools;
}

bool save(Registry &registry, const QList<Tool> &tools)
{
    // One write of the file for the whole list: a failure part way never leaves a count without its tools.
    registry.startBatch();
    bool written = registry.openKey(registryKey(), true) && registry.writeInteger(countName, qint32(tools.size()));
    for (int k = 1; written && k <= tools.size(); ++k) {
        written = registry.writeString(nameValue(k), tools[k - 1].name) &&
                  registry.writeString(pathValue(k), tools[k - 1].program);
    }
    registry.closeKey();
    return registry.finishBatch() && written;
}

QStringList commandToStart(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QUrl address(path);
    if (address.isValid() && address.scheme().size() > 1)
        return {};
    const QFileInfo file(path);
    // The script's path is absolute, so the shell never takes it for an option.
    switch (howItRuns(file)) {
    case Runs::Itself:
        return {file.absoluteFilePath()};
    case Runs::WithShell:
        return {QStringLiteral("/bin/sh"), file.absoluteFilePath()};
    case Runs::No:
        break;
    }
    if (!path.contains(QLatin1Char('/'))) {
        const QString program = QStandardPaths::findExecutable(path);
        return program.isEmpty() ? QStringList() : QStringList{program};
    }
    return {};
}

}
