#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TObiektyQZ;

// Links of photos and documents to their files: which are missing, and where a moved file went.

// A web or file-transfer address: begins with "http", "ftp" or "www", in these lower-case letters unless
// told otherwise.
bool CzyAdresSieciowy(const QString &sciezka, Qt::CaseSensitivity wielkosc = Qt::CaseSensitive);

// A path written on Windows: it begins with a drive letter ("C:"), or holds a '\\' without beginning
// with '/'.
bool CzySciezkaWindows(const QString &sciezka);

// The file name of a stored path: the text after its last '/', and in a Windows path after its last '\\'
// or its drive letter, so that paths written on Windows name their file here too. A ':' elsewhere is part
// of the name.
QString NazwaPlikuZeSciezki(const QString &sciezka);

// A link is present when it is a web address or an absolute path of a regular file.
bool CzyIstniejeLacze(const QString &sciezka);

// The new target of a link: the link itself when present or a web address in any letter case, else the
// first search folder that holds a regular file of the link's file name, else the link unchanged. A
// Windows path that no folder holds under its exact name finds a file whose name differs only in letter
// case.
QString ZnajdzWFolderach(const QString &sciezka, const QStringList &foldery);

// ZnajdzWFolderach over many links: each folder is listed at most once, when a name is first looked up
// without regard to case.
class SzukanieWFolderach
{
public:
    explicit SzukanieWFolderach(const QStringList &foldery);
    ~SzukanieWFolderach();
    QString znajdz(const QString &sciezka);

private:
    // The folder's file names by their case-folded form.
    const QHash<QString, QString> &nazwyFolderu(qsizetype i);

    const QStringList m_foldery;
    QList<std::optional<QHash<QString, QString>>> m_nazwy;
};

// The missing links of every record, in catalogue order, each record's photos before its documents;
// a path missing in several entries is listed once per entry.
QStringList BrakujaceLacza(const TObiektyQZ &katalog);

// Re-points every missing link to its file in the search folders; the count of links changed.
int NaprawLacza(TObiektyQZ &katalog, const QStringList &foldery);
