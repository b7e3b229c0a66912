/*
 * Runs one pinging thread for the object's lifetime. While pinging is on, the thread posts a call
 * to the receiver's thread, waits until that call runs, and keeps the longest wait. The
 * constructor starts the thread, start() resets the maximum and turns pinging on, stop() turns it
 * off and waits for the thread to acknowledge, and the destructor ends and joins it. All state
 * sits under one mutex and condition variable in a shared object that the posted calls also hold.
 */
#include "bench/ThreadPinger.h"

#include <QMetaObject>

#include <algorithm>

ThreadPinger::ThreadPinger(QObject *receiver, std::chrono::milliseconds interval)
    : m_receiver(receiver), m_interval(interval), m_shared(std::make_shared<Shared>())
{
    m_thread = std::thread([this] { run(); });
}

ThreadPinger::~ThreadPinger()
{
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->ending = true;
        m_shared->pinging = false;
    }
    m_shared->changed.notify_all();
    m_thread.join();
}

void ThreadPinger::start()
{
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->longest = 0;
        m_shared->pinging = true;
    }
    m_shared->changed.notify_all();
}

double ThreadPinger::stop()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->pinging = false;
    // Each stop gets a number. Waiting until the thread has acknowledged it means the wait in
    // progress has already been added to longest.
    const long long stop = ++m_shared->stops;
    m_shared->changed.notify_all();
    // the pinging thread counts the wait it is in, up to now
    m_shared->changed.wait(lock, [&] { return m_shared->stopped >= stop; });
    return m_shared->longest;
}

void ThreadPinger::run()
{
    using Clock = std::chrono::steady_clock;
    const std::shared_ptr<Shared> shared = m_shared;
    long long ping = 0;
    std::unique_lock lock(shared->mutex);
    for (;;) {
        // Wakes to end, to ping, or to acknowledge a stop it has not yet counted.
        shared->changed.wait(lock, [&] { return shared->ending || shared->pinging || shared->stopped < shared->stops; });
        if (!shared->pinging) {
            shared->stopped = shared->stops;
            shared->changed.notify_all();
            if (shared->ending)
                return;
            continue;
        }
        // Ping numbers only grow, so keeping the largest number answered makes answered >= sent
        // true only once this ping or a later one has run.
        const long long sent = ++ping;
        const Clock::time_point at = Clock::now();
        lock.unlock();
        // The call holds the shared state, not the pinger: it may be delivered after the pinger is gone.
        QMetaObject::invokeMethod(
            m_receiver,
            [shared, sent] {
                {
                    const std::lock_guard answer(shared->mutex);
                    shared->answered = std::max(shared->answered, sent);
                }
                shared->changed.notify_all();
            },
            Qt::QueuedConnection);
        lock.lock();
        // Ends on the answer or on a stop. Either way the elapsed time is counted, so an
        // unanswered ping counts up to the stop.
        shared->changed.wait(lock, [&] { return !shared->pinging || shared->answered >= sent; });
        shared->longest = std::max(shared->longest, std::chrono::duration<double, std::milli>(Clock::now() - at).count());
        if (shared->pinging)
            shared->changed.wait_for(lock, m_interval, [&] { return !shared->pinging; });
    }
}
