#pragma once

#include "platform/Prompts.h"

// The prompts of every test program while its test has scripted none (see ScriptedPrompts): a message,
// question, dialog or picker fails the running test at once, naming what it showed, stays open for a few
// turns of a nested event loop as the real one would, and is answered as if cancelled, so that no test waits
// on a window nobody will close. Installs itself for its lifetime.
class UnexpectedPrompts : public Prompts
{
public:
    UnexpectedPrompts();
    ~UnexpectedPrompts() override;
    UnexpectedPrompts(const UnexpectedPrompts &) = delete;
    UnexpectedPrompts &operator=(const UnexpectedPrompts &) = delete;

    void message(const QString &text) override;
    Answer question(const QString &title, const QString &text, QMessageBox::StandardButtons buttons) override;
    int exec(QDialog &dialog, const QString &text) override;
    QString openFileName(const FileChoice &choice) override;
    QString saveFileName(const FileChoice &choice) override;
    QString folderName(const QString &title, const QString &startFolder) override;

private:
    Prompts *m_previous = nullptr;
};
