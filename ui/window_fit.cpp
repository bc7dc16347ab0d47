// SPDX-License-Identifier: MIT
// The main window's controls given the room their texts need, and mirrored right to left.
#include "ui/window_fit.h"

#include "ui/layout_fit.h"
#include "ui/window_layout.h"
#include "ui/window_scaling.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using layout::Growth;

struct Control {
    const char* name;
    const char* parent;
    Growth growth;
    DesignRect rect;
};

// In the window's stacking order, parents before their children.
// clang-format off
constexpr Control kControls[] = {
    {"Form1",           "",          Growth::None,   layout::kForm1},
    {"StaticText1",     "Form1",     Growth::Fill,   layout::kStaticText1},
    {"Panel1",          "Form1",     Growth::Fill,   layout::kPanel1},
    {"Label1",          "Panel1",    Growth::Label,  layout::kLabel1},
    {"Label2",          "Panel1",    Growth::Label,  layout::kLabel2},
    {"Proto",           "Panel1",    Growth::None,   layout::kProto},
    {"Label3",          "Panel1",    Growth::Label,  layout::kLabel3},
    {"Label4",          "Panel1",    Growth::Label,  layout::kLabel4},
    {"Label5",          "Panel1",    Growth::Label,  layout::kLabel5},
    {"Label6",          "Panel1",    Growth::Label,  layout::kLabel6},
    {"Memo1",           "Panel1",    Growth::None,   layout::kMemo1},
    {"NbrCoinsEdt",     "Panel1",    Growth::None,   layout::kNbrCoinsEdt},
    {"NbrReverseEdt",   "Panel1",    Growth::None,   layout::kNbrReverseEdt},
    {"ResetBtn",        "Panel1",    Growth::Button, layout::kResetBtn},
    {"GroupBox1",       "Panel1",    Growth::Frame,  layout::kGroupBox1},
    {"NbrSolutionsGrp", "GroupBox1", Growth::Frame,  layout::kNbrSolutionsGrp},
    {"SearchBtn",       "GroupBox1", Growth::Button, layout::kSearchBtn},
};
// clang-format on

// What a grown control keeps free to its parent's right edge: the room the layout leaves right
// of its widest caption. And the widest window, which leaves a 1280-pixel screen room for the
// window's frame.
constexpr int kMargin = 22;
constexpr int kWidestWindow = 1200;

QStringList TextsOf(const QLabel* label, const std::vector<LaterTexts>& later)
{
    QStringList texts{label->text()};
    for (const LaterTexts& entry : later)
        if (label->objectName() == QLatin1String(entry.label))
            texts += entry.texts;
    return texts;
}

// The width of text on one line by its advance, cheaper than the label's own measure, where that
// alone decides the label's size: one line of plain text all in the label's own font, which a
// fallback font with a taller line cannot make higher. Otherwise none.
std::optional<int> AdvanceOf(const QFontMetrics& metrics, const QString& text)
{
    for (const QChar c : text)
        if (c == u'\n' || c == u'\t' || c == u'&' || c == u'<' || c == QChar::LineSeparator ||
            c.isSurrogate() || !metrics.inFont(c))
            return std::nullopt;
    return metrics.horizontalAdvance(text);
}

// The widest and highest of texts on one line, as label sets them. Texts of one line differ in
// width alone, so only those that come near the widest by advance are set and measured.
QSize SizeOf(QLabel* label, const QStringList& texts)
{
    // Advances and the label's measure round apart by a pixel or so.
    constexpr int kSlack = 4;
    // The label has measured its own text already, as it was made.
    if (texts.size() == 1 && texts.front() == label->text())
        return label->sizeHint();
    const QFontMetrics metrics = label->fontMetrics();
    std::vector<std::optional<int>> advances;
    int widest = 0;
    for (const QString& text : texts) {
        advances.push_back(AdvanceOf(metrics, text));
        widest = std::max(widest, advances.back().value_or(0));
    }
    const QString shown = label->text();
    QSize size;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (advances[i] && *advances[i] + kSlack < widest)
            continue;
        label->setText(texts[i]);
        size = size.expandedTo(label->sizeHint());
    }
    label->setText(shown);
    return size;
}

// The greatest height of texts wrapped at width.
int WrappedHeightOf(QLabel* label, const QStringList& texts, int width)
{
    const QString shown = label->text();
    const bool wrapped = label->wordWrap();
    label->setWordWrap(true);
    int height = 0;
    for (const QString& text : texts) {
        label->setText(text);
        height = std::max(height, label->heightForWidth(width));
    }
    label->setText(shown);
    label->setWordWrap(wrapped);
    return height;
}

}  // namespace

void FitWindowToTexts(QWidget* window, const std::vector<LaterTexts>& later)
{
    const double scale = LayoutScale(window);
    std::vector<QWidget*> widgets;
    std::vector<layout::FitControl> controls;
    for (const Control& entry : kControls) {
        QWidget* widget = entry.parent[0] == '\0'
                              ? window
                              : window->findChild<QWidget*>(QLatin1String(entry.name));
        layout::FitControl control;
        control.name = QLatin1String(entry.name);
        control.parent = QLatin1String(entry.parent);
        control.growth = entry.growth;
        control.rect = ScaledRect(scale, entry.rect);
        const QRect inside = widget->contentsRect();
        control.inset = widget->width() - inside.right() - 1;
        auto* label = qobject_cast<QLabel*>(widget);
        if (entry.growth != Growth::None && label != nullptr) {
            const QStringList texts = TextsOf(label, later);
            const QSize size = SizeOf(label, texts);
            control.textWidth = size.width();
            control.textHeight = size.height();
            control.heightForWidth = [label, texts](int width) {
                return WrappedHeightOf(label, texts, width);
            };
        } else if (entry.growth != Growth::None) {
            // A button's, its text's; a frame's, its caption's and its items'.
            control.textWidth =
                std::max(widget->sizeHint().width(),
                         entry.growth == Growth::Frame ? widget->minimumSizeHint().width() : 0);
        }
        widgets.push_back(widget);
        controls.push_back(control);
    }
    const layout::FitLimits limits{static_cast<int>(std::lround(kMargin * scale)),
                                   static_cast<int>(std::lround(kWidestWindow * scale))};
    const std::vector<QRect> rects = layout::FitToTexts(controls, limits);

    window->setFixedSize(rects[0].size());
    // Parents first, so that a label fitting its text sees the room its parent now has.
    for (std::size_t i = 1; i < widgets.size(); ++i) {
        QWidget* widget = widgets[i];
        if (controls[i].growth != Growth::Label) {
            widget->setGeometry(rects[i]);
            continue;
        }
        auto* label = static_cast<QLabel*>(widget);
        label->move(rects[i].topLeft());
        // One that the widest window cannot hold on one line wraps in the width it was given.
        if (rects[i].width() < controls[i].textWidth) {
            label->setWordWrap(true);
            label->setGeometry(rects[i]);
        }
        // Laid out left to right first, then mirrored with the rest.
        FitToText(label, Qt::LeftToRight);
    }

    if (!window->isRightToLeft())
        return;
    for (std::size_t i = 1; i < widgets.size(); ++i) {
        QWidget* widget = widgets[i];
        widget->setGeometry(layout::Mirrored(widget->geometry(), widget->parentWidget()->width()));
    }
}
