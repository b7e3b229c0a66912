/*
 * Runs work on a worker thread while the caller calls waiting after each wait of up to 20 ms for
 * the done flag; a caught exception is rethrown after the join.
 */
#include "platform/WorkAside.h"

#include "platform/WorkerThreads.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

void runWhileWaiting(const std::function<void()> &work, const std::function<void()> &waiting)
{
    if (!waiting) {
        work();
        return;
    }
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::exception_ptr failure;
    std::thread worker = startWorker([&] {
        try {
            work();
        } catch (...) {
            // Caught here because an exception leaving a thread's function ends the program.
            failure = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        done = true;
        ended.notify_all();
    });
    for (;;) {
        {
            std::unique_lock lock(mutex);
            if (ended.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; }))
                break;
        }
        waiting();
    }
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}
