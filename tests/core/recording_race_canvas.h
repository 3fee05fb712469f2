/*
 * Turns the drawing calls of a race tick into plain values that a test can compare and print. The
 * recorder builds each value with the same helper functions that a test can use to spell its
 * expected list, so comparing that list with `calls` checks kind, arguments and order together.
 */
#pragma once

#include "race_canvas.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace plovant::test {

// One drawing call of the race tick, with its arguments.
struct CanvasCall {
    enum class Kind { Background, Sprite, Stamina, Place, Front, Finish };
    Kind kind;
    std::int32_t a = 0; // frame, percent or rank
    // x and y are set for Sprite alone; other kinds leave them at 0, so they never upset a
    // comparison.
    std::int32_t x = 0;
    std::int32_t y = 0;

    // Compares the kind too: stamina(3) and place(3) both hold a = 3 but differ.
    friend bool operator==(const CanvasCall&, const CanvasCall&) = default;
};

inline CanvasCall background() { return {CanvasCall::Kind::Background}; }
inline CanvasCall sprite(std::int32_t frame, std::int32_t x, std::int32_t y) { return {CanvasCall::Kind::Sprite, frame, x, y}; }
inline CanvasCall stamina(std::int32_t percent) { return {CanvasCall::Kind::Stamina, percent}; }
inline CanvasCall place(std::int32_t rank) { return {CanvasCall::Kind::Place, rank}; }
inline CanvasCall front() { return {CanvasCall::Kind::Front}; }
inline CanvasCall finish() { return {CanvasCall::Kind::Finish}; }

// Prints a call with just the arguments its kind uses, as in sprite(2, 10, 20).
inline std::ostream& operator<<(std::ostream& out, const CanvasCall& call)
{
    switch (call.kind) {
    case CanvasCall::Kind::Background:
        return out << "background";
    case CanvasCall::Kind::Sprite:
        return out << "sprite(" << call.a << ", " << call.x << ", " << call.y << ")";
    case CanvasCall::Kind::Stamina:
        return out << "stamina(" << call.a << ")";
    case CanvasCall::Kind::Place:
        return out << "place(" << call.a << ")";
    case CanvasCall::Kind::Front:
        return out << "front";
    case CanvasCall::Kind::Finish:
        return out << "finish";
    }
    return out;
}

// Remembers every drawing call in order, so a test can read back what the
// race window would have painted.
class RecordingRaceCanvas final : public RaceCanvas {
public:
    void copyBackground() override { calls.push_back(background()); }
    void drawSprite(std::int32_t frame, std::int32_t x, std::int32_t y) override { calls.push_back(sprite(frame, x, y)); }
    void showStamina(std::int32_t percent) override { calls.push_back(stamina(percent)); }
    void showPlace(std::int32_t rank) override { calls.push_back(place(rank)); }
    void copyToFront() override { calls.push_back(front()); }
    void presentFinish() override { calls.push_back(finish()); }

    // Nothing here empties this, so several ticks run together unless the test clears it between
    // them.
    std::vector<CanvasCall> calls;
};

} // namespace plovant::test
