#include "cli.h"

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    kestrano::cli::Environment environment;
    environment.standardInput = &std::cin;
    struct stat input { };
    if (fstat(STDIN_FILENO, &input) == 0 && S_ISREG(input.st_mode))
        environment.standardInputBytes = static_cast<std::uint64_t>(input.st_size);
    environment.errorIsTerminal = isatty(STDERR_FILENO) == 1;
    return kestrano::cli::run(args, std::cout, std::cerr, environment);
}
