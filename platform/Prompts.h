#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QString>

class QDialog;

// What a file picker is asked for.
struct FileChoice {
    QString title;
    QString filter;          // pairs of description and pattern joined by '|': "Shelvio|*.SV"
    QString defaultSuffix;   // added to a typed name that has none
    QString folder;          // where the picker starts; empty for its own choice
    bool executablesOnly = false;   // list only files that can be run (and folders to walk through)
};

// Sets a Qt file dialog up for the choice; the real pickers show it so prepared. A choice of programs lists
// folders and the files that may be run.
void prepareFileDialog(QFileDialog &dialog, const FileChoice &choice, QFileDialog::AcceptMode mode);

// Every message box, question, modal dialog of our own and file picker of the program goes through the
// current instance. The real one shows Qt dialogs; tests install a scripted one that answers in order.
class Prompts
{
public:
    using Answer = QMessageBox::StandardButton;

    virtual ~Prompts() = default;

    // A message with an OK button.
    virtual void message(const QString &text) = 0;
    // A question box with the given buttons; closing it answers Cancel.
    virtual Answer question(const QString &title, const QString &text, QMessageBox::StandardButtons buttons) = 0;
    // Shows one of the program's own dialogs modally and gives its result; text is what the dialog asks,
    // when it asks something.
    virtual int exec(QDialog &dialog, const QString &text = {}) = 0;
    // The chosen path, or an empty text when the picker was cancelled. The save picker asks before it
    // lets an existing file be chosen.
    virtual QString openFileName(const FileChoice &choice) = 0;
    virtual QString saveFileName(const FileChoice &choice) = 0;
    virtual QString folderName(const QString &title, const QString &startFolder) = 0;

    static Prompts &current();
    // Installs an instance (not owned); nullptr returns to the real one.
    static void setCurrent(Prompts *prompts);
};
