#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The whole of an INI file in memory: read once, changed by any number of writes, and written back with one
// atomic write of the whole file. The text rules are those of IniFile. Lines that no write touches keep
// their bytes.
class IniContents
{
public:
    // Reads the file; a missing or unreadable file reads as empty.
    explicit IniContents(const QString &path);

    const QString &path() const { return m_path; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    // Decimal, or hexadecimal after "$" or "0x"; anything else gives the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // True when the section is there with at least one key in it.
    bool sectionHasKeys(const QString &section) const;
    // How many keys the section holds (0 when it is missing).
    int keyCount(const QString &section) const;

    // Changes the contents only. False, and the change is not made, when the value holds a line break (CR or
    // LF) or the section or key name would not read back as given (blanks at either end, characters the
    // file cannot hold, "]" in a section name, "=" in a key); save() then writes nothing.
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);
    // Removes the first section of that name with its keys and the lines up to the next section; false when
    // there is none.
    bool eraseSection(const QString &section);

    // Replaces the file with the contents in one atomic write. False, with the system's reason when asked,
    // when a write was refused or the file could not be written; the old file then stays whole.
    bool save(QString *reason = nullptr) const;

    // True when a section of this name reads back under the same name.
    static bool holdsSectionName(const QString &section);
    // True when the value reads back as written.
    static bool holdsValue(const QString &value);

private:
    struct Section {
        QString name;                    // as read back from its header; null for the lines before the first
        QList<QByteArray> lines;         // the header line first
        qsizetype end = 0;               // after the last non-blank line: where new entries go
        QHash<QString, qsizetype> keys;  // case-folded key name -> first line holding it
    };

    const Section *find(const QString &section) const;
    void indexSections();

    QString m_path;
    QList<Section> m_sections;
    QHash<QString, qsizetype> m_index;   // case-folded section name -> first section of that name
    bool m_refused = false;
};

// A Windows-style INI file: Windows-1250 text with CR LF line ends (UTF-8 while a text needs characters that
// Windows-1250 lacks), section and key names compared without regard to case, values trimmed (and freed of
// one pair of enclosing quotes; a value that would lose blanks or quotes so is written quoted). Every call
// reads the file, and every write replaces it at once and keeps the other lines as they were. A missing or
// unreadable file reads as empty. Many writes that belong together go through IniContents, as one write of
// the file.
class IniFile
{
public:
    explicit IniFile(const QString &path);

    const QString &path() const { return m_path; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    // Decimal, or hexadecimal after "$" or "0x"; anything else gives the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;

    // False when the file could not be written, or the write is refused as by IniContents (a value holding a
    // line break, a name that would not read back); the old file then stays as it was.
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

// The lines of a settings file (an INI file, the category dictionary): its text as Cp1250::decodeSettings reads
// it, split at LF or CR LF, without the empty line after the last line end. None when no regular file is there
// or it cannot be read.
QStringList readSettingsLines(const QString &path);
