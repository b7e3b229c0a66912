#include "platform/IniFile.h"

#include "platform/Codec.h"
#include "platform/ZapisPliku.h"

#include <QFile>
#include <QList>

namespace {

using Lines = QList<QByteArray>;

Lines readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Lines lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// The name of a section header line, or a null text when the line is not one.
QString sectionName(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('['))
        return {};
    const qsizetype end = trimmed.indexOf(']');
    const QByteArray name = end < 0 ? trimmed.mid(1) : trimmed.mid(1, end - 1);
    QString text = Cp1250::decode(name.trimmed());
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

bool isKeyLine(const QByteArray &line, const QString &key)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return false;
    return Cp1250::decode(line.left(equals).trimmed()).compare(key, Qt::CaseInsensitive) == 0;
}

// Where a section's lines lie: the header line and the line after its last entry.
struct SectionSpan {
    qsizetype header = -1;
    qsizetype end = -1;
};

SectionSpan findSection(const Lines &lines, const QString &section)
{
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = sectionName(lines[i]);
        if (name.isNull())
            continue;
        if (span.header >= 0)
            break;
        if (name.compare(section, Qt::CaseInsensitive) == 0)
            span.header = i;
    }
    if (span.header < 0)
        return span;
    span.end = span.header + 1;
    for (qsizetype i = span.header + 1; i < lines.size() && sectionName(lines[i]).isNull(); ++i) {
        if (!lines[i].trimmed().isEmpty())
            span.end = i + 1;
    }
    return span;
}

qsizetype findKey(const Lines &lines, const SectionSpan &span, const QString &key)
{
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        if (isKeyLine(lines[i], key))
            return i;
    }
    return -1;
}

bool writeLines(const QString &path, const Lines &lines)
{
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + "\r\n";
    return ZapiszAtomowo(path, text, nullptr);
}

QString unquoted(const QString &value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

}

IniFile::IniFile(const QString &path)
    : m_path(path)
{
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Lines lines = readLines(m_path);
    const SectionSpan span = findSection(lines, section);
    if (span.header < 0)
        return defaultValue;
    const qsizetype at = findKey(lines, span, key);
    if (at < 0)
        return defaultValue;
    const QByteArray &line = lines[at];
    return unquoted(Cp1250::decode(line.mid(line.indexOf('=') + 1)).trimmed());
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    QString text = readString(section, key);
    int base = 10;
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

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // A line break would end the entry early and turn the rest of the value into lines of its own.
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')))
        return false;
    Lines lines = readLines(m_path);
    const QByteArray entry = Cp1250::encode(key) + '=' + Cp1250::encode(value);
    const SectionSpan span = findSection(lines, section);
    if (span.header < 0) {
        lines << '[' + Cp1250::encode(section) + ']' << entry;
    } else {
        const qsizetype at = findKey(lines, span, key);
        if (at >= 0)
            lines[at] = entry;
        else
            lines.insert(span.end, entry);
    }
    return writeLines(m_path, lines);
}

bool IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

int IniFile::keyCount(const QString &section) const
{
    const Lines lines = readLines(m_path);
    const SectionSpan span = findSection(lines, section);
    int count = 0;
    for (qsizetype i = span.header + 1; span.header >= 0 && i < span.end; ++i) {
        if (lines[i].contains('=') && !lines[i].trimmed().startsWith(';'))
            ++count;
    }
    return count;
}

bool IniFile::sectionHasKeys(const QString &section) const
{
    return keyCount(section) > 0;
}

bool IniFile::eraseSection(const QString &section)
{
    Lines lines = readLines(m_path);
    const SectionSpan span = findSection(lines, section);
    if (span.header < 0)
        return true;
    // The blank lines up to the next section go with it.
    qsizetype end = span.end;
    while (end < lines.size() && sectionName(lines[end]).isNull())
        ++end;
    lines.remove(span.header, end - span.header);
    return writeLines(m_path, lines);
}
