#pragma once

#include <functional>

// Runs work on a thread of its own while the calling thread calls waiting about every 20 ms (the program
// keeps its windows painted there and holds the user's input back), and returns when work has ended; what
// work throws is thrown here. Without waiting, work runs on the calling thread. work must not touch
// widgets, and what the calling thread does in waiting must not change what work reads.
void runWhileWaiting(const std::function<void()> &work, const std::function<void()> &waiting);
