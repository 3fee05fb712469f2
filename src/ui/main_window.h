#pragma once

#include "athlete.h"
#include "career.h"
#include "career_run.h"
#include "career_history.h"
#include "day_advance.h"
#include "meets.h"
#include "window_meet_race.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QCloseEvent;
class QCheckBox;
class QCloseEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QShowEvent;
class QWidget;
class DayRun;
class RecordWindow;
class SharedRace;

namespace plovant {
class RandomSource;
} // namespace plovant

// The home screen: the date, the four stats as numbers and bars, the eight
// training items and the two message lines, with the one menu command that
// moves the career on by a day, and the game menu beside it. It shows the
// career, which the core plays, and forwards the player's clicks to it.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 486;
    static constexpr int kClientHeight = 221;
    // Speed, stamina, technique and fatigue, top to bottom.
    static constexpr int kStatCount = 4;

    // The race windows of the run share the pace; the random source draws
    // the athlete here and the rivals of every race.
    TForm1(SharedRace& race, plovant::RandomSource& random, QWidget* parent = nullptr);
    ~TForm1() override;

    const plovant::Career& career() const { return career_; }
    const plovant::Athlete& athlete() const { return career_.athlete(); }
    plovant::RandomSource& random() { return random_; }

    // Meets are raced in a modal race window unless something else is put in
    // its place (tests race headless to get through a career quickly).
    void setMeetRace(plovant::MeetRace& race) { meetRace_ = &race; }

    // The shown stats of every day so far and every meet held, with places.
    const plovant::CareerHistory& history() const { return career_.history(); }
    // Days have been played and the season end has not come yet.
    bool careerUnderWay() const;
    // A use of the menu command is in progress (a meet's race may be open).
    bool dayRunning() const { return dayRunning_; }
    // A new career: a new athlete and the hidden start-up race, with the
    // controls as the window's creation leaves them.
    void beginNewCareer();

    // "成長の記録", once opened (it is made on first use).
    RecordWindow* recordWindow() const;

    // The boxes as the player has ticked them.
    plovant::TrainingSelection trainingBoxes() const { return tickedItems(); }
    // Shows a career opened from a file exactly as it was saved: the record,
    // the boxes and the menu command on or, after the end, off.
    void showOpenedCareer(const plovant::Career& career, const plovant::TrainingSelection& boxes);
    // Asked before the window closes; false keeps it open.
    void setCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }
    // A run of days (まとめて進行) is under way.
    bool runGoesOn() const;
    // Ends a run before its next day; anything that replaces the career
    // calls it first. Nothing happens when no run goes on.
    void stopRun();
    // A modal window (a meet's race, a question, a file dialog) holds the
    // main window: every command of the window then does nothing, however
    // it is triggered (a click, a key, a screen reader's press).
    bool commandsHeld() const;

signals:
    // 新しいキャリア was chosen; the start-up of the run decides and does it.
    void newCareerRequested();
    // A day, a meet or a new career is in the history.
    void historyChanged();
    // 開く, 保存 and 名前を付けて保存 were chosen.
    void openRequested();
    void saveRequested();
    void saveAsRequested();

public slots:
    void N1Click();
    // Opens the record window beside this one, or brings it to the front.
    void showRecordWindow();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Shows the record before the race window covers the main window, so the
    // day's date, stats and announcement are behind the race.
    class ShowingMeetRace final : public plovant::MeetRace {
    public:
        explicit ShowingMeetRace(TForm1& form) : form_(form) {}
        std::int32_t raceMeet(plovant::RaceState& race, const plovant::Athlete& athlete) override;

    private:
        TForm1& form_;
    };

    // A label that shows a number, remembering what it shows so an unchanged
    // value costs nothing.
    struct NumberLabel {
        QLabel* label = nullptr;
        std::int32_t shown = 0;
        const char* unit = nullptr; // how the date's number is spoken ("%1年"), to translate
        int rightEdge = 0;          // where set: the number grows to the left from here
        // The label's size for each text it has shown: laying a text out
        // again for the width it had last time is most of a day's cost.
        QHash<std::int32_t, QSize> sizes{};
    };
    struct TextLabel {
        QLabel* label = nullptr;
        std::string shown;
    };
    struct StatBar {
        QProgressBar* bar = nullptr;
        const char* stat = "";
        std::int32_t number = 0;
    };

    void createControls();
    void createGameMenu();
    // A command of `menu` with its keys, application-wide so that they work
    // from the record window too, and its words for a screen reader.
    QAction* addMenuCommand(QMenu& menu, const char* name, const QString& text, const QString& spoken,
                            QKeySequence keys);
    void createFileCommands();
    void createRunMenu();
    void reachTheDaysCommandFromEveryWindow();
    // Runs `command` when the action is triggered, unless commandsHeld().
    template <typename Command>
    void connectCommand(QAction* action, Command command);
    void startRun(plovant::RunLength length);
    void updateRunCommands();
    // N1Click's work: one use of the day's command. None while a use is in
    // progress.
    std::optional<plovant::DayOutcome> playDayCommand();
    void keepOnScreen();
    void FormCreate();
    void showRecord();
    void showDate();
    void refreshStats();
    void showMessages();
    void showNumber(NumberLabel& number, std::int32_t value);
    void showText(TextLabel& text, const std::string& value);
    void showBar(StatBar& bar, std::int32_t number, std::int32_t position);
    plovant::TrainingSelection tickedItems() const;

    plovant::Career career_;
    plovant::RandomSource& random_;
    WindowMeetRace windowMeetRace_;
    plovant::MeetRace* meetRace_;
    ShowingMeetRace showingMeetRace_{*this};
    // After the career it plays, which it reads to its end.
    std::unique_ptr<DayRun> dayRun_;

    // One use of the menu at a time, and a use that ran a modal race holds
    // the menu until what was posted during the race has been dropped.
    bool dayRunning_ = false;
    bool raceRan_ = false;
    bool placedWhenShown_ = false;
    std::function<bool()> closeGuard_;

    QPointer<RecordWindow> recordWindow_;

    QMenuBar* MainMenu1 = nullptr;
    QAction* N1 = nullptr;
    QMenu* gameMenu_ = nullptr;
    QMenu* runMenu_ = nullptr;
    QAction* weekRun_ = nullptr;
    QAction* monthRun_ = nullptr;
    QAction* eveRun_ = nullptr;
    QAction* stopRun_ = nullptr;
    QLabel* Label1 = nullptr;
    NumberLabel Labelyear;
    NumberLabel Labelmonth;
    NumberLabel Labelday;
    // Label2 to Label5 and ProgressBarsp to ProgressBartir, a row a stat.
    struct StatWidgets {
        NumberLabel number;
        StatBar bar;
    };
    std::array<StatWidgets, kStatCount> stats_{};
    std::array<QCheckBox*, plovant::kTrainingItemCount> checkBoxes_{};
    TextLabel Labelmes1;
    TextLabel Labelmes2;
};
