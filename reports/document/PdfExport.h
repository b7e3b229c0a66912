#pragma once

#include "reports/document/ReportDocument.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

// The report as a PDF at 96 dots per inch: the page is A4 turned as the printer is, or wider for a wide list
// report; each page carries a line below the content and the footer texts.
namespace PdfExport {

// The PDF page in points for a report width in document pixels (0 for the reports without one) and the
// printer's orientation: A4 when it is wide enough, A4 landscape when that is, else 1191 points
// (or what the report needs) wide and 842 high.
QSize pageSizePoints(int reportWidth, bool printerLandscape);

// Called after each page with the pages done and the page count; false stops the export.
using Progress = std::function<bool(int done, int count)>;

// Writes the PDF through a temporary file: a failed or stopped export leaves no file. On failure gives
// false and the reason.
bool save(std::shared_ptr<const ReportDocument> document, int reportWidth, bool printerLandscape,
          const QString &path, QString *error = nullptr, const Progress &progress = nullptr);

}
