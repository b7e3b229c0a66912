#include "bench/ThreadPinger.h"

#include <QMetaObject>

#include <algorithm>

ThreadPinger::ThreadPinger(QObject *receiver, std::chrono::milliseconds interval)
    : m_receiver(receiver), m_interval(interval)
{
}

ThreadPinger::~ThreadPinger()
{
    stop();
}

void ThreadPinger::start()
{
    stop();
    m_shared = std::make_shared<Shared>();
    m_longest = 0;
    m_thread = std::thread([this] { run(); });
}

double ThreadPinger::stop()
{
    if (m_thread.joinable()) {
        {
            const std::lock_guard lock(m_shared->mutex);
            m_shared->stopping = true;
        }
        m_shared->changed.notify_all();
        m_thread.join();
    }
    return m_longest;
}

void ThreadPinger::run()
{
    using Clock = std::chrono::steady_clock;
    const std::shared_ptr<Shared> shared = m_shared;
    for (long long ping = 1;; ++ping) {
        const Clock::time_point sent = Clock::now();
        // The call holds the shared state, not the pinger: it may be delivered after the pinger is gone.
        QMetaObject::invokeMethod(
            m_receiver,
            [shared, ping] {
                {
                    const std::lock_guard lock(shared->mutex);
                    shared->answered = std::max(shared->answered, ping);
                }
                shared->changed.notify_all();
            },
            Qt::QueuedConnection);
        std::unique_lock lock(shared->mutex);
        shared->changed.wait(lock, [&] { return shared->stopping || shared->answered >= ping; });
        const double waited = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
        m_longest = std::max(m_longest, waited);
        if (shared->stopping)
            return;
        shared->changed.wait_for(lock, m_interval, [&] { return shared->stopping; });
        if (shared->stopping)
            return;
    }
}
