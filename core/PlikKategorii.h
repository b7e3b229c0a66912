#pragma once

#include <QString>
#include <QStringList>

// The category dictionary file "kategorie.txt": one line per row, "name=value", Windows-1250, CR LF.
// The name is the text before the first "="; a line without "=" is a row with an empty name.
namespace PlikKategorii {

constexpr auto NazwaPliku = "kategorie.txt";

// The category of a line.
QString Nazwa(const QString &linia);

// The message that refuses a category name the line form cannot hold ("=", a line break), or an empty text
// when the name can be stored and read back as it is.
QString BladNazwy(const QString &nazwa);

// Where the dictionary is read from: the per-user copy when there is one, else the program folder's file.
// folderProgramu ends with a slash, folderUstawien does not.
QString SciezkaOdczytu(const QString &folderProgramu, const QString &folderUstawien);

// The lines of the file; none when it is missing or unreadable.
QStringList Wczytaj(const QString &sciezka);

// Writes the lines atomically where the next start reads them: beside the per-user copy when there is
// one, else into the program folder, and into the per-user folder when the program folder cannot be
// written. The path written, or an empty text when no write succeeded.
QString Zapisz(const QStringList &linie, const QString &folderProgramu, const QString &folderUstawien);

}
