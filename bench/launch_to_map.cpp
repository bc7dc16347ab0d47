// SPDX-License-Identifier: MIT
// Times a program from its launch to the mapping of its first top-level window on the X server
// of DISPLAY, for two programs in turn, and prints the median of each and their ratio.
//   launch_to_map RUNS PROGRAM BASELINE

#include <X11/Xlib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Milliseconds from the fork that starts program to its first window's MapNotify; -1 when none
// comes within 20 s.
double LaunchToMap(Display* display, const char* program)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);  // drops what earlier runs left

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        std::perror(program);
        _exit(127);
    }
    double elapsed = -1;
    while (elapsed < 0) {
        while (XPending(display) == 0) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20))
                break;
            usleep(100);
        }
        if (XPending(display) == 0)
            break;
        XEvent event;
        XNextEvent(display, &event);
        const std::chrono::duration<double, std::milli> since =
            std::chrono::steady_clock::now() - start;
        if (event.type == MapNotify && event.xmap.event == root)
            elapsed = since.count();
    }
    XSelectInput(display, root, NoEventMask);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return elapsed;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open display\n");
        return 1;
    }
    std::vector<double> program, baseline;
    for (int run = 0; run < runs; ++run) {
        const double a = LaunchToMap(display, argv[2]);
        const double b = LaunchToMap(display, argv[3]);
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "run %d: no window was mapped within 20 s\n", run + 1);
            return 1;
        }
        program.push_back(a);
        baseline.push_back(b);
    }
    XCloseDisplay(display);
    const double a = Median(program);
    const double b = Median(baseline);
    std::printf("launch to mapped window, median of %d runs each\n", runs);
    std::printf("  %-40s %8.1f ms\n  %-40s %8.1f ms\n", argv[2], a, argv[3], b);
    std::printf("  ratio %.2f\n", a / b);
    return 0;
}
