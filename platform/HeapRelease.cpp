#include "platform/HeapRelease.h"

#include <QCoreApplication>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void releaseFreedMemoryLater()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        QTimer::singleShot(0, application, &releaseFreedMemory);
    else
        releaseFreedMemory();
}
