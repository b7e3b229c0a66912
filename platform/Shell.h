#pragma once

#include <QString>
#include <QStringList>

// Hands files, web addresses and programs to the desktop, never through a shell command line. Tests install
// an instance that records the calls.
class Shell
{
public:
    virtual ~Shell() = default;

    // Opens a file with its associated application, or a web address (a text with a scheme such as
    // "https:") in the browser. False when the desktop refused it.
    virtual bool open(const QString &fileOrAddress) = 0;
    // Starts a program with the arguments (each passed as it is, never through a command line), detached
    // from this one.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;

    static Shell &current();
    // Installs an instance (not owned); nullptr returns to the real one.
    static void setCurrent(Shell *shell);
};
