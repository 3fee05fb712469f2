// A day of the game as the player pays for it, with the record window open
// and without:
//
// - one use of 「日程進行(&A)」 with the record window open against the same
//   day of the same career with it closed, in turns, after 500 and after
//   3000 days: the chart keeps what it drew and adds the new day, so the
//   ratio should not grow with the history;
// - the main window's own part of a day against a bare window that updates
//   the same labels and bars from a career of its own, in turns;
// - a day from the keyboard (Alt+A, through Qt's shortcuts as a key press
//   goes) against a day triggered through its action, in turns: the key
//   should cost the same day and nothing more (the menu bar, which also
//   claims the key, stays as it is).
//
// Each day is played and then repainted: the event loop's paints and the
// backing store's flush, and on a display the round trip until the X server
// has taken all of it. plovant-bench-record-window measures on the offscreen
// platform; plovant-bench-record-window-xcb on the X display in DISPLAY, and
// says so and skips (exit 77) when there is none.

#include "athlete.h"
#include "career.h"
#include "career_session.h"
#include "font_families.h"
#include "headless_race.h"
#include "main_window.h"
#include "random_source.h"
#include "record_window.h"
#include "window_bench_main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

#ifdef PLOVANT_BENCH_ON_DISPLAY
constexpr bool kOnDisplay = true;
#else
constexpr bool kOnDisplay = false;
#endif

// Every side plays the same career: the same seed and boxes, running, rest
// and kick practice, so that the stats move most days as they do in play.
constexpr std::uint32_t kSeed = 7;
constexpr std::array<int, 3> kTicked{0, 1, 3};

plovant::TrainingSelection tickedSelection()
{
    plovant::TrainingSelection ticked{};
    for (const int item : kTicked)
        ticked[static_cast<std::size_t>(item)] = true;
    return ticked;
}
// Days timed in a row before the careers are played back to where the
// measurement starts; 3000 + this stays short of the career's end.
constexpr std::size_t kStretch = 200;

void repaint()
{
    QApplication::processEvents();
    if (kOnDisplay)
        QGuiApplication::sync();
}

double secondsSince(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// The game's main window on a seeded career, its meets raced headless.
class Game {
public:
    explicit Game(QPoint where) : random_(kSeed), session_(random_), form_(session_), headless_(random_)
    {
        form_.session().setMeetRace(headless_);
        day_ = form_.findChild<QAction*>(QStringLiteral("N1"));
        if (day_ == nullptr)
            qFatal("the main window has no action N1");
        tickBoxes();
        form_.show();
        form_.move(where);
        repaint();
    }

    void openRecord()
    {
        form_.showRecordWindow();
        repaint();
    }
    // One use of the menu command, as the player's click gives it.
    void day() { day_->trigger(); }
    // One press of Alt+A, with the Alt key's own press and release.
    void keyDay() { QTest::keyClick(&form_, Qt::Key_A, Qt::AltModifier); }
    // A press of Alt+B, which no command takes, then the menu command: what
    // a key press costs Qt to deliver, whatever it does.
    void keyThenDay()
    {
        QTest::keyClick(&form_, Qt::Key_B, Qt::AltModifier);
        day();
    }
    // Alt+A is an application-wide shortcut: of two games in one process
    // only one may claim it, or each press would go to the two in turn.
    void leaveTheKeyToTheOther() { day_->setShortcut({}); }
    // The window that takes the keyboard, as the player's click makes it.
    bool activate()
    {
        if (form_.isActiveWindow())
            return true;
        form_.activateWindow();
        return QTest::qWaitForWindowActive(&form_);
    }
    std::size_t days() const { return form_.session().career().history().days().size(); }
    bool over() const { return form_.session().career().over(); }
    const plovant::Athlete& athlete() const { return form_.session().athlete(); }

    // A new career (the random source goes on), played untimed to `days`.
    void playTo(std::size_t days)
    {
        session_.startNewCareer();
        tickBoxes();
        while (this->days() < days)
            day();
        repaint();
    }

private:
    void tickBoxes()
    {
        for (const int item : kTicked) {
            auto* box = form_.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(item));
            if (box == nullptr)
                qFatal("the main window has no CheckBox%d", item);
            box->setChecked(true);
        }
    }

    plovant::SeededRandomSource random_;
    CareerSession session_;
    TForm1 form_;
    plovant::HeadlessMeetRace headless_;
    QAction* day_ = nullptr;
};

// One use with the record window open against the same use with it closed,
// the order swapped every day. The time is the open side's; the closed
// side's and the ratio are counters.
void BM_DayWithRecordOpenAgainstClosed(benchmark::State& state)
{
    const auto from = static_cast<std::size_t>(state.range(0));
    Game open(QPoint(0, 0));
    Game closed(QPoint(0, 560));
    open.openRecord();
    const auto restart = [&] {
        open.playTo(from);
        closed.playTo(from);
    };
    restart();
    double openSeconds = 0;
    double closedSeconds = 0;
    bool closedFirst = false;
    const auto timed = [](Game& game) {
        const Clock::time_point before = Clock::now();
        game.day();
        repaint();
        return secondsSince(before);
    };
    for (auto _ : state) {
        double wall = 0;
        if (closedFirst) {
            closedSeconds += timed(closed);
            wall = timed(open);
        } else {
            wall = timed(open);
            closedSeconds += timed(closed);
        }
        closedFirst = !closedFirst;
        openSeconds += wall;
        state.SetIterationTime(wall);
        if (open.days() != closed.days() || open.athlete().tired != closed.athlete().tired) {
            state.SkipWithError("the two windows played different careers");
            return;
        }
        if (open.days() >= from + kStretch || open.over())
            restart();
    }
    const auto days = static_cast<double>(state.iterations());
    state.counters["closed_us"] = closedSeconds / days * 1e6;
    state.counters["ratio"] = openSeconds / closedSeconds;
    state.counters["days"] = static_cast<double>(from);
}
BENCHMARK(BM_DayWithRecordOpenAgainstClosed)->Arg(500)->Arg(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A day from the keyboard against the same day through the action, the
// order swapped every day; the record window closed on both. The time is
// the key's side; the action's and the ratio are counters. `press` is the
// key side's use: Alt+A itself, or (the control) a key no command takes
// and then the action.
void keyAgainstAction(benchmark::State& state, void (Game::*press)())
{
    Game byAction(QPoint(0, 560));
    Game byKey(QPoint(0, 0));
    byAction.leaveTheKeyToTheOther();
    byKey.playTo(1);
    byAction.playTo(1);
    double keySeconds = 0;
    double actionSeconds = 0;
    bool actionFirst = false;
    const auto timed = [](auto use) {
        const Clock::time_point before = Clock::now();
        use();
        repaint();
        return secondsSince(before);
    };
    // A game takes the keyboard back after its meet's race, as it should for
    // its player: before each press the key's side takes it again, untimed.
    const auto pressed = [&] {
        if (!byKey.activate())
            return -1.0;
        return timed([&] { (byKey.*press)(); });
    };
    for (auto _ : state) {
        double wall = 0;
        if (actionFirst) {
            actionSeconds += timed([&] { byAction.day(); });
            wall = pressed();
        } else {
            wall = pressed();
            actionSeconds += timed([&] { byAction.day(); });
        }
        if (wall < 0) {
            state.SkipWithError("the main window was not made active");
            return;
        }
        actionFirst = !actionFirst;
        keySeconds += wall;
        state.SetIterationTime(wall);
        if (byKey.days() != byAction.days() || byKey.athlete().tired != byAction.athlete().tired) {
            state.SkipWithError("a key press did not play exactly one day");
            return;
        }
        if (byKey.over()) {
            byKey.playTo(1);
            byAction.playTo(1);
        }
    }
    state.counters["action_us"] = actionSeconds / static_cast<double>(state.iterations()) * 1e6;
    state.counters["ratio"] = keySeconds / actionSeconds;
}

void BM_KeyDayAgainstActionDay(benchmark::State& state)
{
    keyAgainstAction(state, &Game::keyDay);
}
BENCHMARK(BM_KeyDayAgainstActionDay)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeyThenActionAgainstAction(benchmark::State& state)
{
    keyAgainstAction(state, &Game::keyThenDay);
}
BENCHMARK(BM_KeyThenActionAgainstAction)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The captions, the date's frame and the training items, as the main window
// has them.
struct Caption {
    int x;
    int y;
    const char* text;
};
constexpr Caption kCaptions[] = {
    {32, 8, "年　　月　   日"}, {0, 32, "スピード"}, {0, 56, "スタミナ"}, {8, 80, "技術"}, {8, 104, "疲労"},
    {320, 16, "練習メニュー"},
};
constexpr Caption kTrainingItems[] = {
    {264, 32, "ランニング"},   {360, 32, "休養"},     {264, 56, "ターン練習"},   {360, 56, "キック練習"},
    {264, 80, "クロール練習"}, {360, 80, "潜水練習"}, {264, 104, "フォーム練習"}, {360, 104, "ウェイトトレーニング"},
};

// The smallest main window we would write for the same day: the client's
// captions, boxes, labels and bars in their places, each changing label as
// wide as its widest text from the start, updated with plain setText and
// setValue.
class BareWindow {
public:
    BareWindow()
    {
        QFont face;
        face.setFamilies(plovant::gameFontFamilies());
        face.setPixelSize(12);
        face.setStyleHint(QFont::SansSerif);
        window_.setFont(face);
        QMenuBar* menu = window_.menuBar();
        menu->setNativeMenuBar(false);
        menu->addAction(QStringLiteral("日程進行(&A)"));
        menu->addMenu(QStringLiteral("ゲーム(&G)"));
        auto* client = new QWidget(&window_);
        client->setFixedSize(TForm1::kClientWidth, TForm1::kClientHeight);
        window_.setCentralWidget(client);
        window_.layout()->setSizeConstraint(QLayout::SetFixedSize);
        for (const Caption& caption : kCaptions) {
            auto* label = new QLabel(QString::fromUtf8(caption.text), client);
            label->move(caption.x, caption.y);
            label->adjustSize();
        }
        for (const Caption& item : kTrainingItems)
            (new QCheckBox(QString::fromUtf8(item.text), client))->setGeometry(item.x, item.y, 97, 17);
        auto* frame = new QFrame(client);
        frame->setFrameShape(QFrame::Box);
        frame->setGeometry(56, 144, 385, 73);
        const QFontMetrics metrics(face);
        const auto label = [&](int x, int y, const QString& widest) {
            auto* shown = new QLabel(client);
            shown->setGeometry(x, y, metrics.horizontalAdvance(widest) + 2, metrics.height());
            return shown;
        };
        year_ = label(14, 8, QStringLiteral("10"));
        month_ = label(48, 8, QStringLiteral("12"));
        day_ = label(80, 8, QStringLiteral("30"));
        constexpr std::array<int, 4> rows{32, 56, 80, 104};
        for (std::size_t stat = 0; stat < rows.size(); ++stat) {
            numbers_[stat] = label(208, rows[stat], QStringLiteral("-99999"));
            bars_[stat] = new QProgressBar(client);
            bars_[stat]->setGeometry(48, rows[stat], 153, 17);
            bars_[stat]->setRange(0, 100);
            bars_[stat]->setTextVisible(false);
        }
        mes1_ = new QLabel(client);
        mes1_->setGeometry(64, 152, 370, metrics.height());
        mes2_ = new QLabel(client);
        mes2_->setGeometry(64, 176, 370, metrics.height());
    }

    void show(QPoint where)
    {
        window_.show();
        window_.move(where);
        repaint();
    }

    void update(const plovant::Athlete& athlete)
    {
        year_->setText(QString::number(athlete.year));
        month_->setText(QString::number(athlete.month));
        day_->setText(QString::number(athlete.day));
        const std::array<std::int32_t, 4> values{athlete.speed, athlete.stamina, athlete.technique, athlete.tired};
        const std::array<std::int32_t, 4> positions{athlete.bars.speed, athlete.bars.stamina, athlete.bars.technique,
                                                    athlete.bars.tired};
        for (std::size_t stat = 0; stat < values.size(); ++stat) {
            numbers_[stat]->setText(QString::number(values[stat]));
            bars_[stat]->setValue(plovant::shownBarValue(positions[stat]));
        }
        mes1_->setText(QString::fromStdString(athlete.mes1));
        mes2_->setText(QString::fromStdString(athlete.mes2));
    }

private:
    QMainWindow window_;
    QLabel* year_ = nullptr;
    QLabel* month_ = nullptr;
    QLabel* day_ = nullptr;
    std::array<QLabel*, 4> numbers_{};
    std::array<QProgressBar*, 4> bars_{};
    QLabel* mes1_ = nullptr;
    QLabel* mes2_ = nullptr;
};

// The bare window on a career of its own, played by the core as the main
// window plays it: the same seed, the same headless meets.
class BareGame {
public:
    BareGame() : random_(kSeed), headless_(random_)
    {
        window_.show(QPoint(520, 0));
        restart();
    }

    void day()
    {
        career_.playDay(tickedSelection(), headless_);
        window_.update(career_.athlete());
    }
    void restart()
    {
        career_.start(random_);
        window_.update(career_.athlete());
        repaint();
    }
    const plovant::Career& career() const { return career_; }

private:
    plovant::SeededRandomSource random_;
    plovant::HeadlessMeetRace headless_;
    plovant::Career career_;
    BareWindow window_;
};

// The main window's day (the core's day, the labels, bars and messages, and
// the repaint) against the bare window's day of the same career, in turns.
void BM_MainWindowDayAgainstBareWindow(benchmark::State& state)
{
    Game game(QPoint(0, 0));
    BareGame bare;
    double gameSeconds = 0;
    double bareSeconds = 0;
    bool bareFirst = false;
    const auto timed = [](auto& side) {
        const Clock::time_point before = Clock::now();
        side.day();
        repaint();
        return secondsSince(before);
    };
    for (auto _ : state) {
        double wall = 0;
        if (bareFirst) {
            bareSeconds += timed(bare);
            wall = timed(game);
        } else {
            wall = timed(game);
            bareSeconds += timed(bare);
        }
        bareFirst = !bareFirst;
        gameSeconds += wall;
        state.SetIterationTime(wall);
        if (game.athlete().tired != bare.career().athlete().tired
            || game.days() != bare.career().history().days().size()) {
            state.SkipWithError("the main window and the bare window played different careers");
            return;
        }
        if (game.over()) {
            game.playTo(1);
            bare.restart();
        }
    }
    state.counters["bare_us"] = bareSeconds / static_cast<double>(state.iterations()) * 1e6;
    state.counters["ratio"] = gameSeconds / bareSeconds;
}
BENCHMARK(BM_MainWindowDayAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return plovant::bench::runWindowBenchmarks(argc, argv, kOnDisplay, "the record window's benchmarks");
}
