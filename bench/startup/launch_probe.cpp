// Starts a program, waits for it to end and reports how long the whole run
// took and how much memory it used at its peak. The program's output is
// discarded.
//
//   launch_probe --exit PROGRAM [ARG...]
//
// Prints "exit_ms <ms> peak_kib <KiB>". (Window programs are measured from
// outside by first_frame_watch.)

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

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
    if (argc < 3 || std::strcmp(argv[1], "--exit") != 0) {
        std::fprintf(stderr, "usage: launch_probe --exit PROGRAM [ARG...]\n");
        return 2;
    }
    const long long started = monotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        close(devNull);
        execv(argv[2], argv + 2);
        std::perror("exec");
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    const long long ended = monotonicNs();
    std::printf("exit_ms %.3f peak_kib %ld\n", static_cast<double>(ended - started) / 1e6, usage.ru_maxrss);
    return WIFEXITED(status) ? 0 : 1;
}
