#include "platform/HeapRelease.h"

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

// One thread that runs the releases in turn and trims the heap whenever it has run out of them.
class Releaser
{
public:
    ~Releaser()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void add(std::function<void()> release)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_waiting.push_back(std::move(release));
            ++m_added;
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
        }
        m_changed.notify_all();
    }

    void waitUntilDone()
    {
        std::unique_lock lock(m_mutex);
        const unsigned long long added = m_added;
        m_changed.wait(lock, [&] { return m_done >= added; });
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            if (m_waiting.empty())
                return;
            std::function<void()> release = std::move(m_waiting.front());
            m_waiting.pop_front();
            const bool last = m_waiting.empty();
            lock.unlock();
            release();
            release = nullptr;
            if (last)
                releaseFreedMemory();
            lock.lock();
            ++m_done;
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_waiting;
    unsigned long long m_added = 0;
    unsigned long long m_done = 0;
    bool m_stopping = false;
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
