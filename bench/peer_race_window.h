#pragma once

#include "lane_table.h"
#include "race_canvas.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QProgressBar;

namespace plovant::bench {

// The peer the race window's repainted tick is held to: the smallest Qt
// window we would write for the same picture. 620 × 418 like the race
// window, the same three labels and stamina bar in the same places, the pool
// painted straight from its picture with the sprites over it in paintEvent,
// no surfaces of its own, and each tick asks to repaint only the sprites'
// old and new cells and a label or bar whose value changed. It draws what
// the core's tick tells it, as the race window does.
class PeerRaceWindow final : public QWidget, public RaceCanvas {
public:
    PeerRaceWindow();

    void copyBackground() override;
    void drawSprite(std::int32_t frame, std::int32_t x, std::int32_t y) override;
    void showStamina(std::int32_t percent) override;
    void showPlace(std::int32_t rank) override;
    void copyToFront() override;
    void presentFinish() override {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Sprite {
        std::int32_t frame, x, y;
    };
    QRect cellOf(const Sprite& sprite) const;

    QImage pool_;
    QImage sprites_;
    QLabel* place_ = nullptr;
    QProgressBar* stamina_ = nullptr;
    std::array<Sprite, kLaneCount> shown_{};
    int shownCount_ = 0;
    std::array<Sprite, kLaneCount> next_{};
    int nextCount_ = 0;
    std::int32_t shownPercent_ = -1;
    std::int32_t shownRank_ = -1;
};

} // namespace plovant::bench
