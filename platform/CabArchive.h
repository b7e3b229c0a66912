#pragma once

#include <QString>
#include <QStringList>

// A cabinet (.cab) archive writer: every file added is stored under its own name, without folders, in one
// MSZIP-compressed folder of the archive.
class CabArchive
{
public:
    void clear() { m_files.clear(); }
    void addFile(const QString &path) { m_files << path; }
    const QStringList &files() const { return m_files; }

    // Writes the archive atomically; on failure gives false and, when asked, the reason.
    bool write(const QString &archivePath, QString *error = nullptr) const;

private:
    QStringList m_files;
};
