/*
 * Answers the program's prompts from a queue of expected steps and checks each prompt against it.
 * The expect* methods append steps. Each override hands what was shown to take, which records the
 * text in shown and pops the first step only if its kind matches; otherwise the test fails. Each
 * prompt then runs whilePromptOpen before it returns, so work queued behind the prompt is handled
 * as it would be under a real modal box. The destructor reinstalls the previous Prompts and fails
 * the test if any steps are left over.
 */
#include "support/ScriptedPrompts.h"

#include "support/OpenPrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>

namespace {

const char *kindName(int kind)
{
    static const char *const names[] = {"message", "question", "dialog", "open picker", "save picker", "folder picker"};
    // Indexed by int(Kind), so the order must follow the Kind enum: Message, Question, Dialog,
    // OpenFile, SaveFile, Folder.
    return names[kind];
}

void failTest(const QString &text)
{
    QTest::qFail(qPrintable(text), __FILE__, __LINE__);
}

bool matches(const QString &expected, const QString &actual)
{
    // A trailing '*' makes the text a prefix: "Saved*" matches "Saved 3 books". Without it, the
    // texts must be equal.
    if (expected.endsWith(QLatin1Char('*')))
        return actual.startsWith(expected.chopped(1));
    return actual == expected;
}

}

ScriptedPrompts::ScriptedPrompts()
    : m_previous(&Prompts::current())
{
    Prompts::setCurrent(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    Prompts::setCurrent(m_previous);
    // Leftovers are reported only when the test has not already failed, so the first failure is
    // not buried under a second one.
    if (!m_script.isEmpty() && !QTest::currentTestFailed()) {
        failTest(QStringLiteral("%1 expected prompt(s) did not appear; the first: %2 \"%3\"")
                     .arg(m_script.size())
                     .arg(QLatin1String(kindName(int(m_script.first().kind))), m_script.first().text));
    }
}

ScriptedPrompts &ScriptedPrompts::expectMessage(const QString &text)
{
    m_script.append({Kind::Message, text, QMessageBox::Ok, {}});
    return *this;
}

ScriptedPrompts &ScriptedPrompts::expectQuestion(const QString &text, Answer answer)
{
    m_script.append({Kind::Question, text, answer, {}});
    return *this;
}

ScriptedPrompts &ScriptedPrompts::expectDialog(const QString &objectName, DialogAction action)
{
    m_script.append({Kind::Dialog, objectName, QMessageBox::NoButton, std::move(action)});
    return *this;
}

ScriptedPrompts &ScriptedPrompts::expectOpenFile(const QString &path)
{
    m_script.append({Kind::OpenFile, path, QMessageBox::NoButton, {}});
    return *this;
}

ScriptedPrompts &ScriptedPrompts::expectSaveFile(const QString &path)
{
    m_script.append({Kind::SaveFile, path, QMessageBox::NoButton, {}});
    return *this;
}

ScriptedPrompts &ScriptedPrompts::expectFolder(const QString &path)
{
    m_script.append({Kind::Folder, path, QMessageBox::NoButton, {}});
    return *this;
}

ScriptedPrompts::DialogAction ScriptedPrompts::click(const QString &buttonName)
{
    // The button name is captured by value because the action runs later. A missing button fails
    // the test and rejects the dialog, so it is not left open.
    return [buttonName](QDialog &dialog) {
        auto *button = dialog.findChild<QAbstractButton *>(buttonName);
        if (!button) {
            failTest(QStringLiteral("dialog %1 has no button %2").arg(dialog.objectName(), buttonName));
            dialog.reject();
            return;
        }
        button->click();
    };
}

bool ScriptedPrompts::take(Kind kind, const QString &shownText, Step &step)
{
    shown << shownText;
    if (m_script.isEmpty()) {
        failTest(QStringLiteral("unexpected %1: \"%2\"").arg(QLatin1String(kindName(int(kind))), shownText));
        return false;
    }
    // After a kind mismatch, the rest of the script is out of step with the program, so it is
    // dropped instead of being matched against the wrong prompts.
    if (m_script.first().kind != kind) {
        failTest(QStringLiteral("expected a %1, got a %2: \"%3\"")
                     .arg(QLatin1String(kindName(int(m_script.first().kind))),
                          QLatin1String(kindName(int(kind))), shownText));
        m_script.clear();
        return false;
    }
    step = m_script.takeFirst();
    return true;
}

void ScriptedPrompts::message(const QString &text)
{
    Step step;
    // The prompt stays open even when the text did not match, so event handling is the same as
    // with a real box.
    if (take(Kind::Message, text, step) && !matches(step.text, text))
        failTest(QStringLiteral("expected the message \"%1\", got \"%2\"").arg(step.text, text));
    TestSupport::whilePromptOpen();
}

Prompts::Answer ScriptedPrompts::question(const QString &title, const QString &text,
                                          QMessageBox::StandardButtons buttons)
{
    questionTitles << title;
    Step step;
    // Without a step, the question is answered Cancel.
    if (!take(Kind::Question, text, step))
        return QMessageBox::Cancel;
    if (!matches(step.text, text))
        failTest(QStringLiteral("expected the question \"%1\", got \"%2\"").arg(step.text, text));
    // The scripted answer must be one of the buttons the program offered; for example, answering
    // Yes to an Ok|Cancel box fails.
    if (!(buttons & step.answer))
        failTest(QStringLiteral("the question \"%1\" has no such button").arg(text));
    TestSupport::whilePromptOpen();
    return step.answer;
}

int ScriptedPrompts::exec(QDialog &dialog, const QString &text)
{
    Step step;
    // The step is matched by object name even when the program passes a text; the text only
    // decides what is recorded in shown.
    if (!take(Kind::Dialog, text.isEmpty() ? dialog.objectName() : text, step))
        return QDialog::Rejected;
    if (step.text != dialog.objectName()) {
        failTest(QStringLiteral("expected the dialog %1, got %2").arg(step.text, dialog.objectName()));
        return QDialog::Rejected;
    }
    // Clears any result from an earlier showing, so a dialog that the action only hides returns 0,
    // which is QDialog::Rejected.
    dialog.setResult(0);
    const QPointer<QWidget> active = QApplication::activeWindow();
    dialog.show();
    // The action works the open dialog from inside its event loop; the dialog may go away meanwhile.
    const QPointer<QDialog> open(&dialog);
    TestSupport::whilePromptOpen([&] {
        if (open && step.action)
            step.action(*open);
        // A dialog still visible after the action fails the test and is hidden, so it does not
        // linger into later steps.
        if (open && open->isVisible()) {
            failTest(QStringLiteral("the dialog %1 was left open").arg(open->objectName()));
            open->hide();
        }
    });
    // The dialog took the activation while it was open; once closed, the window that had it gets it back,
    // as the window manager gives it.
    if (active && active->isVisible() && QApplication::activeWindow() != active)
        QApplication::setActiveWindow(active);
    // A dialog deleted during the action counts as rejected, and dialog must not be touched after
    // that.
    if (!open)
        return QDialog::Rejected;
    return dialog.result();
}

QString ScriptedPrompts::openFileName(const FileChoice &choice)
{
    fileChoices << choice;
    Step step;
    const bool taken = take(Kind::OpenFile, choice.title, step);
    TestSupport::whilePromptOpen();
    // A step that was not taken gives an empty path, which the caller sees as a cancelled picker.
    return taken ? step.text : QString();
}

QString ScriptedPrompts::saveFileName(const FileChoice &choice)
{
    fileChoices << choice;
    Step step;
    const bool taken = take(Kind::SaveFile, choice.title, step);
    TestSupport::whilePromptOpen();
    return taken ? step.text : QString();
}

QString ScriptedPrompts::folderName(const QString &title, const QString &)
{
    Step step;
    const bool taken = take(Kind::Folder, title, step);
    TestSupport::whilePromptOpen();
    return taken ? step.text : QString();
}
