// SPDX-License-Identifier: MIT
// An event filter that notes a widget's paint, for the benchmarks.

#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>

// Notes a paint of the widget it watches, as an event filter.
class PaintWatch : public QObject {
public:
    bool painted = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }

    // Processes events until the widget has painted; false when it does not within 10 s.
    bool Wait()
    {
        QElapsedTimer giveUp;
        giveUp.start();
        while (!painted && giveUp.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return painted;
    }
};
