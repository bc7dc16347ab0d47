// SPDX-License-Identifier: MIT
// Watches for a top-level X window of a given title, polls its place on the screen every
// millisecond from the moment it becomes visible, and fails when it moves after that.
//   first_map_watch TITLE SECONDS
// It prints "watching" once it sees every new window, so that the program is started after it,
// then one line with what it saw. Exit code 0: it stayed put; 1: it moved or never appeared.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// Ignores the errors of windows that go away while they are looked at.
int IgnoreErrors(Display* /*display*/, XErrorEvent* /*error*/)
{
    return 0;
}

bool HasTitle(Display* display, Window window, const std::string& title)
{
    char* name = nullptr;
    const bool same = XFetchName(display, window, &name) != 0 && name != nullptr && title == name;
    if (name != nullptr)
        XFree(name);
    return same;
}

bool IsShown(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

struct Place {
    int x = 0;
    int y = 0;
    bool operator!=(const Place& other) const { return x != other.x || y != other.y; }
};

// The client area's top-left corner on the screen.
Place PlaceOf(Display* display, Window window)
{
    Place place;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &place.x, &place.y,
                          &child);
    return place;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TITLE SECONDS\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const auto watchFor = std::chrono::duration<double>(std::strtod(argv[2], nullptr));
    const std::unique_ptr<Display, DisplayCloser> owned(XOpenDisplay(nullptr));
    Display* display = owned.get();
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("watching\n");
    std::fflush(stdout);

    // Windows are created on the root and only later reparented into a frame, so every new
    // child of the root is a candidate until one has the title.
    std::vector<Window> candidates;
    Window window = 0;
    const Clock::time_point start = Clock::now();
    while (window == 0 || !IsShown(display, window)) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify)
                candidates.push_back(event.xcreatewindow.window);
        }
        for (const Window candidate : candidates)
            if (window == 0 && HasTitle(display, candidate, title))
                window = candidate;
        if (Clock::now() - start > std::chrono::seconds(30)) {
            std::printf("no visible window titled \"%s\" within 30 s\n", title.c_str());
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    const Clock::time_point shown = Clock::now();
    const Place first = PlaceOf(display, window);
    int polls = 0;
    while (Clock::now() - shown < watchFor) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const Place now = PlaceOf(display, window);
        ++polls;
        if (now != first) {
            const auto after =
                std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - shown);
            std::printf("moved from %d,%d to %d,%d %.1f ms after it became visible\n", first.x,
                        first.y, now.x, now.y, static_cast<double>(after.count()) / 1000.0);
            return 1;
        }
    }
    std::printf("visible at %d,%d and stayed there: %d polls\n", first.x, first.y, polls);
    return 0;
}
