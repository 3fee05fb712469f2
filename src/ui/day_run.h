#pragma once

#include "career.h"
#include "career_run.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

// A run of days on the main window: one use of the day's command at a time,
// off a short timer, so that each day is shown before the next and the
// player can stop the run between any two days. The days are played by the
// very code the menu command runs, which reads the boxes as they stand.
class DayRun final : public QObject {
    Q_OBJECT
public:
    // One use of the day's command; none where it could not be used now.
    using PlayDay = std::function<std::optional<plovant::DayOutcome>()>;

    // Between two days, each of which takes a fraction of a millisecond:
    // a month goes by in under a tenth of a second and the longest run to a
    // meet's eve (688 days) in about one and a half, slow enough to be seen
    // and stopped, and every day's record is painted before the next.
    static constexpr int kDayIntervalMs = 2;

    DayRun(const plovant::Career& career, PlayDay playDay, QObject* parent = nullptr);

    bool goesOn() const { return run_.has_value(); }
    // Starts a run unless one goes on or it would play no day.
    void start(plovant::RunLength length);
    // Ends the run before its next day; a day being played (a meet's race)
    // is played to its end.
    void stop();

signals:
    void goesOnChanged(bool goesOn);

private:
    void playNextDay();
    void finish();

    const plovant::Career& career_;
    PlayDay playDay_;
    QTimer timer_;
    std::optional<plovant::CareerRun> run_;
};
