/*
 * Runs the simulator inside the test process with both output streams caught in strings, and reads
 * and writes whole files in binary, so that tests can compare text byte for byte.
 */
#pragma once

#include "sim_app.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace plovant::sim::test {

// What one run of the program printed and returned.
struct SimRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline SimRun runSimWith(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    SimRun run;
    run.status = runSim(args, out, err, false);
    run.out = out.str();
    run.err = err.str();
    return run;
}

inline std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, not an error.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeWholeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // The text "a\nb\n" gives two lines: the final newline adds no empty third.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace plovant::sim::test
