#ifndef FLIPSY_UI_WIDGETS_CLICK_LABEL_H
#define FLIPSY_UI_WIDGETS_CLICK_LABEL_H

#include <QColor>
#include <QLabel>
#include <QString>

// A label that reports a click when the left button is pressed and released
// over it. The second press of a double click counts as a double click only,
// so a double click yields one click, not two. With auto size on (the
// default) the label fits itself to its caption and font, keeping its top-left corner.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(QWidget *parent = nullptr);
    explicit ClickLabel(const QString &text, QWidget *parent = nullptr);

    void setCaption(const QString &text);
    QString caption() const;

    void setAutoSize(bool on);
    bool autoSize() const;

    QColor fontColor() const;
    void setFontColor(const QColor &color);

signals:
    void clicked();

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void fitToText();

    bool m_autoSize = true;
    bool m_pressed = false;
};

#endif // FLIPSY_UI_WIDGETS_CLICK_LABEL_H
