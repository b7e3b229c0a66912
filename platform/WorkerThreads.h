#pragma once

#include <thread>
#include <utility>

// The program's own worker threads run at a lower priority than the window's thread, so that on a busy
// machine the window keeps answering while they work.

// Lowers the calling thread to the workers' priority (a few steps of niceness below the program's main
// thread); a thread already there, or lower, stays as it is.
void lowerToWorkerPriority();

// A thread that runs work at the workers' priority.
template <typename Work>
std::thread startWorker(Work &&work)
{
    return std::thread([work = std::forward<Work>(work)]() mutable {
        lowerToWorkerPriority();
        work();
    });
}
