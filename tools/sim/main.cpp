#include "output_file.h"
#include "sim_app.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
#ifdef SIGPIPE
    // A reader that went away (plovant-sim | head -1) is a failed write, told
    // in one line with exit status 1, not a silent death by signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    if (!plovant::reserveStandardDescriptors()) {
        std::cerr << "plovant-sim: cannot write to standard output: it is closed\n";
        return 1;
    }
    // Bad input is answered inside runSim; what still escapes (no memory)
    // ends the run with one line too, never an abort.
    int status = 1;
    try {
        std::vector<std::string> args(argv + 1, argv + argc);
        status = plovant::sim::runSim(args, std::cout, std::cerr, plovant::sim::standardErrorIsTerminal());
    } catch (const std::exception& error) {
        std::cerr << "plovant-sim: " << error.what() << '\n';
        return 1;
    }
    return plovant::sim::finishStandardOutput(status, std::cerr);
}
