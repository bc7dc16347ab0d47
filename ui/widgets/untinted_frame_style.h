// SPDX-License-Identifier: MIT
// UntintedFrameStyle: a style whose group box frames lay no tint over their inside.
#pragma once

#include <QProxyStyle>

// The style of the window's frames, but without the faint tint that some styles (Fusion) lay over
// a frame's inside, so that the frame shows its own background, and its parent's, as they are.
class UntintedFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    // Under 2 % cover: Fusion's tint is 3 of 255, its lines and their inner shade 7 and more.
    static constexpr int kTintAlpha = 4;
};
