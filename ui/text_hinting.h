// SPDX-License-Identifier: MIT
// Hinting the window's TrueType text as the layout was measured with it.

#pragma once

// Sets FreeType's classic TrueType interpreter on the library that Qt sets this thread's text
// with; before Qt opens any font. Nothing where Qt does not set text with FreeType.
void UseClassicTrueTypeHinting();
