#pragma once

#include "race_pace.h"

#include <QObject>
#include <QPointer>

#include <functional>

// What the race windows of one run share: the pace the player chose, and
// which window races on the career's lane table. Every race of a career
// writes into the one table, so a window that sets up a new race first
// takes the table over from the window before it.
class SharedRace {
public:
    // Makes `window` the one racing on the table; `handOver` is what it does
    // when a later window takes the table from it. The window that raced
    // until now, if it still exists, does its own hand-over first.
    void takeOver(QObject& window, std::function<void()> handOver);

    // The pace the player chose last; later races of the run start at it.
    RacePace pace() const { return pace_; }
    void setPace(RacePace pace) { pace_ = pace; }

private:
    QPointer<QObject> racing_;
    std::function<void()> handOver_;
    RacePace pace_ = RacePace::Times1;
};
