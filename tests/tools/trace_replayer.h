#pragma once

#include <QJsonObject>

#include <string>
#include <vector>

namespace plovant::sim::test {

struct TraceLine {
    std::string text;
    QJsonObject json;
    std::string event;
};

// A trace's lines, each parsed; on a line that is not one JSON object
// `error` names it and the result is empty.
std::vector<TraceLine> parseTrace(const std::string& text, std::string& error);

struct Replay {
    std::string trace;                 // the replayed career, written as a trace
    std::vector<std::string> problems; // draws that did not line up, and the like
};

// Plays a traced career again straight through the core: the trace's draw
// events become a scripted random source (each asked with the same n), the
// menuFlags of its day events the boxes of each use. Writes what it plays
// with the same trace writer, so an exact replay gives the trace back.
Replay replayTrace(const std::vector<TraceLine>& lines);

} // namespace plovant::sim::test
