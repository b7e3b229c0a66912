#include "core/ExternalTools.h"

#include "platform/Registry.h"
#include "platform/ZapisPliku.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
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

bool isRunnableFile(const QFileInfo &file)
{
    if (!file.isFile() || !file.isExecutable())
        return false;
    // Files on Windows partitions are all marked executable; only a binary or a script really runs.
    QFile content(file.absoluteFilePath());
    if (CzyNieZwyklyPlik(content.fileName()) || !content.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = content.read(4);
    return start == "\x7f" "ELF" || start.startsWith("#!");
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

QString programToStart(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QUrl address(path);
    if (address.isValid() && address.scheme().size() > 1)
        return {};
    const QFileInfo file(path);
    if (isRunnableFile(file))
        return file.absoluteFilePath();
    if (!path.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(path);
    return {};
}

}
