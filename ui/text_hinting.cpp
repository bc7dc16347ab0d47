// SPDX-License-Identifier: MIT
// Hinting the window's TrueType text as the layout was measured with it.

#include "ui/text_hinting.h"

#ifdef FLIPSY_FREETYPE_HINTING
#include <QtGui/private/qfontengine_ft_p.h>

#include <ft2build.h>
#include FT_DRIVER_H
#include FT_MODULE_H
#endif

// FreeType's default TrueType interpreter ignores a font's horizontal hints, which are what give
// Liberation Sans Arial's whole-pixel widths; the classic one applies them. It is set on the
// library that Qt sets this thread's text with, before Qt opens any font, so that it reaches no
// other program, as an environment variable would reach the browser that the credit line opens.
void UseClassicTrueTypeHinting()
{
#ifdef FLIPSY_FREETYPE_HINTING
    if (FT_Library library = qt_getFreetype()) {
        FT_UInt version = TT_INTERPRETER_VERSION_35;
        FT_Property_Set(library, "truetype", "interpreter-version", &version);
    }
#endif
}
