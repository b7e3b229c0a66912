#pragma once

#include <functional>

// The C library keeps the memory of freed blocks for later allocations, also after a large structure (a
// report of 100,000 rows) is gone. These hand its free pages back to the system.

// At once: takes a few milliseconds over a large heap.
void releaseFreedMemory();

// Runs release (the destruction of a large structure, millions of blocks) on a thread of its own, after the
// ones handed over before, and then hands the freed pages back to the system; the caller goes on at once.
// Whatever is still handed over when the program ends is released before it ends.
void releaseInBackground(std::function<void()> release);

// Waits until everything handed to releaseInBackground so far has been released and the pages handed back.
void waitForBackgroundRelease();
