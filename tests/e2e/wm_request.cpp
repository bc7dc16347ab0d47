// SPDX-License-Identifier: MIT
// Asks a top-level X window what a window manager or a desktop's key would: to close (a
// WM_DELETE_WINDOW client message) or to be maximised both ways (an EWMH _NET_WM_STATE request).

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Only windows that take part in that protocol understand the close message.
bool OffersDelete(Display* display, Window window, Atom deleteWindow)
{
    Atom* offered = nullptr;
    int offeredCount = 0;
    bool takesDelete = false;
    if (XGetWMProtocols(display, window, &offered, &offeredCount) != 0) {
        for (int i = 0; i < offeredCount; ++i)
            takesDelete = takesDelete || offered[i] == deleteWindow;
        XFree(offered);
    }
    return takesDelete;
}

Status SendClose(Display* display, Window window)
{
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (!OffersDelete(display, window, deleteWindow)) {
        std::fprintf(stderr, "window 0x%lx does not offer WM_DELETE_WINDOW\n", window);
        return 0;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    return XSendEvent(display, window, False, NoEventMask, &event);
}

// As a pager or a desktop's key does: to the root window, which the window manager watches.
Status SendMaximise(Display* display, Window window)
{
    constexpr long kAdd = 1;
    constexpr long kFromApplication = 1;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = kAdd;
    event.xclient.data.l[1] =
        static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    event.xclient.data.l[2] =
        static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    event.xclient.data.l[3] = kFromApplication;
    return XSendEvent(display, DefaultRootWindow(display), False,
                      SubstructureNotifyMask | SubstructureRedirectMask, &event);
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool close = argc == 3 && std::strcmp(argv[1], "close") == 0;
    const bool maximise = argc == 3 && std::strcmp(argv[1], "maximise") == 0;
    if (!close && !maximise) {
        std::fprintf(stderr, "usage: %s close|maximise WINDOW-ID\n", argv[0]);
        return 2;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open display\n");
        return 1;
    }
    const Status sent = close ? SendClose(display, window) : SendMaximise(display, window);
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0 ? 0 : 1;
}
