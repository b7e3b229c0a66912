#include "platform/WorkerThreads.h"

#include <algorithm>
#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Steps of niceness below the main thread: enough for the window's thread to win a core from the workers.
constexpr int workerNiceness = 10;

}

void lowerToWorkerPriority()
{
#ifdef __linux__
    // Niceness is per thread on Linux; the process's own id names its main thread.
    const pid_t thread = pid_t(::syscall(SYS_gettid));
    errno = 0;
    const int main = ::getpriority(PRIO_PROCESS, id_t(::getpid()));
    if (errno != 0)
        return;
    const int target = std::min(main + workerNiceness, 19);
    errno = 0;
    const int now = ::getpriority(PRIO_PROCESS, id_t(thread));
    if (errno == 0 && now < target)
        ::setpriority(PRIO_PROCESS, id_t(thread), target);
#endif
}
