#pragma once

// Sets the process up before anything else runs. A write past a file-size limit (ulimit -f, a service's or
// a quota's limit) then fails with EFBIG, which the writer reports with its reason and the old file stays,
// instead of the system ending the program (SIGXFSZ) with the user's edits.
void prepareProcess();
