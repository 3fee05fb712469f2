#pragma once

#include "athlete.h"
#include "career.h"
#include "career_history.h"
#include "day_advance.h"
#include "meets.h"
#include "window_meet_race.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <string>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QShowEvent;
class QWidget;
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

signals:
    // 新しいキャリア was chosen; the start-up of the run decides and does it.
    void newCareerRequested();
    // A day, a meet or a new career is in the history.
    void historyChanged();

public slots:
    void N1Click();
    // Opens the record window beside this one, or brings it to the front.
    void showRecordWindow();

protected:
    void showEvent(QShowEvent* event) override;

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

    // One use of the menu at a time, and a use that ran a modal race holds
    // the menu until what was posted during the race has been dropped.
    bool dayRunning_ = false;
    bool raceRan_ = false;
    bool placedWhenShown_ = false;

    QPointer<RecordWindow> recordWindow_;

    QMenuBar* MainMenu1 = nullptr;
    QAction* N1 = nullptr;
    QMenu* gameMenu_ = nullptr;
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
