#include "support/UnexpectedPrompts.h"

#include "support/OpenPrompt.h"

#include <QDialog>
#include <QTest>

namespace {

void unexpected(const char *kind, const QString &text)
{
    const QString opis = QStringLiteral("unexpected %1: \"%2\"").arg(QLatin1String(kind), text);
    // Outside a test function there is no test to fail: the program stops with the text instead.
    if (!QTest::currentTestFunction())
        qFatal("%s", qPrintable(opis));
    QTest::qFail(qPrintable(opis), __FILE__, __LINE__);
    // Open for a moment, as the real box would be, before it is answered.
    TestSupport::whilePromptOpen();
}

}

UnexpectedPrompts::UnexpectedPrompts() : m_previous(&Prompts::current())
{
    Prompts::setCurrent(this);
}

UnexpectedPrompts::~UnexpectedPrompts()
{
    Prompts::setCurrent(m_previous);
}

void UnexpectedPrompts::message(const QString &text)
{
    unexpected("message", text);
}

Prompts::Answer UnexpectedPrompts::question(const QString &, const QString &text, QMessageBox::StandardButtons)
{
    unexpected("question", text);
    return QMessageBox::Cancel;
}

int UnexpectedPrompts::exec(QDialog &dialog, const QString &text)
{
    unexpected("dialog", text.isEmpty() ? dialog.objectName() : text);
    return QDialog::Rejected;
}

QString UnexpectedPrompts::openFileName(const FileChoice &choice)
{
    unexpected("open picker", choice.title);
    return {};
}

QString UnexpectedPrompts::saveFileName(const FileChoice &choice)
{
    unexpected("save picker", choice.title);
    return {};
}

QString UnexpectedPrompts::folderName(const QString &title, const QString &)
{
    unexpected("folder picker", title);
    return {};
}
