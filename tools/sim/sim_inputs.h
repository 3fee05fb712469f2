#pragma once

#include "sim_options.h"

#include <optional>
#include <string>

namespace plovant::sim {

// Reads the files the options name, the plan file and the career to go on
// from, into `options`, so that nothing is run before every input has been
// checked. A file of plovant-sim's own holds its generator, seeded from its
// seed: the run goes on from that seed. Gives the one line that tells what
// is wrong, if anything.
std::optional<std::string> readInputFiles(SimOptions& options);

} // namespace plovant::sim
