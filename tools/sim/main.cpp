#include "sim_app.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    std::vector<std::string> args(argv + 1, argv + argc);
    return plovant::sim::runSim(args, std::cout, std::cerr, plovant::sim::standardErrorIsTerminal());
}
