// SPDX-License-Identifier: MIT
// The light palette that the layout's colours are chosen against.

#pragma once

#include <QPalette>

// Fusion's light colours for every role and colour group, whatever the desktop's scheme.
QPalette LightPalette();
