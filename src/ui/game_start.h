#pragma once

#include "career_file_commands.h"
#include "career_recovery.h"
#include "career_session.h"
#include "coach_follower.h"
#include "journal_draws.h"
#include "main_window.h"
#include "race_window.h"
#include "random_source.h"
#include "shared_race.h"
#include "window_meet_race.h"

#include <QPointer>

class CoachWindow;
#include <QString>

#include <memory>

// The application's name, desktop entry and icon; set before any window.
void setUpApplication();

// One run of the game: the career session, whose creation starts the career
// (the athlete's draws from the given random source, then the hidden race of
// start-up, which leaves on the lane table the speed the first meet starts
// from), the main window that shows it, the file commands, and the pace its
// race windows share.
//
// A new career is the same start once more.
class GameStart {
public:
    // The game passes a ClockRandomSource; `tickMs` is the race windows' tick,
    // shorter only in tests that race whole careers through the windows.
    // With a `recoveryFolder` (the game's own data folder) the career's
    // unsaved days are kept in a journal there and offered back after a
    // crash; without one (tests of other things) nothing is written.
    explicit GameStart(plovant::RandomSource& random, int tickMs = TForm2::kTickMs, const QString& recoveryFolder = {});
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;
    ~GameStart();

    CareerSession& session() { return session_; }
    TForm1& mainWindow() { return form1_; }
    // What the run's race windows share.
    SharedRace& race() { return race_; }

    // 新しいキャリア: asks first about days not saved; does nothing while a
    // use of the menu is in progress or the question is open.
    void newCareer();

    // 開く, 保存 and 名前を付けて保存, and the question before a career is given up.
    CareerFileCommands& files() { return files_; }
    // コーチに相談: opens the coach's window (made on first use) and asks.
    void askCoach();
    CoachWindow* coachWindow() const;
    CoachFollower& coach() { return coach_; }

    // The journal of unsaved days, if the game keeps one.
    CareerRecovery* recovery() { return recovery_.get(); }
    // At start: a career a game left unsaved, offered back (asked first);
    // true when it is on screen.
    bool offerLeftCareer();
    // The session manager's logout: with days not saved, the question when
    // the player may be asked (false: cancel the logout), else the journal
    // is kept for the next start. Either way the window then closes
    // without a second question.
    bool commitData(bool mayAsk);

private:
    bool mayClose();

    plovant::RandomSource& random_;
    // Every draw of the game goes through it, so a race is journalled as its draws.
    plovant::journal::RecordingRandomSource recording_;
    SharedRace race_;
    CareerSession session_;
    // Listens to the session before any window does.
    std::unique_ptr<CareerRecovery> recovery_;
    TForm1 form1_;
    WindowMeetRace meetRace_;
    CareerFileCommands files_;
    CoachFollower coach_;
    QPointer<CoachWindow> coachWindow_;
    bool changing_ = false;
    bool sessionEnding_ = false;
};
