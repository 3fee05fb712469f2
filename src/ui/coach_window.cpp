/*
 * Searches for training plans on a worker thread and shows what it finds. ask() gives the worker a
 * copy of the career; progress and the finished advice come back as queued calls, so the widgets
 * are touched on the window's own thread. showAdvice() joins the worker and fills the plan labels
 * and the chart, and followBest() hands the first plan to the follower. cancel() raises the stop
 * flag the worker shares and waits for it to end, which has to happen before another search starts
 * or the window goes.
 */
#include "coach_window.h"

#include "career_session.h"
#include "coach_follower.h"
#include "coach_words.h"
#include "game_font.h"
#include "meet_slots.h"
#include "shown_messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

// The best plan's chance of winning each meet still to come, a bar a meet.
class WinChanceChart final : public QWidget {
public:
    explicit WinChanceChart(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("coachChart"));
        setAccessibleName(CoachWindow::tr("大会ごとの優勝の見込み"));
        setMinimumSize(520, 140);
    }
    // Each meet still to come: its year under its bar, its name in the
    // tooltip and the description a screen reader reads.
    void setChances(std::vector<std::tuple<int, QString, double>> chances)
    {
        chances_ = std::move(chances);
        QStringList spoken;
        for (const auto& [year, meet, chance] : chances_)
            spoken << QStringLiteral("%1 %2%").arg(meet).arg(qRound(chance * 100));
        setAccessibleDescription(spoken.join(QStringLiteral(", ")));
        setToolTip(spoken.join(QLatin1Char('\n')));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (chances_.empty())
            return;
        // One label row is kept above the tallest bar and one below for the years. At height 140
        // with 15-pixel labels the bar area is 106: a chance of 0.5 gives a bar of 53 from y 68 to
        // 121, its percentage just above it and the year at 123.
        const int labelHeight = fontMetrics().height();
        const int barArea = height() - 2 * labelHeight - 4;
        // No division by zero, as an empty chart has returned above. Whole pixels only: six meets
        // across 520 get 86 each, and the last 4 pixels stay blank.
        const int step = width() / static_cast<int>(chances_.size());
        for (std::size_t i = 0; i < chances_.size(); ++i) {
            const auto& [year, meet, chance] = chances_[i];
            const int x = static_cast<int>(i) * step;
            const int bar = static_cast<int>(barArea * chance);
            painter.fillRect(QRect(x + step / 4, labelHeight + barArea - bar, step / 2, bar), QColor(0x2e, 0x86, 0xde));
            painter.setPen(Qt::black);
            painter.drawText(QRect(x, labelHeight + barArea - bar - labelHeight, step, labelHeight), Qt::AlignCenter,
                             QStringLiteral("%1%").arg(qRound(chance * 100)));
            painter.drawText(QRect(x, height() - labelHeight - 2, step, labelHeight), Qt::AlignCenter,
                             CoachWindow::tr("%1年").arg(year));
        }
    }

private:
    std::vector<std::tuple<int, QString, double>> chances_;
};

namespace {

// The slot must be a real index into meetSlots(): the cast would turn -1 into a huge one, so
// showAdvice() tests its "no meet ahead" value before calling.
QString meetLabel(int slot)
{
    const plovant::MeetSlot& meet = plovant::meetSlots()[static_cast<std::size_t>(slot)];
    return CoachWindow::tr("%1年 %2").arg(meet.year).arg(shownMeetName(meet.meet->meetName));
}

} // namespace

CoachWindow::CoachWindow(CareerSession& session, CoachFollower& follower, QWidget* parent)
    : QDialog(parent), session_(session), follower_(follower)
{
    setObjectName(QStringLiteral("CoachWindow"));
    setWindowTitle(tr("コーチに相談"));
    setFont(gameFont());
    setModal(false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    createControls();
    layOut();
    // A new career, or one opened, makes the advice a stranger's.
    connect(&session_, &CareerSession::careerReplaced, this, [this] {
        cancel();
        clearAdvice(tr("キャリアが変わりました。もう一度相談してください。"));
    });
}

void CoachWindow::createControls()
{
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("coachStatus"));
    status_->setWordWrap(true);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("coachProgress"));
    progress_->setAccessibleName(tr("相談の進み具合"));
    progress_->setRange(0, 100);
    cancel_ = new QPushButton(tr("中止"), this);
    cancel_->setObjectName(QStringLiteral("coachCancel"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one by accident.
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        cancel();
        clearAdvice(tr("相談を中止しました。"));
    });
    follow_ = new QPushButton(tr("この計画で進める"), this);
    follow_->setObjectName(QStringLiteral("coachFollow"));
    follow_->setAutoDefault(false);
    follow_->setEnabled(false);
    connect(follow_, &QPushButton::clicked, this, &CoachWindow::followBest);
    chart_ = new WinChanceChart(this);
}

void CoachWindow::layOut()
{
    auto* top = new QHBoxLayout;
    top->addWidget(progress_, 1);
    top->addWidget(cancel_);
    // A plan of many phases is a long sentence: the plans scroll.
    auto* plans = new QWidget;
    plans_ = new QVBoxLayout(plans);
    // This stretch stays the last item for good: it holds the labels at the top, showAdvice()
    // inserts before it and clearAdvice() stops when it alone is left.
    plans_->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("coachPlans"));
    scroll->setWidget(plans);
    scroll->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addLayout(top);
    layout->addWidget(scroll, 2);
    layout->addWidget(chart_, 1);
    layout->addWidget(follow_);
    resize(720, 560);
}

CoachWindow::~CoachWindow()
{
    // Destroying a std::thread that is still joinable terminates the program, and the worker uses
    // stop_ and this window until it ends. The button cancel() disables still exists here, as
    // QWidget deletes its children later.
    cancel();
}

void CoachWindow::ask()
{
    // First of all, because assigning to worker_ while it is joinable would terminate the program.
    cancel();
    if (session_.career().over()) {
        clearAdvice(tr("このキャリアはもう終わっています。コーチに相談することはありません。"));
        return;
    }
    clearAdvice(tr("コーチが今のキャリアの先を何通りも試しています…"));
    progress_->setValue(0);
    cancel_->setEnabled(true);
    // Lowered only after cancel() has joined the old worker, which could otherwise miss the stop
    // and search on.
    stop_ = false;
    plovant::CoachSettings settings;
    settings.seed = QRandomGenerator::global()->generate();
    settings.budget = budget_;
    settings.plansShown = 3;
    // The search works on its own copy: the career may be played meanwhile.
    worker_ = std::thread([this, career = session_.career(), settings] {
        plovant::CoachProgress progress;
        progress.cancel = &stop_;
        progress.report = [this](std::uint64_t played, std::uint64_t budget) {
            // The numbers are captured by value since the call runs later, from the window's event
            // loop. With the window as its context, a call still waiting when the window is
            // destroyed is dropped.
            QMetaObject::invokeMethod(this, [this, played, budget] { showProgress(played, budget); }, Qt::QueuedConnection);
        };
        auto advice = std::make_shared<plovant::CoachAdvice>(plovant::searchPlans(career, settings, progress));
        QMetaObject::invokeMethod(this, [this, advice] { showAdvice(advice); }, Qt::QueuedConnection);
    });
}

// Waits on the window's thread until the search notices the flag. The worker's calls back are
// queued, not blocking, so the two cannot wait for each other. With no search under way this only
// raises the flag, which stays up until the next ask().
void CoachWindow::cancel()
{
    stop_ = true;
    if (worker_.joinable())
        worker_.join();
    cancel_->setEnabled(false);
}

// Advice already shown survives closing the window, as its worker has been joined by then.
void CoachWindow::hideEvent(QHideEvent* event)
{
    // Closed: the search stops at once; what it found so far is not shown.
    if (worker_.joinable()) {
        cancel();
        clearAdvice(tr("相談を中止しました。"));
    }
    QDialog::hideEvent(event);
}

void CoachWindow::showProgress(std::uint64_t played, std::uint64_t budget)
{
    // 30000 of 120000 futures shows 25; a count past the budget stays at 100, and a budget of zero
    // is never divided by.
    if (budget > 0)
        progress_->setValue(static_cast<int>(std::min<std::uint64_t>(100, played * 100 / budget)));
}

void CoachWindow::clearAdvice(const QString& status)
{
    status_->setText(status);
    advice_ = {};
    while (plans_->count() > 1) {
        // takeAt() only takes the item out of the layout; the label and the item are both left to
        // us to delete.
        QLayoutItem* item = plans_->takeAt(0);
        delete item->widget();
        delete item;
    }
    chart_->setChances({});
    follow_->setEnabled(false);
}

void CoachWindow::showAdvice(const std::shared_ptr<plovant::CoachAdvice>& advice)
{
    // A finished thread stays joinable until joined: without this searching() would stay true, and
    // closing the window would wipe the advice as if a search had been stopped.
    if (worker_.joinable())
        worker_.join();
    cancel_->setEnabled(false);
    if (advice->cancelled || advice->plans.empty())
        return;
    progress_->setValue(100);
    // Before advice_ is filled, since clearAdvice() empties it along with the labels.
    clearAdvice(tr("%1通りの先を試しました。勝てる大会の数が多い順に:").arg(advice->futuresPlayed));
    advice_ = *advice;
    const int next = advice_.slotsAhead.empty() ? -1 : advice_.slotsAhead.front();
    std::vector<std::vector<plovant::PlanLine>> shown;
    for (std::size_t i = 0; i < advice_.plans.size(); ++i) {
        const plovant::RankedPlan& plan = advice_.plans[i];
        // Plans that tick the same boxes every day are one plan to a player.
        if (std::find(shown.begin(), shown.end(), plan.lines) != shown.end())
            continue;
        // Added before the text is made, so numbering starts at 1 and has no gaps: if the second
        // of three plans repeats the first, the labels read 1 and 2 and are named coachPlan0 and
        // coachPlan1.
        shown.push_back(plan.lines);
        const plovant::Interval wins = plovant::winsInterval(plan.tally);
        QString text = tr("%1. %2\n優勝の見込み %3 回（95% の範囲 %4〜%5）")
                           .arg(shown.size())
                           .arg(planInWords(advice_.phaseStarts, plan.candidate))
                           .arg(wins.mean, 0, 'f', 2)
                           .arg(wins.low, 0, 'f', 2)
                           .arg(wins.high, 0, 'f', 2);
        if (next >= 0)
            text += tr("、次の%1で優勝する見込み %2%").arg(meetLabel(next)).arg(qRound(plan.tally.chanceAt(next) * 100));
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("coachPlan%1").arg(shown.size() - 1));
        label->setWordWrap(true);
        label->setAccessibleName(text);
        label->setFocusPolicy(Qt::TabFocus);
        plans_->insertWidget(plans_->count() - 1, label);
    }
    // The first plan is never dropped as a repeat, so the chart, label 1 and the plan followBest()
    // hands over are the same one.
    std::vector<std::tuple<int, QString, double>> chances;
    for (const int slot : advice_.slotsAhead)
        chances.emplace_back(plovant::meetSlots()[static_cast<std::size_t>(slot)].year, meetLabel(slot),
                             advice_.plans.front().tally.chanceAt(slot));
    chart_->setChances(std::move(chances));
    follow_->setEnabled(true);
}

void CoachWindow::followBest()
{
    if (advice_.plans.empty() || session_.held())
        return;
    // Days may have been played since the advice came; the follower looks the boxes up by calendar
    // day, not by place in the plan.
    follower_.follow(advice_.plans.front().lines);
    status_->setText(tr("コーチが練習を選んでいます。チェックボックスに触れるとやめます。"));
}
