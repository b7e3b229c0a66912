#pragma once

#include <QString>
#include <QStringList>

class TObiektyQZ;

// Links of photos and documents to their files: which are missing, and where a moved file went.

// A web or file-transfer address: begins with "http", "ftp" or "www", in these lower-case letters unless
// told otherwise.
bool CzyAdresSieciowy(const QString &sciezka, Qt::CaseSensitivity wielkosc = Qt::CaseSensitive);

// The file name of a stored path: the text after its last "\", "/" or ":", so that paths written on
// Windows name their file here too.
QString NazwaPlikuZeSciezki(const QString &sciezka);

// A link is present when it is a web address or an absolute path of a regular file.
bool CzyIstniejeLacze(const QString &sciezka);

// The new target of a link: the link itself when present or a web address in any letter case, else the
// first search folder that holds a regular file of the link's file name, else the link unchanged.
QString ZnajdzWFolderach(const QString &sciezka, const QStringList &foldery);

// The missing links of every record, in catalogue order, each record's photos before its documents;
// a path missing in several entries is listed once per entry.
QStringList BrakujaceLacza(const TObiektyQZ &katalog);

// Re-points every missing link to its file in the search folders; the count of links changed.
int NaprawLacza(TObiektyQZ &katalog, const QStringList &foldery);
