/*
 * Keeps a registry of keys and typed values in an INI file through QSettings, which works on a
 * private temporary copy of that file. Key paths are resolved level by level against the groups
 * QSettings holds, matching decoded stored names without regard to case, and the open key is kept
 * as its stored names. Each change goes into the copy, then commit() syncs it, checks that the
 * written bytes read back to the same keys and values, and only then replaces the real file.
 * During a batch commit() does nothing until finishBatch().
 */
#include "platform/Registry.h"

#include "platform/Paths.h"
#include "platform/ZapisPliku.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Every key carries this entry, so that a key without values still exists. Escaped names never hold
// "%@", so it cannot clash with a value.
const QString keyMarker = QStringLiteral("%@key");

// Stored values carry a type tag; writeString tags strings too, so a text that itself starts with
// "dword:" still reads back as a string.
const QString integerPrefix = QStringLiteral("dword:");
const QString stringPrefix = QStringLiteral("sz:");

// Names may hold any character; '/' and '\' separate groups in QSettings, so they are escaped.
QString escapeName(const QString &name)
{
    QString escaped;
    escaped.reserve(name.size());
    for (QChar c : name) {
        if (c == QLatin1Char('%'))
            escaped += QStringLiteral("%25");
        else if (c == QLatin1Char('/'))
            escaped += QStringLiteral("%2F");
        else if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("%5C");
        else
            escaped += c;
    }
    return escaped;
}

// %25 is decoded last: decoding it first would turn "%252F", the stored form of the name "%2F",
// into "%2F" and then into "/".
QString unescapeName(const QString &stored)
{
    QString name = stored;
    name.replace(QStringLiteral("%2F"), QStringLiteral("/"));
    name.replace(QStringLiteral("%5C"), QStringLiteral("\\"));
    name.replace(QStringLiteral("%25"), QStringLiteral("%"));
    return name;
}

bool sameName(const QString &stored, const QString &name)
{
    return unescapeName(stored).compare(name, Qt::CaseInsensitive) == 0;
}

QStringList splitPath(const QString &path)
{
    // Empty parts are dropped: "\A\\B\" gives A and B, and an empty path or "\" gives no names at
    // all.
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// Stored text: "dword:" and eight hex digits, or "sz:" and the text; anything else is a string as it stands.
Registry::ValueType decode(const QVariant &stored, qint32 &integer, QString &text)
{
    if (!stored.isValid())
        return Registry::ValueType::Missing;
    text = stored.toString();
    // At most eight digits keeps the value within 32 bits, so "dword:ffffffff" reads as -1. A tag
    // whose digits do not parse falls through, and the whole text, tag included, is a string.
    if (text.startsWith(integerPrefix)) {
        const QStringView digits = QStringView(text).mid(integerPrefix.size());
        bool ok = false;
        const uint value = digits.size() <= 8 ? digits.toUInt(&ok, 16) : 0;
        if (ok) {
            integer = qint32(value);
            return Registry::ValueType::Integer;
        }
    } else if (text.startsWith(stringPrefix)) {
        text.remove(0, stringPrefix.size());
    }
    return Registry::ValueType::String;
}

}

Registry::Registry()
    : Registry(defaultFileName())
{
}

// Members are built in declaration order, so m_copy exists when copyOf fills it and hands its name
// to QSettings.
Registry::Registry(const QString &fileName)
    : m_fileName(fileName)
    , m_copy(QDir::tempPath() + QStringLiteral("/shelvio-registry-XXXXXX.ini"))
    , m_settings(copyOf(fileName, m_copy), QSettings::IniFormat)
{
}

QString Registry::copyOf(const QString &fileName, QTemporaryFile &copy)
{
    QFile file(fileName);
    // When the file is missing or unreadable the copy stays empty and the registry starts with no
    // keys.
    if (copy.open()) {
        // A pipe or a device (/dev/zero) in the file's place would be read for ever.
        if (!CzyNieZwyklyPlik(fileName) && file.open(QIODevice::ReadOnly))
            copy.write(file.readAll());
        copy.close();
    }
    return copy.fileName();
}

Registry::~Registry() = default;

QString Registry::defaultFileName()
{
    return Paths::userSettingsFolder() + QStringLiteral("/registry.ini");
}

QString Registry::fileName() const
{
    return m_fileName;
}

QStringList Registry::absoluteNames(const QString &path) const
{
    QStringList names;
    // A path is relative only while a key is open; the open key's stored names are decoded so the
    // whole list can be matched afresh.
    if (m_open && !path.startsWith(QLatin1Char('\\'))) {
        for (const QString &stored : m_key)
            names.append(unescapeName(stored));
    }
    names.append(splitPath(path));
    return names;
}

std::optional<QStringList> Registry::resolveKey(const QStringList &names) const
{
    QStringList stored;
    // Each level lists the child groups of the stored path so far; an empty list of names resolves
    // to the root, an empty list.
    for (const QString &name : names) {
        m_settings.beginGroup(stored.join(QLatin1Char('/')));
        const QStringList children = m_settings.childGroups();
        m_settings.endGroup();
        auto found = std::find_if(children.cbegin(), children.cend(),
                                  [&name](const QString &child) { return sameName(child, name); });
        if (found == children.cend())
            return std::nullopt;
        stored.append(*found);
    }
    return stored;
}

bool Registry::commit()
{
    // Inside a batch the change stays in the copy only; finishBatch() commits it.
    if (m_batch)
        return true;
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError)
        return false;
    // What QSettings wrote to the copy must read back whole before its bytes replace the file.
    QFile copy(m_settings.fileName());
    if (!copy.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = copy.readAll();
    // Read back through a file of another name: QSettings shares what it holds between instances of one file.
    QTemporaryFile readBack(QDir::tempPath() + QStringLiteral("/shelvio-registry-XXXXXX.ini"));
    if (!readBack.open() || readBack.write(bytes) != bytes.size() || !readBack.flush())
        return false;
    readBack.close();
    // Keys and values must match one for one; anything lost or altered in writing leaves the real
    // file untouched.
    const QSettings check(readBack.fileName(), QSettings::IniFormat);
    QStringList keys = m_settings.allKeys();
    QStringList checked = check.allKeys();
    keys.sort();
    checked.sort();
    if (keys != checked)
        return false;
    for (const QString &key : std::as_const(keys)) {
        if (check.value(key) != m_settings.value(key))
            return false;
    }
    // Creates the file's folder when it does not exist yet.
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    return ZapiszAtomowo(m_fileName, bytes, nullptr);
}

void Registry::startBatch()
{
    m_batch = true;
}

bool Registry::finishBatch()
{
    m_batch = false;
    // The flag is cleared first, or commit() would skip the write.
    return commit();
}

bool Registry::openKey(const QString &path, bool create)
{
    const QStringList names = absoluteNames(path);
    if (std::optional<QStringList> existing = resolveKey(names)) {
        m_key = *existing;
        m_open = true;
        return true;
    }
    if (!create)
        return false;

    // Keep the spelling of the levels that exist, add the others.
    QStringList stored;
    bool added = false;
    for (const QString &name : names) {
        if (!added) {
            m_settings.beginGroup(stored.join(QLatin1Char('/')));
            const QStringList children = m_settings.childGroups();
            m_settings.endGroup();
            auto found = std::find_if(children.cbegin(), children.cend(),
                                      [&name](const QString &child) { return sameName(child, name); });
            if (found != children.cend()) {
                stored.append(*found);
                continue;
            }
            added = true;
        }
        stored.append(escapeName(name));
        // Every new level gets its own marker, so each intermediate key still exists after its
        // subkeys are deleted.
        m_settings.setValue(stored.join(QLatin1Char('/')) + QLatin1Char('/') + keyMarker, QString());
    }
    // When the write fails, the open key stays as it was.
    if (!commit())
        return false;
    m_key = stored;
    m_open = true;
    return true;
}

void Registry::closeKey()
{
    m_open = false;
    m_key.clear();
}

QString Registry::currentKey() const
{
    QStringList names;
    for (const QString &stored : m_key)
        names.append(unescapeName(stored));
    return names.join(QLatin1Char('\\'));
}

bool Registry::keyExists(const QString &path) const
{
    return resolveKey(absoluteNames(path)).has_value();
}

bool Registry::deleteKey(const QString &path)
{
    const std::optional<QStringList> stored = resolveKey(absoluteNames(path));
    // An empty list is the root, which is never deleted.
    if (!stored || stored->isEmpty())
        return false;
    // Both lists hold stored spellings from resolution, so an exact prefix match finds the open
    // key and every key below it.
    const bool closesOpenKey = m_open && m_key.size() >= stored->size()
                               && std::equal(stored->cbegin(), stored->cend(), m_key.cbegin());
    m_settings.remove(stored->join(QLatin1Char('/')));
    if (closesOpenKey)
        closeKey();
    return commit();
}

QStringList Registry::subkeyNames() const
{
    if (!m_open)
        return {};
    m_settings.beginGroup(m_key.join(QLatin1Char('/')));
    const QStringList children = m_settings.childGroups();
    m_settings.endGroup();
    QStringList names;
    for (const QString &child : children)
        names.append(unescapeName(child));
    return names;
}

QString Registry::storedKeyPrefix() const
{
    // At the root, values are top-level INI keys with no group prefix.
    return m_key.isEmpty() ? QString() : m_key.join(QLatin1Char('/')) + QLatin1Char('/');
}

QString Registry::storedValueName(const QString &name) const
{
    m_settings.beginGroup(m_key.join(QLatin1Char('/')));
    const QStringList children = m_settings.childKeys();
    m_settings.endGroup();
    // An existing value spelled in another case is reused, so writing "Width" over "width"
    // replaces it and keeps the stored spelling; the marker is never taken for a value.
    for (const QString &child : children) {
        if (child != keyMarker && sameName(child, name))
            return child;
    }
    return escapeName(name);
}

QStringList Registry::valueNames() const
{
    if (!m_open)
        return {};
    m_settings.beginGroup(m_key.join(QLatin1Char('/')));
    const QStringList children = m_settings.childKeys();
    m_settings.endGroup();
    QStringList names;
    for (const QString &child : children) {
        if (child != keyMarker)
            names.append(unescapeName(child));
    }
    return names;
}

Registry::ValueType Registry::readValue(const QString &name, qint32 &integer, QString &text) const
{
    if (!m_open || name.isEmpty())
        return ValueType::Missing;
    // The typed readers below all go through here and keep only the output they need.
    return decode(m_settings.value(storedKeyPrefix() + storedValueName(name)), integer, text);
}

Registry::ValueType Registry::valueType(const QString &name) const
{
    qint32 integer = 0;
    QString text;
    return readValue(name, integer, text);
}

bool Registry::valueExists(const QString &name) const
{
    return valueType(name) != ValueType::Missing;
}

std::optional<qint32> Registry::readInteger(const QString &name) const
{
    qint32 integer = 0;
    QString text;
    // A string value, or a "dword:" text that does not parse, gives none here.
    if (readValue(name, integer, text) != ValueType::Integer)
        return std::nullopt;
    return integer;
}

std::optional<QString> Registry::readString(const QString &name) const
{
    qint32 integer = 0;
    QString text;
    if (readValue(name, integer, text) != ValueType::String)
        return std::nullopt;
    return text;
}

bool Registry::writeInteger(const QString &name, qint32 value)
{
    if (!m_open || name.isEmpty())
        return false;
    // Unsigned, so a negative value prints as its 32-bit pattern: -1 gives "dword:ffffffff" and 10
    // gives "dword:0000000a".
    const QString stored = integerPrefix + QStringLiteral("%1").arg(quint32(value), 8, 16, QLatin1Char('0'));
    m_settings.setValue(storedKeyPrefix() + storedValueName(name), stored);
    return commit();
}

bool Registry::writeString(const QString &name, const QString &value)
{
    if (!m_open || name.isEmpty())
        return false;
    m_settings.setValue(storedKeyPrefix() + storedValueName(name), QString(stringPrefix + value));
    return commit();
}

bool Registry::deleteValue(const QString &name)
{
    // Fails with no open key, an empty name or a missing value, without writing the file.
    if (!valueExists(name))
        return false;
    m_settings.remove(storedKeyPrefix() + storedValueName(name));
    return commit();
}
