#pragma once

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// Measures how long the thread of a receiver (the window's thread) goes without answering: another thread
// posts it a call every few milliseconds while pinging is on, waits for the answer, and keeps the longest
// wait. Posted calls are what a thread that keeps its windows painted still delivers while it holds the
// user's input back. The pinging thread lives as long as the object, so that it keeps the allocator's arena
// it started with (a thread started later may take over the arena of a report just let go).
class ThreadPinger
{
public:
    explicit ThreadPinger(QObject *receiver, std::chrono::milliseconds interval = std::chrono::milliseconds(2));
    ~ThreadPinger();
    ThreadPinger(const ThreadPinger &) = delete;
    ThreadPinger &operator=(const ThreadPinger &) = delete;

    void start();
    // Stops pinging; the longest wait for an answer since start(), in milliseconds, counting a ping still
    // unanswered at the stop.
    double stop();

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        long long answered = 0;          // the number of the last ping answered
        bool pinging = false;
        bool ending = false;
        double longest = 0;
        long long stopped = 0;           // stops acknowledged by the pinging thread
        long long stops = 0;
    };

    void run();

    QObject *m_receiver;
    std::chrono::milliseconds m_interval;
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};
