// SPDX-License-Identifier: MIT
// Which platform Qt starts the program on, and whether a display it will try can be opened.

#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <stdexcept>

// No display that Qt would try can be opened; what() names each and says why, in the user's
// language, encoded for the terminal.
class DisplayUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a Wayland compositor leaves the title bar to its clients, asks Qt for XWayland first
// (QT_QPA_PLATFORM), unless the user chose a platform. True when the choice was made here.
bool PreferXWayland();

// Opens, in Qt's order, the displays that Qt will try on its platforms, as the environment
// (QT_QPA_PLATFORM included) has them now, until one opens. Where an X display opens, its
// connection stays open while the check lives, so that a server with no other client does not
// start over, and turn Qt away, between the check and Qt's own connection.
class DisplayCheck {
    Q_DECLARE_TR_FUNCTIONS(DisplayCheck)

public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Why none opened, one line naming each display: empty where one opened, or where Qt's
    // platform is one whose display this does not know (offscreen, minimal, Windows' own).
    const QString& problem() const { return problem_; }

private:
    QString problem_;
    std::unique_ptr<void, void (*)(void*)> held_;
};

// The platform for one start of the program: chosen and checked before the application object
// is created, taken back once Qt has opened its display, so that no program started from this
// one (the browser of the credit line) inherits the choice. Throws DisplayUnavailable.
class PlatformChoice {
public:
    PlatformChoice();
    ~PlatformChoice();
    PlatformChoice(const PlatformChoice&) = delete;
    PlatformChoice& operator=(const PlatformChoice&) = delete;

private:
    bool chosenHere_;
    DisplayCheck check_;
};
