#include "ui/widgets/click_label.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPalette>

ClickLabel::ClickLabel(QWidget *parent)
    : QLabel(parent)
{
    fitToText();
}

ClickLabel::ClickLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    fitToText();
}

void ClickLabel::setCaption(const QString &text)
{
    setText(text);
    fitToText();
}

QString ClickLabel::caption() const
{
    return text();
}

void ClickLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    fitToText();
}

bool ClickLabel::autoSize() const
{
    return m_autoSize;
}

QColor ClickLabel::fontColor() const
{
    return palette().color(QPalette::WindowText);
}

void ClickLabel::setFontColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void ClickLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A new font changes the text's extent as much as a new caption does.
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    // The release reaches us wherever the pointer is, since the press grabbed the mouse.
    const bool isClick = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (isClick)
        emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // QWidget would treat this as another press, and its release as another click.
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    m_pressed = false;
    event->accept();
}

void ClickLabel::fitToText()
{
    if (m_autoSize)
        resize(sizeHint());
}
