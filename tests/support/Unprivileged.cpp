#include "support/Unprivileged.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <algorithm>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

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

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Folders the user can reach; the child's test main makes its own configuration folder.
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
    environment.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(QStringLiteral("/tmp"));
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([uid, gid] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(126);
    });
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-nocrashhandler"), tag.isEmpty() ? function : function + QLatin1Char(':') + tag});
    const bool ended = child.waitForFinished(240000);
    output = QString::fromLocal8Bit(child.readAll());
    if (!ended || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return false;
    // Only the row run and passed counts: a skipped one ends well too, and would prove nothing.
    const QString row = QStringLiteral("::") + function + QLatin1Char('(') + tag + QLatin1Char(')');
    const QStringList lines = output.split(QLatin1Char('\n'));
    return std::any_of(lines.begin(), lines.end(), [&row](const QString &line) {
        return line.startsWith(QStringLiteral("PASS   : ")) && line.trimmed().endsWith(row);
    });
}
