// SPDX-License-Identifier: MIT
// Asking an X11 window manager which frame it is going to give a window, before it is mapped.

#pragma once

#include <QMargins>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// The question to an EWMH window manager of the frame it is going to give a window not yet
// mapped (_NET_REQUEST_FRAME_EXTENTS). The answer is listened for while the question lives.
class FrameExtentsQuestion {
public:
    using Answer = std::function<void(const QMargins&)>;

    // Asks while the window is still being built, once its kind, size and title are set, so that
    // the answer is there by its showing; else it is handed to answer from the event loop. Null
    // where there is no X server, the window manager does not offer the question, or the window
    // is not a plain top-level one.
    static std::unique_ptr<FrameExtentsQuestion> AskAhead(const QWidget* window, Answer answer);

    // The answer, where it has come; asks the X server.
    virtual std::optional<QMargins> answerNow() const = 0;

    virtual ~FrameExtentsQuestion() = default;
    FrameExtentsQuestion(const FrameExtentsQuestion&) = delete;
    FrameExtentsQuestion& operator=(const FrameExtentsQuestion&) = delete;

protected:
    FrameExtentsQuestion() = default;
};
