#pragma once

#include "reports/document/ReportDocument.h"
#include "reports/document/ReportPages.h"

#include <QByteArray>
#include <QString>

// The report document as RTF: the styles' fonts and colours, paragraphs, tables with cells that hold
// paragraphs, pictures or nested tables, JPEG pictures and page breaks; a heading is kept with the paragraph,
// picture or table row below it (a table's heading rows with its first row), as the pages keep it. Text is
// Windows-1250 (\'hh); characters outside it are written as \uN, and \, {, } and control characters are
// escaped, so no text of the catalogue can become an RTF command.
namespace RtfWriter {

QByteArray toRtf(const ReportDocument &document, const ReportPageSetup &page = ReportPageSetup());

// One text of the report as RTF text, escaped as above. A word processor breaks its lines only where the
// printed report does, at blanks: the thousands of a number are joined by non-breaking blanks, hyphens are
// non-breaking, and a word joiner stands wherever else a word processor would break (after a slash, a dash,
// a question mark, between ideographs, ...), so a date, an amount or an ISBN stays whole.
QByteArray escape(const QString &text);

// A font's or a style's name: escaped as above, its characters as they are.
QByteArray escapeName(const QString &text);

// Writes the RTF to the path through a temporary file: a failed write leaves no file and no partial one.
// On failure gives false and the reason.
bool save(const ReportDocument &document, const QString &path, QString *error = nullptr,
          const ReportPageSetup &page = ReportPageSetup());

}
