#pragma once

#include "athlete.h"
#include "career_run.h"
#include "day_advance.h"
#include "even_digits.h"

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
class QCheckBox;
class QCloseEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QShowEvent;
class QWidget;
class CareerSession;
class RecordWindow;

// The home screen: the date, the four stats as numbers and bars, the eight
// training items and the two message lines, with the one menu command that
// moves the career on by a day, and the game menu beside it. It shows the
// session's career and forwards the player's clicks to it.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 486;
    static constexpr int kClientHeight = 221;
    // Speed, stamina, technique and fatigue, top to bottom.
    static constexpr int kStatCount = 4;

    explicit TForm1(CareerSession& session, QWidget* parent = nullptr);
    ~TForm1() override;

    CareerSession& session() const { return session_; }

    // "成長の記録", once opened (it is made on first use).
    RecordWindow* recordWindow() const;

    // Asked before the window closes; false keeps it open.
    void setCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }
    // The coach ticks the boxes day by day: the title says so.
    void setCoachTicking(bool ticking);

signals:
    // 新しいキャリア was chosen; the start-up of the run decides and does it.
    void newCareerRequested();
    // コーチに相談 was chosen.
    void coachRequested();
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
        QString shown;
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
    void listenToTheSession();
    // Runs `command` when the action is triggered, unless a modal window
    // holds the commands.
    template <typename Command>
    void connectCommand(QAction* action, Command command);
    void updateCommands();
    void runToTheEve();
    void showCareer();
    void showBoxes();
    void showTitle();
    void boxToggled(int item, bool ticked);
    void keepOnScreen();
    void showRecord();
    void showDate();
    void flowDateRow();
    void refreshStats();
    void showMessages();
    void showNumber(NumberLabel& number, std::int32_t value);
    void showText(TextLabel& text, const QString& value);
    void showBar(StatBar& bar, std::int32_t number, std::int32_t position);

    CareerSession& session_;
    bool placedWhenShown_ = false;
    bool coachTicking_ = false;
    std::function<bool()> closeGuard_;
    EvenDigits evenDigits_;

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
    // Where the date reads "Year 1, 7/20" (not in Japanese): its separators.
    QLabel* dateComma_ = nullptr;
    QLabel* dateSlash_ = nullptr;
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
