// SPDX-License-Identifier: MIT
// The main window's layout: each control's rectangle in pixels at the design density of 120 dpi.
#pragma once

// Relative to the parent's client area. The labels that fit their text keep only their top-left
// corner and, where their font sets a line lower, their height; the widths listed are those of
// the layout's own texts.
struct DesignRect {
    int left;
    int top;
    int width;
    int height;
};

namespace layout {

// The layout's density, and the pixels between two coin letters.
inline constexpr double kDesignDpi = 120.0;
inline constexpr int kCoinGap = 10;

// clang-format off
//                                         left  top width height   parent
inline constexpr DesignRect kForm1           {  0,   0, 888, 643};  // the client area
inline constexpr DesignRect kStaticText1     {  0, 620, 888,  23};  // Form1
inline constexpr DesignRect kPanel1          {  0,   0, 888, 620};  // Form1
inline constexpr DesignRect kLabel1          {512,  64, 182,  19};  // Panel1
inline constexpr DesignRect kLabel2          {512, 136, 354,  19};  // Panel1
inline constexpr DesignRect kProto           {504, 328,  17,  27};  // Panel1
inline constexpr DesignRect kLabel3          {504, 256, 261,  19};  // Panel1
inline constexpr DesignRect kLabel4          {504, 276, 334,  19};  // Panel1
inline constexpr DesignRect kLabel5          {504, 296, 308,  19};  // Panel1
inline constexpr DesignRect kLabel6          {504, 216, 240,  24};  // Panel1
inline constexpr DesignRect kMemo1           { 24,  54, 449, 387};  // Panel1
inline constexpr DesignRect kNbrCoinsEdt     {512,  88,  57,  29};  // Panel1
inline constexpr DesignRect kNbrReverseEdt   {512, 160,  57,  29};  // Panel1
inline constexpr DesignRect kResetBtn        {500, 371, 117,  29};  // Panel1
inline constexpr DesignRect kGroupBox1       {512, 424, 345, 185};  // Panel1
inline constexpr DesignRect kNbrSolutionsGrp { 72,  24, 193, 105};  // GroupBox1
inline constexpr DesignRect kSearchBtn       { 68, 140, 205,  29};  // GroupBox1
// clang-format on

}  // namespace layout
