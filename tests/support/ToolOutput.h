#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace TestSupport {

// What a command-line tool (poppler's pdftotext, pdfinfo) writes on its standard output, read as UTF-8;
// empty when it cannot be started. Waits for it at most a minute.
QString toolOutput(const QString &program, const QStringList &arguments);

// One word of a PDF page and where it stands, in points from the page's top-left corner.
struct PrintedWord {
    int page = 0;
    QString text;
    QRectF box;
};

// Every word of the PDF with its page and box (pdftotext -bbox).
QList<PrintedWord> printedWords(const QString &path);

// The file (RTF) as LibreOffice Writer reads it, converted to a PDF in the folder: headless, with a user
// profile of its own in profileFolder (so no other LibreOffice running or converting disturbs it), killed
// after three minutes. Gives the PDF's path, or an empty text and the reason when there is no PDF.
QString convertedByLibreOffice(const QString &path, const QString &folder, const QString &profileFolder,
                               QString *error);

}
