// Quorvane: the entry point.
#include <cstdio>

#include "app/session.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    SessionOptions options;
    std::string error;
    // The program's own name is skipped; a bad command line prints the error, then the usage text,
    // and exits with status 2.
    if (!ParseCommandLine(argc - 1, argv + 1, options, error)) {
        std::fprintf(stderr, "quorvane: %s\n%s", error.c_str(), CommandLineUsage());
        return 2;
    }
    return RunGame(options);
}
