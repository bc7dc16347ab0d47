// SPDX-License-Identifier: MIT
// Times programs from their launch to the mapping of their first top-level window on the X server
// of DISPLAY, each in turn, and prints the median of each and its ratio to the last one's; beside
// it, the median processor time that the program's threads had used by then (from /proc), which
// a loaded machine moves less than the wall time.
//   launch_to_map RUNS PROGRAM... BASELINE

#include <X11/Xlib.h>

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Launch {
    double wall = -1;      // ms from the fork to the first window's MapNotify; -1 when none came
    double processor = 0;  // ms on a processor, all threads, read at the MapNotify
};

// The time on a processor of every thread of process so far, in milliseconds: the first field of
// each thread's schedstat, in nanoseconds.
double ProcessorTime(pid_t process)
{
    const std::string tasks = "/proc/" + std::to_string(process) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (folder == nullptr)
        return 0;
    double total = 0;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds)
            total += nanoseconds / 1e6;
    }
    closedir(folder);
    return total;
}

// Within 20 s, or no window.
Launch LaunchToMap(Display* display, const char* program)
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
    Launch launch;
    while (launch.wall < 0) {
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
        if (event.type == MapNotify && event.xmap.event == root) {
            launch.wall = since.count();
            launch.processor = ProcessorTime(child);
        }
    }
    XSelectInput(display, root, NoEventMask);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return launch;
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
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM... BASELINE\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open display\n");
        return 1;
    }
    const int programs = argc - 2;
    std::vector<std::vector<double>> times(static_cast<std::size_t>(programs));
    std::vector<std::vector<double>> processor(static_cast<std::size_t>(programs));
    for (int run = 0; run < runs; ++run) {
        for (int program = 0; program < programs; ++program) {
            const Launch launch = LaunchToMap(display, argv[2 + program]);
            if (launch.wall < 0) {
                std::fprintf(stderr, "run %d: %s mapped no window within 20 s\n", run + 1,
                             argv[2 + program]);
                return 1;
            }
            times[static_cast<std::size_t>(program)].push_back(launch.wall);
            processor[static_cast<std::size_t>(program)].push_back(launch.processor);
        }
    }
    XCloseDisplay(display);
    const double baseline = Median(times.back());
    const double processorBaseline = Median(processor.back());
    std::printf("launch to mapped window, median of %d runs each (processor time to the map)\n",
                runs);
    for (int program = 0; program < programs; ++program) {
        const double median = Median(times[static_cast<std::size_t>(program)]);
        const double onProcessor = Median(processor[static_cast<std::size_t>(program)]);
        std::printf("  %-40s %8.1f ms", argv[2 + program], median);
        if (program + 1 < programs)
            std::printf("  ratio %.3f", median / baseline);
        else
            std::printf("             ");
        std::printf("  (%.1f ms", onProcessor);
        if (program + 1 < programs)
            std::printf(", %+.2f ms", onProcessor - processorBaseline);
        std::printf(")\n");
    }
    return 0;
}
