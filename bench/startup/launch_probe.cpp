// Starts a program, waits for it to end and reports how long the whole run
// took, how much memory it used at its peak and how it ended. Its standard
// input comes from FILE when given; its output is discarded.
//
//   launch_probe --exit [--input FILE] PROGRAM [ARG...]
//
// Prints "exit_ms <ms> peak_kib <KiB> status <exit status, or -1>". (Window
// programs are measured from outside by first_frame_watch.)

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
    int program = 2;
    const char* input = nullptr;
    if (argc > 4 && std::strcmp(argv[2], "--input") == 0) {
        input = argv[3];
        program = 4;
    }
    if (argc <= program || std::strcmp(argv[1], "--exit") != 0) {
        std::fprintf(stderr, "usage: launch_probe --exit [--input FILE] PROGRAM [ARG...]\n");
        return 2;
    }
    const long long started = monotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        const int in = input != nullptr ? open(input, O_RDONLY) : STDIN_FILENO;
        const int devNull = open("/dev/null", O_WRONLY);
        if (in < 0 || devNull < 0)
            _exit(126);
        if (in != STDIN_FILENO)
            dup2(in, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        execv(argv[program], argv + program);
        std::perror("exec");
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) {
        std::perror("launch_probe");
        return 1;
    }
    const long long ended = monotonicNs();
    std::printf("exit_ms %.3f peak_kib %ld status %d\n", static_cast<double>(ended - started) / 1e6, usage.ru_maxrss,
        WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return WIFEXITED(status) ? 0 : 1;
}
