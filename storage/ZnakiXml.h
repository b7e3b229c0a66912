#pragma once

// The characters of the data file's text, checked as an XML parser that reads strictly checks them.
#include <QtGlobal>

namespace OdczytPliku {

// Whether the bytes, read from the start of markup content (or of a whole document), hold only what a
// well-formed XML text may: UTF-8 of the characters XML allows, references to such characters or to the
// five predefined entities and no others, and no '<' inside an attribute value. Comments, processing
// instructions, CDATA sections and a document type are checked for their characters only. Whether the
// markup itself is complete and nested right is the parser's to tell.
bool PoprawneZnakiXml(const char *dane, qsizetype dlugosc);

}
