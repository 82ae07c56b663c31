// Starts a program and reports how long it took to paint its first frame and
// how much memory it used at its peak.
//
//   launch_probe PROGRAM [ARG...]
//   launch_probe --exit PROGRAM [ARG...]
//
// The program runs with KESTRANO_FIRST_FRAME_PROBE=1 in its environment and
// prints "first-frame <CLOCK_MONOTONIC ns>" once its first frame is painted,
// then quits. Prints "startup_ms <ms> peak_kib <KiB>" for the whole run.
// With --exit the program's output is discarded and the time is taken to
// its exit: "exit_ms <ms> peak_kib <KiB>".

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

long long monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace

int main(int argc, char** argv)
{
    const bool untilExit = argc > 1 && std::strcmp(argv[1], "--exit") == 0;
    if (untilExit) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: launch_probe [--exit] PROGRAM [ARG...]\n");
        return 2;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("pipe");
        return 1;
    }
    const long long started = monotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        setenv("KESTRANO_FIRST_FRAME_PROBE", "1", 1);
        execv(argv[1], argv + 1);
        std::perror("exec");
        _exit(127);
    }
    close(pipeFds[1]);

    std::string output;
    char buffer[256];
    ssize_t got;
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipeFds[0]);

    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    if (untilExit) {
        const long long ended = monotonicNs();
        std::printf("exit_ms %.3f peak_kib %ld\n", static_cast<double>(ended - started) / 1e6, usage.ru_maxrss);
        return WIFEXITED(status) ? 0 : 1;
    }

    const auto at = output.find("first-frame ");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "launch_probe: %s reported no first frame (status %d)\n", argv[1], status);
        return 1;
    }
    const long long frame = std::atoll(output.c_str() + at + 12);
    std::printf("startup_ms %.3f peak_kib %ld\n", static_cast<double>(frame - started) / 1e6, usage.ru_maxrss);
    return 0;
}
