#pragma once

#include "coach_search.h"

#include <QDialog>

#include <atomic>
#include <memory>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class CareerSession;
class CoachFollower;
class WinChanceChart;

// "コーチに相談": the coach plays the career's futures under many training
// plans, in the background on every core, and shows the best of them in
// words with their expected wins; 「この計画で進める」 hands the best plan
// to the follower, which ticks the boxes from then on. Nothing of the
// career changes until then. Modeless; closing it stops the search.
class CoachWindow final : public QDialog {
    Q_OBJECT
public:
    // Futures searched in the game: advice within seconds from any date.
    static constexpr std::uint64_t kGameBudget = 120000;

    CoachWindow(CareerSession& session, CoachFollower& follower, QWidget* parent = nullptr);
    ~CoachWindow() override;

    // Starts a search on the career as it stands (stopping one under way).
    void ask();
    // Fewer futures, for tests that wait for the advice.
    void setBudget(std::uint64_t budget) { budget_ = budget; }
    bool searching() const { return worker_.joinable(); }
    // The best plans of the last search, best first; empty before one ends.
    const plovant::CoachAdvice& advice() const { return advice_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void createControls();
    void layOut();
    void cancel();
    void showProgress(std::uint64_t played, std::uint64_t budget);
    void showAdvice(const std::shared_ptr<plovant::CoachAdvice>& advice);
    void clearAdvice(const QString& status);
    void followBest();

    CareerSession& session_;
    CoachFollower& follower_;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* follow_ = nullptr;
    QVBoxLayout* plans_ = nullptr;
    WinChanceChart* chart_ = nullptr;
    plovant::CoachAdvice advice_;
    std::uint64_t budget_ = kGameBudget;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};
