#include "sim_app.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // Bad input is answered inside runSim; what still escapes (no memory, no
    // threads) ends the run with one line too, never an abort.
    try {
        std::vector<std::string> args(argv + 1, argv + argc);
        return plovant::sim::runSim(args, std::cout, std::cerr, plovant::sim::standardErrorIsTerminal());
    } catch (const std::exception& error) {
        std::cerr << "plovant-sim: " << error.what() << '\n';
        return 1;
    }
}
