#include "support/Unprivileged.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int childTimeoutMs = 240000;

// Reads the child's output until it closes it or the time is up; false when the time was up.
bool readUntilClosed(int fd, QByteArray &output)
{
    QDeadlineTimer deadline(childTimeoutMs);
    char buffer[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        if (ready == 0)
            return false;
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return true;
        output.append(buffer, n);
    }
}

}

bool TestSupport::passesUnprivileged(QString &output)
{
    const struct passwd *nobody = ::getpwnam("nobody");
    if (!nobody) {
        output = QStringLiteral("no user nobody");
        return false;
    }
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString tag = QString::fromLocal8Bit(QTest::currentDataTag());

    // Everything the child needs is made before the fork: between fork and exec only plain system calls run.
    // (A plain fork, not QProcess: the thread sanitizer cannot follow the clone QProcess starts with.)
    const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
    const QByteArray row = (tag.isEmpty() ? function : function + QLatin1Char(':') + tag).toLocal8Bit();
    const QByteArray noCrashHandler("-nocrashhandler");
    std::vector<char *> arguments{const_cast<char *>(program.constData()),
                                  const_cast<char *>(noCrashHandler.constData()), const_cast<char *>(row.constData()),
                                  nullptr};
    // Folders the user can reach; the child's test main makes its own configuration folder.
    QList<QByteArray> environment;
    for (char **e = environ; *e; ++e) {
        const QByteArray entry(*e);
        if (!entry.startsWith("HOME=") && !entry.startsWith("TMPDIR=") && !entry.startsWith("XDG_RUNTIME_DIR="))
            environment << entry;
    }
    environment << "HOME=/tmp" << "TMPDIR=/tmp";
    std::vector<char *> environmentPointers;
    for (const QByteArray &entry : environment)
        environmentPointers.push_back(const_cast<char *>(entry.constData()));
    environmentPointers.push_back(nullptr);

    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        output = QStringLiteral("no pipe");
        return false;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::dup2(pipeEnds[1], STDOUT_FILENO) < 0 || ::dup2(pipeEnds[1], STDERR_FILENO) < 0 || ::chdir("/tmp") != 0
            || ::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(126);
        ::execve(program.constData(), arguments.data(), environmentPointers.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    if (pid < 0) {
        ::close(pipeEnds[0]);
        output = QStringLiteral("no child");
        return false;
    }
    QByteArray bytes;
    const bool ended = readUntilClosed(pipeEnds[0], bytes);
    ::close(pipeEnds[0]);
    if (!ended)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    output = QString::fromLocal8Bit(bytes);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    // Only the row run and passed counts: a skipped one ends well too, and would prove nothing.
    const QString passed = QStringLiteral("::") + function + QLatin1Char('(') + tag + QLatin1Char(')');
    const QStringList lines = output.split(QLatin1Char('\n'));
    return std::any_of(lines.begin(), lines.end(), [&passed](const QString &line) {
        return line.startsWith(QStringLiteral("PASS   : ")) && line.trimmed().endsWith(passed);
    });
}
