#pragma once

#include "platform/Prompts.h"

#include <QStringList>

// The prompts of a benchmark that drives the program's own windows: messages are kept, questions answered
// Yes, the file pickers give the paths set here, and a modal dialog is not waited for. The print preview is
// shown, its pages in view painted, and closed again, as a user who looks at the first page and closes it.
class BenchPrompts : public Prompts
{
public:
    void message(const QString &text) override { m_messages << text; }
    Answer question(const QString &, const QString &, QMessageBox::StandardButtons) override { return QMessageBox::Yes; }
    int exec(QDialog &dialog, const QString &text = {}) override;
    QString openFileName(const FileChoice &) override { return OpenPath; }
    QString saveFileName(const FileChoice &) override { return SavePath; }
    QString folderName(const QString &, const QString &) override { return {}; }

    QString OpenPath;
    QString SavePath;

    const QStringList &messages() const { return m_messages; }
    int previewsShown() const { return m_previews; }
    int lastPageCount() const { return m_lastPages; }
    // Resident memory while the last preview was shown, in MB.
    double residentWhileShown() const { return m_residentWhileShown; }

private:
    QStringList m_messages;
    int m_previews = 0;
    int m_lastPages = 0;
    double m_residentWhileShown = 0;
};
