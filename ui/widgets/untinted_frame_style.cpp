// SPDX-License-Identifier: MIT
// UntintedFrameStyle: a style whose group box frames lay no tint over their inside.
#include "ui/widgets/untinted_frame_style.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>

void UntintedFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Drawn apart first, where the tint is told from the lines by how little it covers.
    const qreal ratio = painter->device()->devicePixelRatioF();
    QImage layer((QSizeF(option->rect.size()) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.translate(-option->rect.topLeft());
        QProxyStyle::drawPrimitive(element, option, &layerPainter, widget);
    }
    for (int y = 0; y < layer.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(line[x]) <= kTintAlpha)
                line[x] = 0;
    }
    painter->drawImage(option->rect.topLeft(), layer);
}
