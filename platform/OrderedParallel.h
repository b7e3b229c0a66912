#pragma once

#include "platform/WorkerThreads.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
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
        pool.push_back(startWorker(work));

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

// Calls part(k) for k = 0 .. parts-1, each on a thread of its own, and waits for them all.
template <typename Part>
void runParts(int parts, const Part &part)
{
    std::vector<std::thread> pool;
    pool.reserve(std::size_t(std::max(parts - 1, 0)));
    for (int k = 1; k < parts; ++k)
        pool.push_back(startWorker([&part, k] { part(k); }));
    if (parts > 0)
        part(0);
    for (std::thread &thread : pool)
        thread.join();
}

// Sorts like std::stable_sort, on up to that many threads: runs sorted side by side, then merged pairwise
// (each merge keeps the earlier run's elements first among equals). less is called from several threads
// at once, so it must only read. Short ranges are sorted on the calling thread.
template <typename Iterator, typename Less>
void parallelStableSort(Iterator first, Iterator last, Less less, int threads)
{
    constexpr std::ptrdiff_t shortestRun = std::ptrdiff_t(1) << 15;
    const std::ptrdiff_t n = last - first;
    int runs = 1;
    while (runs * 2 <= threads && n / (runs * 2) >= shortestRun)
        runs *= 2;
    if (runs < 2) {
        std::stable_sort(first, last, less);
        return;
    }
    std::vector<Iterator> bounds(std::size_t(runs) + 1);
    for (int i = 0; i <= runs; ++i)
        bounds[std::size_t(i)] = first + n * i / runs;
    runParts(runs, [&](int k) { std::stable_sort(bounds[std::size_t(k)], bounds[std::size_t(k) + 1], less); });
    for (int width = 1; width < runs; width *= 2) {
        runParts(runs / (2 * width), [&](int pair) {
            const std::size_t from = std::size_t(pair) * 2 * std::size_t(width);
            std::inplace_merge(bounds[from], bounds[from + std::size_t(width)], bounds[from + 2 * std::size_t(width)],
                               less);
        });
    }
}

// Sorts like std::sort (equal elements in no particular order), on up to that many threads: the range is
// split into buckets by splitters drawn from evenly spaced samples, so that all elements equal to each other
// fall into one bucket; the buckets are then sorted side by side. less is called from several threads at
// once, so it must only read. Short ranges are sorted on the calling thread.
template <typename T, typename Less>
void parallelSort(std::vector<T> &values, Less less, int threads)
{
    constexpr std::size_t shortest = std::size_t(1) << 16;
    const std::size_t n = values.size();
    if (threads < 2 || n < shortest) {
        std::sort(values.begin(), values.end(), less);
        return;
    }
    const std::size_t buckets = 8 * std::size_t(threads);
    constexpr std::size_t samplesPerBucket = 32;
    std::vector<T> samples;
    samples.reserve(buckets * samplesPerBucket);
    for (std::size_t i = 0; i < buckets * samplesPerBucket; ++i)
        samples.push_back(values[(2 * i + 1) * n / (2 * buckets * samplesPerBucket)]);
    std::sort(samples.begin(), samples.end(), less);
    std::vector<T> splitters;
    for (std::size_t b = 1; b < buckets; ++b)
        splitters.push_back(samples[b * samplesPerBucket]);

    // Each element goes to the bucket after the last splitter not above it.
    std::vector<std::uint32_t> bucketOf(n);
    std::vector<std::size_t> starts(std::size_t(threads) * buckets, 0);
    const auto slice = [n, threads](int t) {
        return std::pair{n * std::size_t(t) / std::size_t(threads), n * std::size_t(t + 1) / std::size_t(threads)};
    };
    runParts(threads, [&](int t) {
        const auto [from, to] = slice(t);
        std::size_t *count = starts.data() + std::size_t(t) * buckets;
        for (std::size_t i = from; i < to; ++i) {
            const std::size_t b = std::size_t(std::upper_bound(splitters.begin(), splitters.end(), values[i], less)
                                              - splitters.begin());
            bucketOf[i] = std::uint32_t(b);
            ++count[b];
        }
    });
    std::vector<std::size_t> bucketStart(buckets + 1, 0);
    std::size_t sum = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
        bucketStart[b] = sum;
        for (int t = 0; t < threads; ++t) {
            std::size_t &slot = starts[std::size_t(t) * buckets + b];
            const std::size_t count = slot;
            slot = sum;
            sum += count;
        }
    }
    bucketStart[buckets] = n;
    std::vector<T> sorted(n);
    runParts(threads, [&](int t) {
        const auto [from, to] = slice(t);
        std::size_t *next = starts.data() + std::size_t(t) * buckets;
        for (std::size_t i = from; i < to; ++i)
            sorted[next[bucketOf[i]]++] = std::move(values[i]);
    });
    std::atomic<std::size_t> nextBucket{0};
    runParts(threads, [&](int) {
        for (std::size_t b = nextBucket++; b < buckets; b = nextBucket++)
            std::sort(sorted.begin() + std::ptrdiff_t(bucketStart[b]), sorted.begin() + std::ptrdiff_t(bucketStart[b + 1]),
                      less);
    });
    values.swap(sorted);
}
