#pragma once

// The C library keeps the memory of freed blocks for later allocations, also after a large structure (a
// report of 100,000 rows) is gone. These hand its free pages back to the system.

// At once: takes a few milliseconds over a large heap.
void releaseFreedMemory();

// When the event loop next runs, after the command that freed the memory has returned and dropped what it
// still held.
void releaseFreedMemoryLater();
