// SPDX-License-Identifier: MIT
// The program's icon, MAINICON, compiled into the program.

#pragma once

#include <QIcon>

// The gold coin of ui/resources/mainicon.png, from the same pixels kept as XPM source: made from
// data in memory, it takes no image reader, file or decoder at start-up, where reading the PNG
// took a third of a millisecond before the window could show.
QIcon MainIcon();
