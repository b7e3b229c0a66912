/*
 * Implements the real Prompts with Qt message boxes and file dialogs, and keeps a pointer that
 * tests may set to reroute every prompt. Both file pickers build their dialog through
 * prepareFileDialog, so the filter parsing and the programs-only proxy apply to each.
 */
#include "platform/Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace {

// When no window is active, the result is null and dialogs open without an owner.
QWidget *ownerWindow()
{
    return QApplication::activeWindow();
}

// "Shelvio|*.SV|Obrazy|*.jpg;*.png" -> "Shelvio (*.SV)", "Obrazy (*.jpg *.png)"
QStringList nameFilters(const QString &filter)
{
    // Parts come in pairs. A trailing description with no pattern is dropped, and an empty filter
    // gives no name filters at all.
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return result;
}

// Folders, and the files that may be run. Permission flags in the dialog's QDir filter cannot say this:
// its model hides every entry that has a permission the filter leaves out, so Executable alone hides all
// readable entries.
class ProgramsAndFolders : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        // Under any other source model, no row is hidden.
        if (!files)
            return true;
        const QFileInfo entry = files->fileInfo(files->index(row, 0, parent));
        // Folders are kept so the user can walk into them. Only regular files with the executable
        // permission are listed.
        return entry.isDir() || (entry.isFile() && entry.isExecutable());
    }
};

// Returns the first selected path, or an empty text on cancel or when nothing is selected.
QString pickFile(const FileChoice &choice, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(ownerWindow());
    prepareFileDialog(dialog, choice, mode);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}

void prepareFileDialog(QFileDialog &dialog, const FileChoice &choice, QFileDialog::AcceptMode mode)
{
    dialog.setWindowTitle(choice.title);
    if (!choice.folder.isEmpty())
        dialog.setDirectory(choice.folder);
    dialog.setAcceptMode(mode);
    // Opening needs a file that exists; saving takes any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters(choice.filter));
    dialog.setDefaultSuffix(choice.defaultSuffix);
    // The proxy model is used only by Qt's own dialog, so the native dialog is turned off first.
    if (choice.executablesOnly) {
        // Linux marks programs by their permission, not by a name pattern; only Qt's own dialog filters so.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // The dialog is the proxy's parent, so the proxy goes away with the dialog.
        dialog.setProxyModel(new ProgramsAndFolders(&dialog));
    }
}

namespace {

class QtPrompts : public Prompts
{
public:
    void message(const QString &text) override
    {
        // The box takes the application's name as its title, since message() takes no title.
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, ownerWindow());
        box.exec();
    }

    Answer question(const QString &title, const QString &text, QMessageBox::StandardButtons buttons) override
    {
        QMessageBox box(QMessageBox::Question, title, text, buttons, ownerWindow());
        const int answer = box.exec();
        // A NoButton result becomes Cancel, so a closed box answers Cancel.
        return answer == QMessageBox::NoButton ? QMessageBox::Cancel : Answer(answer);
    }

    // The text is ignored here; the dialog is shown as it is.
    int exec(QDialog &dialog, const QString &) override { return dialog.exec(); }

    QString openFileName(const FileChoice &choice) override { return pickFile(choice, QFileDialog::AcceptOpen); }

    QString saveFileName(const FileChoice &choice) override { return pickFile(choice, QFileDialog::AcceptSave); }

    // Qt returns an empty text when this picker is cancelled, which matches the contract of the
    // other pickers.
    QString folderName(const QString &title, const QString &startFolder) override
    {
        return QFileDialog::getExistingDirectory(ownerWindow(), title, startFolder);
    }
};

// The default instance lives for the whole program.
QtPrompts realPrompts;
// Null means no override is installed.
Prompts *currentPrompts = nullptr;

}

Prompts &Prompts::current()
{
    return currentPrompts ? *currentPrompts : realPrompts;
}

void Prompts::setCurrent(Prompts *prompts)
{
    // The pointer is only stored, so the caller must keep the instance alive until it resets this
    // to nullptr.
    currentPrompts = prompts;
}
