// Starts a window program on the X display in DISPLAY and measures, from
// outside the process, when its first frame reaches the screen and how much
// memory it used.
//
//   first_frame_watch [--settle MS] PROGRAM [ARG...]
//
// The watcher asks the X server (DAMAGE extension) to report every change of
// the contents of each new top-level window. The first frame is the first
// such report after the program was started; the frame is done once no
// report came for the settle time (default 300 ms). Then the program is
// ended and the kernel's peak resident set size of the whole run is read.
// Prints one line, with the processor time (user and system) of the run:
//   first_frame_ms <ms> frame_done_ms <ms> peak_kib <KiB> cpu_ms <ms> damage <reports>
// Nothing inside the program is changed: it runs exactly as a user starts it.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr long long kGiveUpMs = 30000;

long long monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double millisSince(long long start, long long end)
{
    return static_cast<double>(end - start) / 1e6;
}

double millis(const timeval& time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

/// A window may be gone before its damage object is created; that is no error.
int ignoreXError(Display* /*display*/, XErrorEvent* /*error*/)
{
    return 0;
}

struct Watch {
    long long firstNs = 0;
    long long lastNs = 0;
    int reports = 0;
};

/// Handles the queued X events: damage objects for new top-level windows,
/// stamps for damage reports.
void drainEvents(Display* display, int damageEventBase, Watch& watch)
{
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        const long long now = monotonicNs();
        if (event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
        }
        else if (event.type == damageEventBase + XDamageNotify) {
            if (watch.reports == 0)
                watch.firstNs = now;
            watch.lastNs = now;
            ++watch.reports;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    long long settleMs = 300;
    if (argc > 2 && std::strcmp(argv[1], "--settle") == 0) {
        settleMs = std::atoll(argv[2]);
        argc -= 2;
        argv += 2;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame_watch [--settle MS] PROGRAM [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_frame_watch: cannot open the X display\n");
        return 1;
    }
    int damageEventBase = 0;
    int damageErrorBase = 0;
    if (!XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
        std::fprintf(stderr, "first_frame_watch: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreXError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const int xFd = ConnectionNumber(display);
    fcntl(xFd, F_SETFD, FD_CLOEXEC);

    const long long started = monotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        std::perror("exec");
        _exit(127);
    }

    Watch watch;
    int status = 0;
    rusage usage {};
    bool exited = false;
    while (true) {
        const long long now = monotonicNs();
        if (watch.reports > 0 && now - watch.lastNs >= settleMs * 1000000LL)
            break;
        if (now - started >= kGiveUpMs * 1000000LL)
            break;
        if (wait4(child, &status, WNOHANG, &usage) == child) {
            exited = true;
            break;
        }
        pollfd waitFor { xFd, POLLIN, 0 };
        poll(&waitFor, 1, 5);
        drainEvents(display, damageEventBase, watch);
    }
    if (!exited) {
        kill(child, SIGTERM);
        wait4(child, &status, 0, &usage);
    }
    XCloseDisplay(display);

    if (watch.reports == 0) {
        std::fprintf(stderr, "first_frame_watch: %s showed no frame (status %d)\n", argv[1], status);
        return 1;
    }
    std::printf("first_frame_ms %.3f frame_done_ms %.3f peak_kib %ld cpu_ms %.1f damage %d\n",
        millisSince(started, watch.firstNs), millisSince(started, watch.lastNs), usage.ru_maxrss,
        millis(usage.ru_utime) + millis(usage.ru_stime), watch.reports);
    return 0;
}
