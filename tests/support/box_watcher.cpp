// SPDX-License-Identifier: MIT
// Watches for message boxes in tests and answers them.

#include "tests/support/box_watcher.h"

#include "tests/support/clicks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTest>

#include <utility>

namespace support {

namespace {

// Marks a box once it has been noted: a box that a responder leaves open is not noted twice.
constexpr char kSeenProperty[] = "supportBoxWatcherSeen";

// Unmarks a box as it closes, since a box that is kept is noted again each time it opens.
class SeenOnlyWhileOpen : public QObject {
public:
    bool eventFilter(QObject* box, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            box->setProperty(kSeenProperty, false);
        return false;
    }
};

QObject* SeenMarkRemover()
{
    static SeenOnlyWhileOpen remover;
    return &remover;
}

}  // namespace

void Answer(QMessageBox& box, BoxAnswer how)
{
    switch (how) {
    case BoxAnswer::Escape: QTest::keyClick(&box, Qt::Key_Escape); break;
    case BoxAnswer::Return: QTest::keyClick(&box, Qt::Key_Return); break;
    case BoxAnswer::ClickButton:
        if (const QAbstractButton* button = box.buttons().value(0))
            ClickAt(button);
        break;
    }
}

BoxWatcher::BoxWatcher(BoxAnswer how)
    : BoxWatcher([how](QMessageBox& box) { Answer(box, how); })
{
}

BoxWatcher::BoxWatcher(Responder respond)
    : respond_(std::move(respond))
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { poll(); });
    timer_.start();
}

void BoxWatcher::poll()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr || !box->isVisible() || box->property(kSeenProperty).toBool())
            continue;
        box->setProperty(kSeenProperty, true);
        box->installEventFilter(SeenMarkRemover());
        seen_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         static_cast<int>(box->buttons().size()), box->frameGeometry(),
                         box->size()});
        respond_(*box);
    }
}

}  // namespace support
