#pragma once

#include <QString>

// A Windows-style INI file: Windows-1250 text with CR LF line ends, section and key names compared without
// regard to case, values trimmed (and freed of one pair of enclosing quotes). Every write goes to disk at
// once and keeps the other lines as they were. A missing or unreadable file reads as empty.
class IniFile
{
public:
    explicit IniFile(const QString &path);

    const QString &path() const { return m_path; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    // Decimal, or hexadecimal after "$" or "0x"; anything else gives the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;

    // False when the file could not be written, or the value holds a line break (CR or LF), which no
    // entry can hold; the old file then stays as it was.
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);

    // True when the section is there with at least one key in it.
    bool sectionHasKeys(const QString &section) const;
    // How many keys the section holds (0 when it is missing).
    int keyCount(const QString &section) const;
    // Removes the section with its keys; false when the file could not be written.
    bool eraseSection(const QString &section);

private:
    QString m_path;
};
