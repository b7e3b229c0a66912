/*
 * Runs external programs for tests and reads back what they produce. toolOutput starts a program
 * and returns its standard output. printedWords parses pdftotext's bounding-box listing into words
 * with their pages and boxes. convertedByLibreOffice converts a document to PDF with soffice and
 * reports the reason when no PDF appears.
 */
#include "support/ToolOutput.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace TestSupport {

QString toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<PrintedWord> printedWords(const QString &path)
{
    const QString html = toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PrintedWord> words;
    int number = 0;
    // Works line by line: each <page> line advances the page number, starting from 1, and each
    // <word> line becomes one entry on the current page; other lines are skipped.
    for (const QString &line : html.split(u'\n')) {
        if (page.match(line).hasMatch()) {
            ++number;
            continue;
        }
        const auto m = word.match(line);
        if (!m.hasMatch())
            continue;
        QString text = m.captured(5);
        // Undoes the XML escapes in the word text; for example, "R&amp;D" becomes "R&D".
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        // The box is built from its two corners: xMin/yMin is the top-left and xMax/yMax the
        // bottom-right.
        words.push_back({number, text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                              QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

QString convertedByLibreOffice(const QString &path, const QString &folder, const QString &profileFolder,
                               QString *error)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) {
        *error = QStringLiteral("soffice is missing (scripts/setup installs libreoffice-writer-nogui)");
        return QString();
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The profile folder is passed as a file URL for -env:UserInstallation. Output channels are
    // merged so the failure text below includes both.
    process.start(office, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profileFolder).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
                           QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), folder,
                           path});
    if (!process.waitForFinished(180000)) {
        process.kill();
        process.waitForFinished();
        *error = QStringLiteral("LibreOffice did not finish: ") + process.errorString();
        return QString();
    }
    // The output is named after the input's complete base name: "a.b.rtf" converted into folder f
    // becomes "f/a.b.pdf".
    const QString pdf = folder + QLatin1Char('/') + QFileInfo(path).completeBaseName() + QStringLiteral(".pdf");
    if (!QFileInfo::exists(pdf)) {
        *error = QStringLiteral("LibreOffice wrote no PDF: ") + QString::fromUtf8(process.readAll());
        return QString();
    }
    return pdf;
}

}
