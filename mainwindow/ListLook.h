#pragma once

#include <QColor>
#include <QIcon>

// The look of the main list: row colours and the header's sort arrows.
namespace ListLook {

// The list's background and its odd rows (the system's tool-tip background, pale yellow).
QColor tloInfo();
// Even rows.
QColor tloParzyste();
// A small filled triangle: pointing up for ascending order, down for descending.
QIcon strzalka(bool malejaco);

}
