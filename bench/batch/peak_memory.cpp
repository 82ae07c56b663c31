// Runs a program with its standard input from a file and its output
// discarded, and prints its peak resident memory and its wall time:
//
//   peak_memory INPUT PROGRAM [ARG...]   -> "peak_kib <KiB> seconds <s>"
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: peak_memory INPUT PROGRAM [ARG...]\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int input = open(argv[1], O_RDONLY);
        const int output = open("/dev/null", O_WRONLY);
        if (input < 0 || output < 0)
            _exit(126);
        dup2(input, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) {
        std::perror("peak_memory");
        return 1;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::printf("peak_kib %ld seconds %.3f status %d\n", usage.ru_maxrss, took.count(),
        WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return 0;
}
