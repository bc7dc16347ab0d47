// SPDX-License-Identifier: MIT
// Asking an X11 window manager which frame it is going to give a window, before it is mapped.

#pragma once

#include <QMargins>

#include <functional>
#include <memory>

class QWidget;

// The question to an EWMH window manager of the frame it is going to give a window not yet
// mapped (_NET_REQUEST_FRAME_EXTENTS). The answer is listened for while the question lives.
class FrameExtentsQuestion {
public:
    using Answer = std::function<void(const QMargins&)>;

    // Asks, and hands the answer to answer from the event loop; null where there is no X server
    // or the window manager does not offer the question.
    static std::unique_ptr<FrameExtentsQuestion> Ask(QWidget* window, Answer answer);

    virtual ~FrameExtentsQuestion() = default;
    FrameExtentsQuestion(const FrameExtentsQuestion&) = delete;
    FrameExtentsQuestion& operator=(const FrameExtentsQuestion&) = delete;

protected:
    FrameExtentsQuestion() = default;
};
