#pragma once

#include <cstdio>

#include <unistd.h>

// The resident memory of this process now, in MB (/proc/self/statm); -1 when it cannot be read.
inline double residentMegabytes()
{
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    long size = 0;
    long resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
    std::fclose(statm);
    return read == 2 ? double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : -1;
}
