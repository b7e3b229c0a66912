/*
 * Implements the desktop-backed Shell and the process-wide switch to an installed instance, which
 * current() returns while one is set.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

QUrl urlFor(const QString &fileOrAddress)
{
    const QUrl url(fileOrAddress, QUrl::StrictMode);
    // A scheme of one letter is a drive, not a web address.
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    // Anything else, including "C:\x" whose scheme QUrl reads as "c", is a file path; QFileInfo
    // makes a relative one absolute against the working folder.
    return QUrl::fromLocalFile(QFileInfo(fileOrAddress).absoluteFilePath());
}

class DesktopShell : public Shell
{
public:
    bool open(const QString &fileOrAddress) override
    {
        if (fileOrAddress.trimmed().isEmpty())
            return false;
        return QDesktopServices::openUrl(urlFor(fileOrAddress));
    }

    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        if (program.trimmed().isEmpty())
            return false;
        return QProcess::startDetached(program, arguments);
    }
};

DesktopShell realShell;
Shell *currentShell = nullptr;

}

Shell &Shell::current()
{
    return currentShell ? *currentShell : realShell;
}

void Shell::setCurrent(Shell *shell)
{
    currentShell = shell;
}
