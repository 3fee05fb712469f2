#pragma once

#include "career.h"
#include "career_run.h"
#include "day_advance.h"
#include "headless_race.h"
#include "meets.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DayRun;

namespace plovant {
class RandomSource;
} // namespace plovant

// The career being played, behind every window: the career itself, the
// eight boxes as the player has ticked them, the file it has and whether it
// has changes not saved, the runs of まとめて進行 and the one use of the
// day's command at a time. Windows ask it and listen to what it says
// happened; none reaches another window for the career.
class CareerSession final : public QObject {
    Q_OBJECT
public:
    // Whether a modal window holds the game's commands now.
    using Hold = std::function<bool()>;

    // Starts a career at once, as the game's start does: the athlete's draws,
    // then the hidden start-up race. Meets race headless until a window's
    // race is put in place.
    explicit CareerSession(plovant::RandomSource& random, QObject* parent = nullptr);
    ~CareerSession() override;

    const plovant::Career& career() const { return career_; }
    const plovant::Athlete& athlete() const { return career_.athlete(); }
    const plovant::TrainingSelection& boxes() const { return boxes_; }
    // The facts of the last use of the day's command (for a career opened,
    // found again from its record).
    const plovant::DayOutcome& lastDay() const { return lastDay_; }

    // Empty while the career has never been saved or opened.
    const QString& filePath() const { return path_; }
    // A day played or a box changed since the career started, was opened or saved.
    bool unsaved() const { return unsaved_; }
    // A day played since then: what is lost if the career is given up.
    bool daysUnsaved() const { return daysUnsaved_; }

    // A use of the day's command is in progress (its meet's race may be open).
    bool dayRunning() const { return dayRunning_; }
    bool runGoesOn() const;
    // A modal window holds the commands: nothing the player asks for is done.
    bool held() const { return hold_ && hold_(); }

    void setMeetRace(plovant::MeetRace& race) { meetRace_ = &race; }
    void setHold(Hold hold) { hold_ = std::move(hold); }

    // The player ticks or clears a box; the next day reads it.
    void setBox(int item, bool ticked);
    // The boxes set for the player (by an assistant, say).
    void setBoxes(const plovant::TrainingSelection& boxes);

    // One use of the day's command with the boxes as they stand. None while
    // held, while a run goes on, or inside a use already in progress.
    std::optional<plovant::DayOutcome> playDay();
    // A run of days, each one use of the command; nothing while held, while
    // one goes on, while a day is being played or once the career is over.
    void startRun(plovant::RunLength length);
    // Ends a run before its next day; nothing happens when none goes on.
    void stopRun();

    // A new career in place of this one; the caller has asked first.
    void startNewCareer();
    // A career opened (or given back) from `path`, exactly as it was kept.
    void adoptCareer(const plovant::Career& career, const plovant::TrainingSelection& boxes, const QString& path);
    // A career given back after the game ended without saving it: as it was
    // after its last day shown, its days still not saved.
    void adoptRestoredCareer(const plovant::Career& career, const plovant::TrainingSelection& boxes, const QString& path);
    // The career as it stands is now in the file at `path`.
    void markSaved(const QString& path);

signals:
    // Before the day reads the boxes.
    void aboutToPlayDay();
    // The day's training is done and its meet's race comes next.
    void meetAboutToBeRaced();
    // The race is over and its window closed; the day is not over yet.
    void meetRaced();
    void dayPlayed(const plovant::DayOutcome& outcome, const plovant::TrainingSelection& played);
    // A new career, or one opened or given back.
    void careerReplaced();
    void boxesChanged();
    // The player, not the game, ticked or cleared a box.
    void playerTouchedBox();
    // The file's name, or whether the career has changes not saved.
    void fileStateChanged();
    void runChanged(bool goesOn);

private:
    // Shows what the day has done so far before the race window covers it.
    class AnnouncedMeetRace final : public plovant::MeetRace {
    public:
        explicit AnnouncedMeetRace(CareerSession& session) : session_(session) {}
        std::int32_t raceMeet(plovant::RaceState& race, const plovant::Athlete& athlete) override;

    private:
        CareerSession& session_;
    };

    std::optional<plovant::DayOutcome> playOneDay();
    void replaceCareer(const plovant::Career& career, const plovant::TrainingSelection& boxes, const QString& path,
                       bool daysUnsaved);
    void setFileState(const QString& path, bool unsaved, bool daysUnsaved);

    plovant::Career career_;
    plovant::TrainingSelection boxes_{};
    plovant::DayOutcome lastDay_{};
    plovant::RandomSource& random_;
    plovant::HeadlessMeetRace headlessRace_;
    plovant::MeetRace* meetRace_ = &headlessRace_;
    AnnouncedMeetRace announcedRace_{*this};
    Hold hold_;
    // After the career: the run reads it to its end.
    std::unique_ptr<DayRun> run_;

    QString path_;
    bool unsaved_ = false;
    bool daysUnsaved_ = false;
    bool dayRunning_ = false;
    bool raceRan_ = false;
};

Q_DECLARE_METATYPE(plovant::DayOutcome)
Q_DECLARE_METATYPE(plovant::TrainingSelection)
