#pragma once

#include "platform/Shell.h"

#include <QStringList>

// Records what the program hands to the desktop instead of doing it; installs itself for its lifetime.
class RecordingShell : public Shell
{
public:
    RecordingShell() : m_previous(&Shell::current()) { Shell::setCurrent(this); }
    ~RecordingShell() override { Shell::setCurrent(m_previous); }
    RecordingShell(const RecordingShell &) = delete;
    RecordingShell &operator=(const RecordingShell &) = delete;

    bool open(const QString &fileOrAddress) override
    {
        opened << fileOrAddress;
        return true;
    }

    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        started << program;
        startedArguments << arguments;
        return true;
    }

    QStringList opened;
    QStringList started;
    QList<QStringList> startedArguments;

private:
    Shell *m_previous = nullptr;
};
