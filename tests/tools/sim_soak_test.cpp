// A soak of many whole careers: random plans and the extreme ones, with the
// game's invariants checked at every tick, race and day.
//
// How long a race can last. The core counts, per race, the ticks since the
// athlete's last new best progress (bestProgress starts at 0 at the set-up);
// once that count has reached kStallTicksBeforeRescue = 200 at the start of a
// tick, the rescue applies from that tick to the finish: every move of lane 0
// is at least F = raceLength / kRescueFloorDivisor = raceLength / 400.
//  - Before the rescue. A tick either raises the best progress or adds one to
//    the count, and the count never passes 200 at the end of an unrescued
//    tick. The race ends at the first tick with progress >= 100, so before
//    that the best only takes values 1..99: at most 99 raising ticks, and at
//    most 200 idle ticks before each of them and after the last, 100 runs in
//    all. So at most 99 + 100 * 200 = 20099 ticks pass unrescued and
//    unfinished; the first rescued tick is at most tick 20100, and a race
//    that is never rescued ends by tick 20100.
//  - After it. Let D be lane 0's distance at the end of the last unrescued
//    tick. The athlete finishes when its distance reaches raceLength
//    (distance * 100 / raceLength >= 100), and every rescued tick adds at
//    least F, so at most ceil((raceLength - D) / F) rescued ticks follow.
//    D is at least 0 unless the athlete was moving backwards: the last new
//    best (or the start) left it at a distance >= 0 exactly 200 ticks
//    earlier, so D >= -200 * B, B the largest backward move of those ticks.
//    Every meet's length is a multiple of 400, so for D >= 0 this is at most
//    400 ticks.
// So a race lasts at most 20099 + ceil((raceLength - D) / F) ticks: 20499
// when the stall came at or past the start. The hidden start-up race
// (raceLength 1, F = 0) is always one tick: a fresh athlete's underwater speed
// is positive and one unit is the whole race.
//
// Running alone (one of the plans below) drives kickPower below 0, so most
// of its rescued races stalled behind the start (D < 0), where the bound
// takes B from the race itself.
//
// Size: the careers below are sized for the test command on two cores under
// the sanitizers; the random plans are the bulk of it.

#include "calendar.h"
#include "career_runner.h"
#include "lane_table.h"
#include "season_end.h"
#include "trace_writer.h"
#include "training_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <iostream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace plovant::sim::test {
namespace {

constexpr std::int64_t kTicksBeforeRescue = 99 + 100 * std::int64_t{kStallTicksBeforeRescue};

// Thrown from inside a race that runs past its bound, so that a broken rescue
// fails the soak instead of hanging it.
struct RaceTooLong : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SoakTotals {
    std::int64_t careers = 0;
    std::int64_t races = 0;
    std::int64_t rescued = 0;
    std::int64_t rescuedBehindTheStart = 0;
    std::int64_t longest = 0;
    std::int64_t mostTicksAfterRescue = 0;
    std::int64_t nationalTeams = 0;
    std::int64_t wins = 0;

    void merge(const SoakTotals& o)
    {
        careers += o.careers;
        races += o.races;
        rescued += o.rescued;
        rescuedBehindTheStart += o.rescuedBehindTheStart;
        longest = std::max(longest, o.longest);
        mostTicksAfterRescue = std::max(mostTicksAfterRescue, o.mostTicksAfterRescue);
        nationalTeams += o.nationalTeams;
        wins += o.wins;
    }
};

// Checks one career as it is played and notes the first few faults.
class InvariantObserver final : public CareerObserver {
public:
    InvariantObserver(std::string career, SoakTotals& totals) : career_(std::move(career)), totals_(totals) {}

    void drawn(std::int32_t, std::int32_t) override { ++events_; }
    void athleteCreated(const Athlete& athlete) override
    {
        ++events_;
        previous_ = athlete;
    }

    void raceSetUp(const RaceState& race, const Athlete&) override
    {
        ++events_;
        raceLength_ = race.raceLength;
        floor_ = race.raceLength / kRescueFloorDivisor;
        ticks_ = 0;
        distance_ = 0;
        stallBackward_.fill(0);
        firstRescuedTick_ = 0;
        distanceAtRescue_ = 0;
        bound_ = race.raceLength == 1 ? 1 : kTicksBeforeRescue + 1;
    }

    void raceTicked(const RaceState& race) override
    {
        ++events_;
        ++ticks_;
        const std::int32_t distance = race.lanes.laneDistance[0];
        const std::int64_t move = std::int64_t{distance} - distance_;
        check(race.ticks == ticks_, "tick counter");
        check(race.rank >= 1 && race.rank <= race.lastLane + 1, "place outside 1 to the lane count");
        if (firstRescuedTick_ == 0 && race.rescued) {
            firstRescuedTick_ = ticks_;
            distanceAtRescue_ = distance_;
            check(ticks_ <= kTicksBeforeRescue + 1, "rescue came after tick 20100");
            // The 200 idle ticks before the rescue began at a distance >= 0.
            const std::int64_t worstBack = *std::max_element(stallBackward_.begin(), stallBackward_.end());
            check(distanceAtRescue_ >= -std::int64_t{kStallTicksBeforeRescue} * worstBack, "stalled further back than 200 moves");
            const std::int64_t after = (std::int64_t{raceLength_} - distanceAtRescue_ + floor_ - 1) / floor_;
            bound_ = ticks_ - 1 + after;
            ++totals_.rescued;
            totals_.rescuedBehindTheStart += distanceAtRescue_ < 0 ? 1 : 0;
        }
        if (firstRescuedTick_ != 0) {
            check(race.rescued, "rescue switched off inside a race");
            check(move >= floor_, "rescued move below raceLength / 400");
        } else {
            // Backward moves of the last 200 ticks, for the bound on D.
            stallBackward_[static_cast<std::size_t>(ticks_) % stallBackward_.size()] = std::max<std::int64_t>(0, -move);
        }
        distance_ = distance;
        if (race.finished) {
            totals_.longest = std::max<std::int64_t>(totals_.longest, ticks_);
            if (firstRescuedTick_ != 0)
                totals_.mostTicksAfterRescue = std::max<std::int64_t>(totals_.mostTicksAfterRescue, ticks_ - firstRescuedTick_ + 1);
            check(race.lanes.laneProgress[0] >= 100, "finished short of the wall");
        } else {
            check(race.lanes.laneProgress[0] < 100, "at the wall but not finished");
        }
        if (ticks_ > bound_)
            throw RaceTooLong(career_ + ": race of " + race.meetName + " past its bound of " + std::to_string(bound_) + " ticks");
    }

    void meetRaced(const RaceState& race) override
    {
        ++events_;
        ++totals_.races;
        meetRank_ = race.rank;
        meetLanes_ = race.lastLane + 1;
        check(race.finished, "meet over before the finish");
        check(race.rank >= 1 && race.rank <= meetLanes_, "meet place");
    }

    void dayPlayed(const Athlete& a, const DayOutcome& outcome) override
    {
        ++events_;
        const Athlete& p = previous_;
        check(outcome.advanced, "a use after the end");
        const std::int32_t step = dateOf(a).dayNumber() - dateOf(p).dayNumber();
        check(step == (outcome.meet != nullptr ? 2 : 1), "the calendar moved other than a day a use (two on a meet day)");
        check(!(kCareerEnd < dateOf(a)), "past the end of the career");
        check(a.menuEnabled == !(dateOf(a) == kCareerEnd), "the menu switched off on another day than 10/8/1");
        check(a.wins >= p.wins && a.wins <= kMaxWins, "wins fell or passed 13");
        const bool won = outcome.meet != nullptr && meetRank_ == 1;
        check(a.wins - p.wins == (won ? 1 : 0), "wins moved without a win");
        check(a.nationalTeam == 0 || a.nationalTeam == 1, "national-team flag not 0 or 1");
        if (outcome.meet == nullptr) {
            check(a.nationalTeam == p.nationalTeam, "national-team flag moved on a day without a meet");
        } else {
            check(meetLanes_ == outcome.meet->lastLane + 1, "lanes of the meet");
            switch (outcome.meet->kind) {
            case MeetKind::National:
                check(a.nationalTeam == (meetRank_ == 1 ? 1 : 0), "national team after the nationals");
                totals_.nationalTeams += a.nationalTeam;
                break;
            case MeetKind::Olympics:
            case MeetKind::World:
                check(p.nationalTeam == 1, "Olympics or world championship without the national team");
                [[fallthrough]];
            case MeetKind::Local:
                check(a.nationalTeam == 0, "national team kept past a meet that ends it");
                break;
            case MeetKind::PanPacific:
                check(a.nationalTeam == p.nationalTeam, "national team moved at the Pan-Pacific");
                break;
            }
        }
        meetRank_ = 0;
        previous_ = a;
        if (!a.menuEnabled)
            totals_.wins += a.wins;
    }

    void check(bool holds, const char* what)
    {
        if (!holds && faults_.size() < 5)
            faults_.push_back(career_ + " on " + std::to_string(previous_.year) + "/" + std::to_string(previous_.month) + "/" +
                              std::to_string(previous_.day) + ": " + what);
    }

    std::vector<std::string> faults_;
    int events_ = 0; // every hook called, to see that none is after the end

private:
    std::string career_;
    SoakTotals& totals_;
    Athlete previous_;
    std::int32_t raceLength_ = 1;
    std::int32_t floor_ = 0;
    std::int32_t ticks_ = 0;
    std::int64_t distance_ = 0;
    std::array<std::int64_t, kStallTicksBeforeRescue> stallBackward_{};
    std::int32_t firstRescuedTick_ = 0;
    std::int64_t distanceAtRescue_ = 0;
    std::int64_t bound_ = 0;
    std::int32_t meetRank_ = 0;
    std::int32_t meetLanes_ = 0;
};

struct SoakPlan {
    const char* name;
    std::uint32_t firstSeed;
    int careers;
    bool random;
    TrainingSelection boxes;
};

constexpr TrainingSelection boxesOf(std::initializer_list<int> items)
{
    TrainingSelection boxes{};
    for (int item : items)
        boxes[static_cast<std::size_t>(item)] = true;
    return boxes;
}

const SoakPlan kSoakPlans[] = {
    {"random plan", 1, 3200, true, {}},
    {"never rest (all but box 1)", 100000, 400, false, boxesOf({0, 2, 3, 4, 5, 6, 7})},
    {"rest only", 200000, 400, false, boxesOf({1})},
    {"all eight boxes", 300000, 400, false, boxesOf({0, 1, 2, 3, 4, 5, 6, 7})},
    // Running alone drives kickPower below 0 within three years: the athlete
    // stands or swims backwards, and nearly every race needs the rescue.
    {"running only", 500000, 300, false, boxesOf({0})},
    // Wins nationals often, so the national team, Olympics and world
    // championship are soaked too.
    {"rest, crawl and weights", 400000, 400, false, boxesOf({1, 4, 7})},
};

// One career played to its end, then the menu tried again: nothing may move.
void soakCareer(const SoakPlan& soakPlan, std::uint32_t seed, SoakTotals& totals, std::vector<std::string>& faults)
{
    std::unique_ptr<TrainingPlan> plan;
    if (soakPlan.random)
        plan = std::make_unique<RandomPlan>(seed);
    else
        plan = std::make_unique<FixedPlan>(soakPlan.boxes);
    const std::string name = std::string(soakPlan.name) + " seed " + std::to_string(seed);
    InvariantObserver observer(name, totals);
    SeededRandomSource random(seed);
    CareerRunner runner(random, *plan, &observer);
    try {
        runner.start();
        runner.playToEnd();
    } catch (const RaceTooLong& tooLong) {
        faults.push_back(tooLong.what());
        return;
    }
    ++totals.careers;
    observer.check(dateOf(runner.athlete()) == kCareerEnd, "ended on another date than 10/8/1");

    const std::string athleteBefore = athleteEvent("end", runner.athlete());
    const std::string lanesBefore = lanesJson(runner.race());
    const int eventsBefore = observer.events_;
    for (int tries = 0; tries < 3; ++tries) {
        const DayOutcome outcome = runner.playOneDay();
        observer.check(!outcome.advanced && outcome.meet == nullptr, "a use after the end did something");
    }
    observer.check(athleteEvent("end", runner.athlete()) == athleteBefore, "the record changed after the end");
    observer.check(lanesJson(runner.race()) == lanesBefore, "the lanes changed after the end");
    observer.check(observer.events_ == eventsBefore, "events after the end");
    faults.insert(faults.end(), observer.faults_.begin(), observer.faults_.end());
}

TEST(SoakTest, CareersKeepTheGamesInvariants)
{
    struct Job {
        const SoakPlan* plan;
        std::uint32_t seed;
    };
    std::vector<Job> jobs;
    for (const SoakPlan& plan : kSoakPlans) {
        for (int i = 0; i < plan.careers; ++i)
            jobs.push_back({&plan, plan.firstSeed + static_cast<std::uint32_t>(i)});
    }

    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    SoakTotals totals;
    std::vector<std::string> faults;
    const auto work = [&] {
        SoakTotals mine;
        std::vector<std::string> myFaults;
        for (std::size_t job = next++; job < jobs.size(); job = next++)
            soakCareer(*jobs[job].plan, jobs[job].seed, mine, myFaults);
        const std::lock_guard lock(mutex);
        totals.merge(mine);
        faults.insert(faults.end(), myFaults.begin(), myFaults.end());
    };
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();

    for (std::size_t i = 0; i < faults.size() && i < 20; ++i)
        ADD_FAILURE() << faults[i];
    EXPECT_EQ(faults.size(), 0u);
    EXPECT_EQ(totals.careers, static_cast<std::int64_t>(jobs.size()));
    // The soak must reach what it is there to check.
    EXPECT_GT(totals.rescued, 0) << "no race was rescued";
    EXPECT_GT(totals.nationalTeams, 0) << "no career reached the national team";
    std::cout << "soak: " << totals.careers << " careers, " << totals.races << " races, " << totals.rescued << " rescued ("
              << totals.rescuedBehindTheStart << " behind the start), longest " << totals.longest << " ticks, at most "
              << totals.mostTicksAfterRescue << " ticks after a rescue, " << totals.wins << " wins\n";
}

} // namespace
} // namespace plovant::sim::test
