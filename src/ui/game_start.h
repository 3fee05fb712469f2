#pragma once

#include "main_window.h"
#include "race_window.h"
#include "random_source.h"
#include "shared_race.h"
#include "window_meet_race.h"

#include <functional>
#include <memory>

class QWidget;

// The application's name, desktop entry and icon; set before any window.
void setUpApplication();

// One run of the game: the lane table every race of the run writes into, the
// main window (whose creation draws the athlete from the given random source)
// and, right after it, the race window of start-up. That one is never shown:
// its set-up, and the one tick its timer gives it once the event loop runs,
// leave on the lane table the speed the first meet starts from.
//
// A new career is the same start once more: a fresh lane table, a new
// athlete, and the hidden start-up race again.
class GameStart {
public:
    // Asked before a career under way is given up; true goes ahead.
    using Question = std::function<bool(QWidget& parent)>;

    // The game passes a ClockRandomSource; `tickMs` is the race windows' tick,
    // shorter only in tests that race whole careers through the windows.
    explicit GameStart(plovant::RandomSource& random, int tickMs = TForm2::kTickMs);
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;
    ~GameStart();

    TForm1& mainWindow() { return form1_; }
    // The run's lane table (tests race meets headless on it).
    SharedRace& race() { return race_; }
    // The race window of the latest start, hidden, until the next start.
    TForm2* startUpRace() const { return startUpRace_.get(); }

    // 新しいキャリア: asks first while a career is under way; does nothing
    // while a use of the menu is in progress or the question is open.
    void newCareer();
    // Replaces the Japanese yes/no question (tests answer it themselves).
    void setNewCareerQuestion(Question question) { question_ = std::move(question); }

private:
    void runStartUpRace();

    plovant::RandomSource& random_;
    int tickMs_;
    SharedRace race_;
    TForm1 form1_;
    WindowMeetRace meetRace_;
    std::unique_ptr<TForm2> startUpRace_;
    Question question_;
    bool changing_ = false;
};

// The question a new career asks while one is under way.
bool askToGiveUpTheCareer(QWidget& parent);
