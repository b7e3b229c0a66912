/*
 * Parses INI text into per-section lists of raw UTF-8 lines, so a change touches only its own line
 * and every other line is written back with the same bytes. Each section records where its last
 * non-blank line ends and where each case-folded key first appears, and m_index maps case-folded
 * section names to the first section of that name. Writes first check that names and values would
 * read back unchanged; a failed check sets m_refused, and save then writes nothing. IniFile builds
 * a fresh IniContents for every call, so each read parses the file and each write reads, changes
 * and saves it whole.
 */
#include "platform/IniFile.h"

#include "platform/Codec.h"
#include "platform/ZapisPliku.h"

#include <QFile>

#include <algorithm>

// Splits at LF, strips a trailing CR from each piece, and drops the empty piece after a final line
// end, so the text a CR LF b CR LF gives the two lines a and b.
QStringList readSettingsLines(const QString &path)
{
    // A pipe or a device would block the read or never end it.
    if (CzyNieZwyklyPlik(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = Cp1250::decodeSettings(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

namespace {

// The lines are held in UTF-8 whatever the file's encoding; the file's text is converted as a whole when it
// is read and saved.
using Lines = QList<QByteArray>;

// The text conversions of the lines, in one place.
QByteArray encodeText(const QString &text)
{
    return text.toUtf8();
}

QString decodeText(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

Lines readLines(const QString &path)
{
    const QStringList text = readSettingsLines(path);
    Lines lines;
    lines.reserve(text.size());
    for (const QString &line : text)
        lines.append(encodeText(line));
    return lines;
}

// Every line, the last one included, ends with CR LF; the reserve counts two extra bytes per line,
// so three 5-byte lines reserve 21.
QByteArray joinLines(const Lines &lines)
{
    qsizetype size = 0;
    for (const QByteArray &line : lines)
        size += line.size() + 2;
    QByteArray text;
    text.reserve(size);
    for (const QByteArray &line : lines)
        text.append(line).append("\r\n");
    return text;
}

// The name of a section header line, or a null text when the line is not one.
QString sectionName(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('['))
        return {};
    const qsizetype end = trimmed.indexOf(']');
    // Without a closing bracket the rest of the line is the name, so [abc reads as abc.
    const QByteArray name = end < 0 ? trimmed.mid(1) : trimmed.mid(1, end - 1);
    QString text = decodeText(name.trimmed());
    // A header with an empty name, such as [], must still give a non-null text, because null means
    // the line is no header.
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

// The key name of an entry line, or a null text when the line holds no "=".
QString keyName(const QByteArray &line)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return {};
    QString text = decodeText(line.left(equals).trimmed());
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

QString folded(const QString &name)
{
    return name.toCaseFolded();
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

QByteArray headerLine(const QString &section)
{
    return '[' + encodeText(section) + ']';
}

QString unquoted(const QString &value);

// A value that reading would change (blanks at either end, or one pair of enclosing quotes) is written in
// double quotes, which reading takes off again.
QString quotedWhenNeeded(const QString &value)
{
    // A value with a blank at either end, or one enclosed in a matching pair of quotes, is wrapped
    // in double quotes, so trimming and unquoting on reading give it back unchanged.
    if (value.trimmed() != value || unquoted(value) != value)
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

QByteArray entryLine(const QString &key, const QString &value)
{
    return encodeText(key) + '=' + encodeText(quotedWhenNeeded(value));
}

// Section and key names are the program's own, in Windows-1250 (only values may need more).
bool holdsKeyName(const QString &key)
{
    if (hasLineBreak(key) || !Cp1250::canHold(key))
        return false;
    // Builds an entry with an empty value and parses it back: a key holding = reads back shorter,
    // and a key like [x reads as a section header, so both are refused.
    const QByteArray line = entryLine(key, {});
    return keyName(line) == key && sectionName(line).isNull();
}

QString unquoted(const QString &value)
{
    // Takes off one pair only when the first and last characters are the same quote mark, double
    // or single, so a lone quote mark stays.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

int integerValue(QString text, int defaultValue)
{
    int base = 10;
    // $1F and 0x1F both give 31; a bare 0x stays decimal and fails to parse, as does empty text,
    // so both give the default.
    if (text.startsWith(QLatin1Char('$'))) {
        text.remove(0, 1);
        base = 16;
    } else if (text.size() > 2 && text[0] == QLatin1Char('0') && text[1].toLower() == QLatin1Char('x')) {
        text.remove(0, 2);
        base = 16;
    }
    bool ok = false;
    const int value = text.toInt(&ok, base);
    return ok ? value : defaultValue;
}

}

IniContents::IniContents(const QString &path)
    : m_path(path)
{
    const Lines lines = readLines(path);
    for (const QByteArray &line : lines) {
        QString name = sectionName(line);
        // Lines before the first header go into one section with a null name; every later
        // non-header line joins the last section.
        if (!name.isNull() || m_sections.isEmpty()) {
            Section section;
            section.name = std::move(name);
            m_sections.append(std::move(section));
        }
        Section &section = m_sections.last();
        section.lines.append(line);
        // end points just past the last non-blank line, so blank lines after a section stay below
        // the entries added to it later.
        if (!line.trimmed().isEmpty())
            section.end = section.lines.size();
    }
    // Only the first line of a key counts; a header line is never an entry.
    for (Section &section : m_sections) {
        const qsizetype first = section.name.isNull() ? 0 : 1;
        section.end = std::max(section.end, first);
        // Walking backwards lets the earliest line of a repeated key overwrite the later ones in
        // the hash; the header line, at position 0 of a named section, is skipped.
        for (qsizetype i = section.end - 1; i >= first; --i) {
            const QString key = keyName(section.lines[i]);
            if (!key.isNull())
                section.keys.insert(folded(key), i);
        }
    }
    indexSections();
}

void IniContents::indexSections()
{
    m_index.clear();
    // Walking backwards again makes the first of several sections with the same folded name the
    // one that is found.
    for (qsizetype i = m_sections.size() - 1; i >= 0; --i) {
        if (!m_sections[i].name.isNull())
            m_index.insert(folded(m_sections[i].name), i);
    }
}

const IniContents::Section *IniContents::find(const QString &section) const
{
    const auto at = m_index.constFind(folded(section));
    return at == m_index.cend() ? nullptr : &m_sections[*at];
}

QString IniContents::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Section *found = find(section);
    if (!found)
        return defaultValue;
    const auto at = found->keys.constFind(folded(key));
    if (at == found->keys.cend() || *at >= found->end)
        return defaultValue;
    const QByteArray &line = found->lines[*at];
    // The value is everything after the first =, trimmed, with one pair of enclosing quotes
    // removed.
    return unquoted(decodeText(line.mid(line.indexOf('=') + 1)).trimmed());
}

int IniContents::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    return integerValue(readString(section, key), defaultValue);
}

int IniContents::keyCount(const QString &section) const
{
    const Section *found = find(section);
    int count = 0;
    // Counts each line after the header and before end that holds = and does not start with ;, so
    // a key repeated on two lines counts twice.
    for (qsizetype i = 1; found && i < found->end; ++i) {
        if (found->lines[i].contains('=') && !found->lines[i].trimmed().startsWith(';'))
            ++count;
    }
    return count;
}

bool IniContents::sectionHasKeys(const QString &section) const
{
    return keyCount(section) > 0;
}

bool IniContents::holdsSectionName(const QString &section)
{
    // Round trip through a header line: a]b would read back as a, and a name with a blank at
    // either end would lose it, so both are refused.
    return !hasLineBreak(section) && Cp1250::canHold(section) && sectionName(headerLine(section)) == section;
}

bool IniContents::holdsValue(const QString &value)
{
    if (hasLineBreak(value))
        return false;
    const QByteArray line = entryLine(QStringLiteral("k"), value);
    return unquoted(decodeText(line.mid(line.indexOf('=') + 1)).trimmed()) == value;
}

bool IniContents::writeString(const QString &section, const QString &key, const QString &value)
{
    // A line break would end the entry early and turn the rest of the value into lines of its own; a name
    // that reads back otherwise would add a section or key at every write.
    if (hasLineBreak(value) || !holdsSectionName(section) || !holdsKeyName(key)) {
        // Once set, m_refused makes save fail for this object even if later writes succeed.
        m_refused = true;
        return false;
    }
    const QByteArray entry = entryLine(key, value);
    const auto at = m_index.constFind(folded(section));
    if (at == m_index.cend()) {
        Section added;
        added.name = section;
        added.lines = {headerLine(section), entry};
        added.end = 2;
        added.keys.insert(folded(key), 1);
        m_index.insert(folded(section), m_sections.size());
        m_sections.append(std::move(added));
        return true;
    }
    Section &found = m_sections[*at];
    const auto line = found.keys.constFind(folded(key));
    // An existing entry is replaced in place; otherwise the entry goes in at end, which moves only
    // trailing blank lines that keys never holds, so the other stored positions stay valid.
    if (line != found.keys.cend() && *line < found.end) {
        found.lines[*line] = entry;
    } else {
        found.lines.insert(found.end, entry);
        found.keys.insert(folded(key), found.end);
        ++found.end;
    }
    return true;
}

bool IniContents::writeInteger(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniContents::eraseSection(const QString &section)
{
    const auto at = m_index.constFind(folded(section));
    if (at == m_index.cend())
        return false;
    // The positions of later sections shift, so the index is rebuilt; a later section with the
    // same name then becomes the one found.
    m_sections.removeAt(*at);
    indexSections();
    return true;
}

bool IniContents::save(QString *reason) const
{
    if (m_refused) {
        if (reason)
            *reason = QStringLiteral("Wpis, którego nie można zapisać w pliku");
        return false;
    }
    Lines lines;
    for (const Section &section : m_sections)
        lines.append(section.lines);
    // The joined UTF-8 bytes are decoded back to text and encoded as a whole by
    // Cp1250::encodeSettings before ZapiszAtomowo writes them.
    return ZapiszAtomowo(m_path, Cp1250::encodeSettings(QString::fromUtf8(joinLines(lines))), reason);
}

IniFile::IniFile(const QString &path)
    : m_path(path)
{
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return IniContents(m_path).readString(section, key, defaultValue);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    return IniContents(m_path).readInteger(section, key, defaultValue);
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    IniContents contents(m_path);
    return contents.writeString(section, key, value) && contents.save();
}

bool IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

int IniFile::keyCount(const QString &section) const
{
    return IniContents(m_path).keyCount(section);
}

bool IniFile::sectionHasKeys(const QString &section) const
{
    return keyCount(section) > 0;
}

bool IniFile::eraseSection(const QString &section)
{
    IniContents contents(m_path);
    // A section that is not there counts as success, and the file is not rewritten.
    return !contents.eraseSection(section) || contents.save();
}
