#pragma once

#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Runs numbered tasks on several threads and hands their results to the calling thread in task order.
//   task(k) runs on a worker; take(k, result) runs on the calling thread, for k = 0, 1, ... in turn, and
//   false from it stops the run (no later task is started). Workers stay at most `ahead` tasks ahead of
//   the one taken last, which bounds the results held at once. While the calling thread waits, `waiting`
//   is called about every 50 ms. Returns false when take() stopped the run.
template <typename Result>
bool runInOrder(std::size_t count, int threads, std::size_t ahead, const std::function<Result(std::size_t)> &task,
                const std::function<bool(std::size_t, Result &)> &take, const std::function<void()> &waiting = {})
{
    if (count == 0)
        return true;
    std::vector<std::optional<Result>> results(count);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;       // the next task to start
    std::size_t taken = 0;      // tasks handed over so far
    bool stop = false;
    ahead = std::max<std::size_t>(ahead, 1);

    const auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stop || next >= count || next < taken + ahead; });
            if (stop || next >= count)
                return;
            const std::size_t k = next++;
            lock.unlock();
            Result result = task(k);
            lock.lock();
            results[k].emplace(std::move(result));
            changed.notify_all();
        }
    };
    const int workers = int(std::clamp<std::size_t>(std::size_t(std::max(threads, 1)), 1, count));
    std::vector<std::thread> pool;
    pool.reserve(std::size_t(workers));
    for (int i = 0; i < workers; ++i)
        pool.emplace_back(work);

    bool completed = true;
    for (std::size_t k = 0; k < count; ++k) {
        std::unique_lock lock(mutex);
        while (!changed.wait_for(lock, std::chrono::milliseconds(50), [&] { return results[k].has_value(); })) {
            if (waiting) {
                lock.unlock();
                waiting();
                lock.lock();
            }
        }
        Result result = std::move(*results[k]);
        results[k].reset();
        lock.unlock();
        const bool more = take(k, result);
        lock.lock();
        taken = k + 1;
        if (!more)
            stop = true;
        changed.notify_all();
        if (!more) {
            completed = false;
            break;
        }
    }
    {
        const std::lock_guard lock(mutex);
        stop = true;
    }
    changed.notify_all();
    for (std::thread &thread : pool)
        thread.join();
    return completed;
}

// One thread per core.
inline int threadsForAllCores()
{
    return std::max(QThread::idealThreadCount(), 1);
}
