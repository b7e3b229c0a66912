#pragma once

#include <cstdio>
#include <fstream>
#include <string>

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

// A memory figure of /proc/self/status ("VmRSS" now, "VmHWM" its high-water mark) in MB; 0 when not there.
inline double statusMegabytes(const std::string &key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
    }
    return 0;
}

// Starts the high-water mark of the resident memory (VmHWM) afresh.
inline void resetPeakMegabytes()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
