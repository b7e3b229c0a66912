#pragma once

#include "platform/Prompts.h"

#include <QList>
#include <QStringList>

#include <functional>

class QDialog;

// Answers the program's prompts from a queue set up by the test, and records every text shown. A prompt
// the test did not expect, or one of another kind or text, fails the test; so do answers left unused.
// Each prompt stays "open" for a few turns of a nested event loop before it is answered, as a real modal box
// does (see TestSupport::whilePromptOpen). Installs itself for its lifetime.
class ScriptedPrompts : public Prompts
{
public:
    using DialogAction = std::function<void(QDialog &)>;

    ScriptedPrompts();
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts &) = delete;
    ScriptedPrompts &operator=(const ScriptedPrompts &) = delete;

    // A text ending in '*' stands for every text that begins with what comes before it.
    ScriptedPrompts &expectMessage(const QString &text);
    ScriptedPrompts &expectQuestion(const QString &text, Answer answer);
    // The dialog with that object name is shown (not modally) and handed to the action inside the dialog's
    // nested event loop; the action should end it, e.g. with click(); the result it ended with is returned.
    ScriptedPrompts &expectDialog(const QString &objectName, DialogAction action);
    // An empty path cancels the picker.
    ScriptedPrompts &expectOpenFile(const QString &path);
    ScriptedPrompts &expectSaveFile(const QString &path);
    ScriptedPrompts &expectFolder(const QString &path);

    // An action that clicks the dialog's button of that object name.
    static DialogAction click(const QString &buttonName);

    // Leaves the answers not yet used without failing the test.
    void forgetPending() { m_script.clear(); }
    qsizetype pending() const { return m_script.size(); }

    // Every text shown, in order: messages, questions, dialog texts (or names), picker titles.
    QStringList shown;
    // Titles of the question boxes, in order.
    QStringList questionTitles;
    // What the file pickers were asked, in order.
    QList<FileChoice> fileChoices;

    void message(const QString &text) override;
    Answer question(const QString &title, const QString &text, QMessageBox::StandardButtons buttons) override;
    int exec(QDialog &dialog, const QString &text) override;
    QString openFileName(const FileChoice &choice) override;
    QString saveFileName(const FileChoice &choice) override;
    QString folderName(const QString &title, const QString &startFolder) override;

private:
    enum class Kind { Message, Question, Dialog, OpenFile, SaveFile, Folder };
    struct Step {
        Kind kind;
        QString text;   // message or question text, dialog name, chosen path
        Answer answer = QMessageBox::NoButton;
        DialogAction action;
    };

    // The next step when it is of that kind; fails the test and gives none otherwise.
    bool take(Kind kind, const QString &shownText, Step &step);

    QList<Step> m_script;
    Prompts *m_previous = nullptr;
};
