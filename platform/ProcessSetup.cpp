/*
 * Ignores SIGXFSZ for the whole process.
 */
#include "platform/ProcessSetup.h"

#include <csignal>

void prepareProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
