#pragma once

// The data file's text checked as an XML parser that reads strictly checks it.
#include <QtGlobal>

namespace OdczytPliku {

// What the bytes are: a whole document, or the content of an element (a run of its children).
enum class CzescXml { Dokument, Zawartosc };

// Whether the bytes are well-formed XML 1.0, read as UTF-8 whatever a declaration names: characters XML allows
// in the shortest form, references to such characters or to the five predefined entities only, names of name
// characters, unique attributes, tags nested right, comments without "--", no "]]>" in text and, for a
// document, one root element with only comments, instructions and white space around it. A document type is
// refused: its declarations could change the values, and the data file has none.
bool PoprawnyXml(const char *dane, qsizetype dlugosc, CzescXml czesc);

// Whether the character may stand in a name, first or further on.
bool ZnakNazwy(char32_t c, bool pierwszy);

}
