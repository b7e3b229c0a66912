#include "platform/HeapRelease.h"

#include "platform/WorkerThreads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

namespace {

// A thread that runs the releases in turn and trims the heap whenever it has run out of them; it ends when
// nothing is left, so that no idle thread stays behind (a process that forks, to start a program, forks
// with fewer threads).
class Releaser
{
public:
    ~Releaser()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_running; });
        std::thread last = std::move(m_thread);
        lock.unlock();
        if (last.joinable())
            last.join();
    }

    void add(std::function<void()> release)
    {
        std::unique_lock lock(m_mutex);
        m_waiting.push_back(std::move(release));
        if (m_running)
            return;
        m_running = true;
        std::thread ended = std::move(m_thread);
        lock.unlock();
        if (ended.joinable())
            ended.join();   // it has left its loop: nothing waits for it
        lock.lock();
        m_thread = startWorker([this] { run(); });
    }

    void waitUntilDone()
    {
        // Releases may hand over more (pages that held a document): wait until none is left.
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_running && m_waiting.empty(); });
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_waiting.empty()) {
            std::function<void()> release = std::move(m_waiting.front());
            m_waiting.pop_front();
            lock.unlock();
            release();
            release = nullptr;
            lock.lock();
            if (m_waiting.empty()) {
                lock.unlock();
                releaseFreedMemory();
                lock.lock();
            }
            m_changed.notify_all();
        }
        m_running = false;
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_waiting;
    bool m_running = false;
    std::thread m_thread;
};

Releaser &releaser()
{
    static Releaser instance;
    return instance;
}

}

void releaseInBackground(std::function<void()> release)
{
    releaser().add(std::move(release));
}

void waitForBackgroundRelease()
{
    releaser().waitUntilDone();
}
