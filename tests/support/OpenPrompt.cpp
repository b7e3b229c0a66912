#include "support/OpenPrompt.h"

#include <QEventLoop>
#include <QTimer>

namespace TestSupport {

namespace {

// Enough for a queued call that queues another, and for a deferred delete posted meanwhile.
constexpr int turnsBeforeAnswer = 3;

}

void whilePromptOpen(const std::function<void()> &answer)
{
    QEventLoop loop;
    QTimer turn;
    turn.setInterval(0);
    int turns = 0;
    QObject::connect(&turn, &QTimer::timeout, &loop, [&] {
        if (++turns < turnsBeforeAnswer)
            return;
        turn.stop();
        if (answer)
            answer();
        loop.quit();
    });
    turn.start();
    loop.exec(QEventLoop::DialogExec);
}

}
