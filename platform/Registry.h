#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <optional>

// The current user's registry: keys with typed values (32-bit integers and strings), kept in one INI file
// in the per-user folder. Key paths use '\' between names; a path starting with '\' starts at the root,
// any other path is relative to the open key. Key and value names are matched without regard to case
// and keep the spelling they were created with. Values are read and written on the open key. An instance works
// on the file as it was when the instance was made, and every write replaces the whole file atomically: keep
// instances short-lived.
class Registry
{
public:
    enum class ValueType { Missing, Integer, String };

    // The registry of the current user: registry.ini in the per-user settings folder.
    Registry();
    explicit Registry(const QString &fileName);
    ~Registry();
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;

    static QString defaultFileName();
    QString fileName() const;

    // Opens a key; with create set a missing key is created (and written at once). False when the key
    // is missing and not created, or when it could not be written.
    bool openKey(const QString &path, bool create);
    void closeKey();
    bool hasOpenKey() const { return m_open; }
    // The open key's path from the root, names joined by '\', without a leading '\'.
    QString currentKey() const;

    bool keyExists(const QString &path) const;
    // Removes the key with its values and subkeys; closes it when it is the open key or lies below it.
    bool deleteKey(const QString &path);
    QStringList subkeyNames() const;

    bool valueExists(const QString &name) const;
    ValueType valueType(const QString &name) const;
    // None when the value is missing or holds another type.
    std::optional<qint32> readInteger(const QString &name) const;
    std::optional<QString> readString(const QString &name) const;
    // False when no key is open, the name is empty, or the file could not be written.
    bool writeInteger(const QString &name, qint32 value);
    bool writeString(const QString &name, const QString &value);
    bool deleteValue(const QString &name);
    QStringList valueNames() const;

    // Writes made from startBatch() on stay in memory and reach the file together: finishBatch() writes it
    // once, atomically, and is false when that failed (the old file then stays whole).
    void startBatch();
    bool finishBatch();

private:
    // Stored names of the key's path, each existing name in its stored spelling; empty when missing.
    std::optional<QStringList> resolveKey(const QStringList &names) const;
    QStringList absoluteNames(const QString &path) const;
    QString storedValueName(const QString &name) const;
    QString storedKeyPrefix() const;
    // A value of the open key: its type, with its integer or text filled in; Missing when no key is open, the
    // name is empty or the key has no such value.
    ValueType readValue(const QString &name, qint32 &integer, QString &text) const;
    bool commit();
    static QString copyOf(const QString &fileName, QTemporaryFile &copy);

    QString m_fileName;
    // QSettings works on a copy of the file: it does not see a write of its own that comes up short (a full
    // disk) and would put the cut file in place of the registry.
    QTemporaryFile m_copy;
    mutable QSettings m_settings;
    bool m_open = false;
    bool m_batch = false;
    QStringList m_key;   // stored names of the open key
};
