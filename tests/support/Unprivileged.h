#pragma once

#include <QString>

namespace TestSupport {

// Run as root, a test of what permissions forbid passes whatever the program does: root may write any file.
// This runs the test function in progress, at the row in progress, again in a child of the test executable
// that drops its privileges (to the user nobody) before it starts, so that the permissions apply there.
// True when the child ran that row and it passed; the child's output is in output.
bool passesUnprivileged(QString &output);

}
