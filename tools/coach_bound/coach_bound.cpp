// plovant-coach-bound: how well any athlete the training table can build by
// a meet's date races there. An athlete a plan builds is its start plus some
// days of each item, with at least the days of rest that bring the fatigue
// down to race unfatigued; so climbing over those counts of days directly,
// never over plans, bounds what any plan can reach at that meet. Developer
// evidence for the coach's figures in the README, not shipped.
//
//   plovant-coach-bound MEET YEAR START RACES CLIMBS
//     MEET   local, national, Olympics, world or Pan-Pacific
//     START  points above the lowest draw in every start attribute, 0 to 1999
//            (1000 about the average athlete, 1999 the strongest there is)

#include "athlete.h"
#include "day_advance.h"
#include "headless_race.h"
#include "meet_slots.h"
#include "meets.h"
#include "parallel_items.h"
#include "race_canvas.h"
#include "random_source.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace plovant;

constexpr int kRest = 1;
constexpr std::array<std::int32_t, 6> kSteps{400, 200, 100, 50, 20, 10};

struct Question {
    const MeetSlot* slot = nullptr;
    std::int32_t days = 0; // uses up to the meet's date: more than any plan trains, as a bound may
    std::int32_t start = 0;
    int races = 0;
};

using Counts = std::array<std::int32_t, kTrainingItemCount>; // days of each item; rest is worked out

struct Score {
    int wins = -1; // -1: the counts need more days of rest than there are
    std::int64_t ticks = 0;
    bool beats(const Score& other) const { return wins != other.wins ? wins > other.wins : ticks < other.ticks; }
};

// The athlete at the meet, or none when the counts do not fit the days.
std::optional<Athlete> athleteOf(const Question& q, Counts counts)
{
    std::int64_t tired = 0;
    for (int item = 0; item < kTrainingItemCount; ++item) {
        if (item != kRest && (counts[item] < 0 || counts[item] > q.days))
            return std::nullopt;
        tired += item == kRest ? 0 : std::int64_t{kTrainingEffects[item].tired} * counts[item];
    }
    const std::int64_t restDays = std::max<std::int64_t>(0, (tired - kFatigueWarningLevel + 499) / 500);
    if (restDays > q.days)
        return std::nullopt;
    counts[kRest] = static_cast<std::int32_t>(restDays);
    Athlete a;
    a.kickPower = 2000 + q.start, a.strokePower = 2000 + q.start, a.stamina = 5000 + q.start;
    a.turnSkill = 500 + q.start, a.diveSkill = 500 + q.start, a.formSkill = 500 + q.start;
    for (int item = 0; item < kTrainingItemCount; ++item) {
        const TrainingEffect& e = kTrainingEffects[item];
        a.kickPower += e.kickPower * counts[item], a.strokePower += e.strokePower * counts[item];
        a.turnSkill += e.turnSkill * counts[item], a.diveSkill += e.diveSkill * counts[item];
        a.formSkill += e.formSkill * counts[item], a.stamina += e.stamina * counts[item];
    }
    enterMeet(a, *q.slot->meet, *meetYear(*q.slot->meet, q.slot->year));
    return a;
}

// The same races for every athlete, so that two are compared on equal terms.
Score scoreOf(const Question& q, const Counts& counts)
{
    const std::optional<Athlete> athlete = athleteOf(q, counts);
    if (!athlete)
        return {};
    SeededRandomSource random(12345);
    RaceState race;
    NullRaceCanvas canvas;
    Score score{0, 0};
    for (int i = 0; i < q.races; ++i) {
        score.wins += runRaceToFinish(race, *athlete, random, canvas) == 1 ? 1 : 0;
        score.ticks += race.ticks;
    }
    return score;
}

// Moves of `step` days: one item more or fewer, or days moved between two.
bool improve(const Question& q, Counts& counts, Score& score, std::int32_t step)
{
    bool moved = false;
    for (int a = 0; a < kTrainingItemCount; ++a) {
        for (int b = 0; b < kTrainingItemCount; ++b) {
            for (const std::int32_t sign : {1, -1}) {
                if (a == kRest || b == kRest)
                    continue;
                Counts tried = counts;
                tried[a] += sign * step;
                if (b != a)
                    tried[b] -= sign * step;
                const Score s = scoreOf(q, tried);
                if (s.beats(score)) {
                    counts = tried, score = s, moved = true;
                }
            }
        }
    }
    return moved;
}

struct Climb {
    Counts counts{};
    Score score;
};

Climb climbFrom(const Question& q, std::uint32_t seed)
{
    SeededRandomSource random(seed);
    Climb climb;
    do {
        for (int item = 0; item < kTrainingItemCount; ++item)
            climb.counts[item] = item == kRest ? 0 : random.R(q.days + 1) / 2;
        climb.score = scoreOf(q, climb.counts);
    } while (climb.score.wins < 0);
    for (const std::int32_t step : kSteps) {
        while (improve(q, climb.counts, climb.score, step)) {
        }
    }
    return climb;
}

const MeetSlot* slotNamed(const std::string& name, std::int32_t year)
{
    for (const MeetSlot& slot : meetSlots()) {
        if (slot.year == year && name == slot.meet->englishName)
            return &slot;
    }
    return nullptr;
}

void print(const Question& q, int index, const Climb& c)
{
    const std::optional<Athlete> a = athleteOf(q, c.counts);
    std::printf("climb %d: %d of %d races won, %.1f ticks a race; days 0:%d 2:%d 3:%d 4:%d 5:%d 6:%d 7:%d -> kickPower %d "
                "strokePower %d formSkill %d stamina %d turnSkill %d diveSkill %d\n",
                index, c.score.wins, q.races, static_cast<double>(c.score.ticks) / q.races, c.counts[0], c.counts[2],
                c.counts[3], c.counts[4], c.counts[5], c.counts[6], c.counts[7], a->kickPower, a->strokePower, a->formSkill,
                a->stamina, a->turnSkill, a->diveSkill);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: plovant-coach-bound MEET YEAR START RACES CLIMBS\n");
        return 2;
    }
    Question q;
    q.slot = slotNamed(argv[1], std::atoi(argv[2]));
    q.start = std::atoi(argv[3]);
    q.races = std::atoi(argv[4]);
    const int climbs = std::atoi(argv[5]);
    if (q.slot == nullptr || q.start < 0 || q.start > 1999 || q.races < 1 || climbs < 1) {
        std::fprintf(stderr, "plovant-coach-bound: no such meet that year, or a number out of range\n");
        return 2;
    }
    q.days = q.slot->date.dayNumber();
    std::vector<Climb> results(static_cast<std::size_t>(climbs));
    runItems(results.size(), 0, [&](std::uint64_t i) { results[i] = climbFrom(q, static_cast<std::uint32_t>(i + 1)); });
    int best = 0;
    for (int i = 0; i < climbs; ++i) {
        print(q, i, results[static_cast<std::size_t>(i)]);
        best = std::max(best, results[static_cast<std::size_t>(i)].score.wins);
    }
    std::printf("best: %d of %d races won\n", best, q.races);
    return 0;
}
