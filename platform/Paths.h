#pragma once

#include <QString>

namespace Paths {

// The per-user settings folder: the user's configuration folder followed by quorvex/qz, no trailing slash.
QString userSettingsFolder();

// The folder of the executable, ending in a slash.
QString programFolder();

}
