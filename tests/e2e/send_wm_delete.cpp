// SPDX-License-Identifier: MIT
// Asks a top-level X window to close the way a window manager does: a WM_DELETE_WINDOW client
// message, which only windows that take part in that protocol understand.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

// Checks that the given window lists WM_DELETE_WINDOW among its protocols and only then sends it
// the close message. Exit status 0 means the event was sent, not that the window closed; 1 covers
// a display that cannot be opened, a window without the protocol and a failed send, and 2 a wrong
// argument count.
int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
        return 2;
    }
    // Base 0 takes hexadecimal or decimal: 0x1a and 26 name the same window.
    const Window window = std::strtoul(argv[1], nullptr, 0);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open display\n");
        return 1;
    }
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

    Atom* offered = nullptr;
    int offeredCount = 0;
    bool takesDelete = false;
    if (XGetWMProtocols(display, window, &offered, &offeredCount) != 0) {
        for (int i = 0; i < offeredCount; ++i)
            takesDelete = takesDelete || offered[i] == deleteWindow;
        XFree(offered);
    }
    if (!takesDelete) {
        std::fprintf(stderr, "window 0x%lx does not offer WM_DELETE_WINDOW\n", window);
        XCloseDisplay(display);
        return 1;
    }

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, the X server delivers the event to the client that created the
    // window.
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    // XSendEvent only buffers the request; this waits until the server has processed it.
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0 ? 0 : 1;
}
