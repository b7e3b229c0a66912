#pragma once

#include <QString>

class OpisSekcji;
class TObiektQZ;

// The detail page of a book, built from a template that holds "<#TYTUL>", "<#ATRYBUTY>" and "<#ZDJECIA>".
// Every text taken from the record goes into the page HTML-escaped.
namespace OpisHTML {

// Title, volume, subtitle, author and year on one line, with bullet entities between them.
QString LiniaTytulu(const TObiektQZ &obiekt, OpisSekcji &opis);

// The first photo as a picture 150 pixels wide, a file by its file URL; "&nbsp;" without photos.
QString Zdjecie(const TObiektQZ &obiekt);

// The template with the three tags replaced: the title line, one table row per non-empty detail
// section of the catalogue, the picture.
QString ZlozStrone(const QString &szablon, const TObiektQZ &obiekt, OpisSekcji &opis);

// Writes the page in Windows-1250, each character that the code page lacks as a numeric character
// reference; false when it could not be written.
bool ZapiszStrone(const QString &strona, const QString &sciezka);

// A template file's text (Windows-1250), each line ended by CR LF; false when it cannot be read.
bool WczytajSzablon(const QString &sciezka, QString &tekst);

}
