#pragma once

#include "athlete.h"
#include "day_advance.h"
#include "meets.h"
#include "window_meet_race.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <string>

class QAction;
class QCheckBox;
class QLabel;
class QMenuBar;
class QProgressBar;
class QWidget;
class SharedRace;

namespace plovant {
class RandomSource;
} // namespace plovant

// The home screen: the date, the four stats as numbers and bars, the eight
// training items and the two message lines, with the one menu command that
// moves the career on by a day. It owns the athlete; the rules are the core's.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 486;
    static constexpr int kClientHeight = 221;
    // Speed, stamina, technique and fatigue, top to bottom.
    static constexpr int kStatCount = 4;

    // The race state is shared with every race window of the run; the random
    // source draws the athlete here and the rivals of every race.
    TForm1(SharedRace& race, plovant::RandomSource& random, QWidget* parent = nullptr);
    ~TForm1() override;

    const plovant::Athlete& athlete() const { return athlete_; }
    plovant::RandomSource& random() { return random_; }

    // Meets are raced in a modal race window unless something else is put in
    // its place (tests race headless to get through a career quickly).
    void setMeetRace(plovant::MeetRace& race) { meetRace_ = &race; }

public slots:
    void N1Click();

private:
    // Shows the record before the race window covers the main window, so the
    // day's date, stats and announcement are behind the race.
    class ShowingMeetRace final : public plovant::MeetRace {
    public:
        explicit ShowingMeetRace(TForm1& form) : form_(form) {}
        std::int32_t raceMeet(const plovant::Athlete& athlete) override;

    private:
        TForm1& form_;
    };

    // A label that shows a number, remembering what it shows so an unchanged
    // value costs nothing.
    struct NumberLabel {
        QLabel* label = nullptr;
        std::int32_t shown = 0;
        const char* unit = nullptr; // spoken after the number, for the date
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
    void FormCreate();
    void showRecord();
    void showDate();
    void refreshStats();
    void showMessages();
    void showNumber(NumberLabel& number, std::int32_t value);
    void showText(TextLabel& text, const std::string& value);
    void showBar(StatBar& bar, std::int32_t number, std::int32_t position);
    plovant::TrainingSelection tickedItems() const;

    plovant::Athlete athlete_;
    plovant::RandomSource& random_;
    WindowMeetRace windowMeetRace_;
    plovant::MeetRace* meetRace_;
    ShowingMeetRace showingMeetRace_{*this};

    // One use of the menu at a time, and a use that ran a modal race holds
    // the menu until what was posted during the race has been dropped.
    bool dayRunning_ = false;
    bool raceRan_ = false;

    QMenuBar* MainMenu1 = nullptr;
    QAction* N1 = nullptr;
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
