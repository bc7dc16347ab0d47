// SPDX-License-Identifier: MIT
// The light palette that the layout's colours are chosen against.

#include "ui/light_palette.h"

// Fusion's colours on a desktop that asks for none of its own, which the layout's were chosen
// against. Fusion's own palette follows a desktop that says it is dark (GTK's does), so these
// are named here, each one, and no scheme can fill any in.
QPalette LightPalette()
{
    struct RoleColours {
        QPalette::ColorRole role;
        QRgb enabled;  // active and inactive alike
        QRgb disabled;
    };
    // clang-format off
    static constexpr RoleColours kColours[] = {
        {QPalette::WindowText,      0xff000000, 0xffbebebe},
        {QPalette::Button,          0xffefefef, 0xffefefef},
        {QPalette::Light,           0xffffffff, 0xffffffff},
        {QPalette::Midlight,        0xffcacaca, 0xffcacaca},
        {QPalette::Dark,            0xff9f9f9f, 0xffbebebe},
        {QPalette::Mid,             0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Text,            0xff000000, 0xffbebebe},
        {QPalette::BrightText,      0xffffffff, 0xffffffff},
        {QPalette::ButtonText,      0xff000000, 0xffbebebe},
        {QPalette::Base,            0xffffffff, 0xffefefef},
        {QPalette::Window,          0xffefefef, 0xffefefef},
        {QPalette::Shadow,          0xff767676, 0xffb1b1b1},
        {QPalette::Highlight,       0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
        {QPalette::Link,            0xff0000ff, 0xff0000ff},
        {QPalette::LinkVisited,     0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase,   0xfff7f7f7, 0xfff7f7f7},
        {QPalette::ToolTipBase,     0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText,     0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    };
    // clang-format on
    QPalette palette;
    for (const RoleColours& colours : kColours) {
        palette.setColor(QPalette::Active, colours.role, QColor::fromRgba(colours.enabled));
        palette.setColor(QPalette::Inactive, colours.role, QColor::fromRgba(colours.enabled));
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}
