#pragma once

#include <cstdint>

namespace plovant {

// What the race tick draws, in the order it draws it. The race window paints
// with images; headless runs pass NullRaceCanvas or a recorder.
class RaceCanvas {
public:
    virtual ~RaceCanvas() = default;
    virtual void copyBackground() = 0;
    virtual void drawSprite(std::int32_t frame, std::int32_t x, std::int32_t y) = 0;
    virtual void showStamina(std::int32_t percent) = 0;
    virtual void showPlace(std::int32_t rank) = 0;
    virtual void copyToFront() = 0;
    virtual void presentFinish() = 0;
};

// Draws nothing. Being final, its calls are resolved and dropped at compile
// time wherever it is passed as itself (the headless tick and race).
class NullRaceCanvas final : public RaceCanvas {
public:
    void copyBackground() override {}
    void drawSprite(std::int32_t, std::int32_t, std::int32_t) override {}
    void showStamina(std::int32_t) override {}
    void showPlace(std::int32_t) override {}
    void copyToFront() override {}
    void presentFinish() override {}
};

} // namespace plovant
