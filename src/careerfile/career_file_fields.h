#pragma once

#include "athlete.h"
#include "career_history.h"
#include "lane_table.h"

#include <cstdint>

namespace plovant::careerfile {

// The fields the writer writes and the reader takes back, by their names in
// the file. A new version adds rows here and to its reader's steps.

// The lane table's columns by their stable names.
struct LaneColumnName {
    const char* key;
    LaneColumn LaneTable::*column;
};
inline constexpr LaneColumnName kLaneColumns[] = {
    {"laneDrawX", &LaneTable::laneDrawX},     {"laneTurnX", &LaneTable::laneTurnX},
    {"laneFrame", &LaneTable::laneFrame},     {"laneProgress", &LaneTable::laneProgress},
    {"laneDistance", &LaneTable::laneDistance}, {"laneSpeed", &LaneTable::laneSpeed},
    {"laneKick", &LaneTable::laneKick},       {"laneStroke", &LaneTable::laneStroke},
    {"laneStamina", &LaneTable::laneStamina}, {"laneDive", &LaneTable::laneDive},
    {"laneTurn", &LaneTable::laneTurn},       {"laneForm", &LaneTable::laneForm},
};

// The rules keep every stat within a few hundred thousand of its start over
// a whole career; beyond this bound a day's training could overflow 32 bits.
inline constexpr std::int32_t kStatLimit = 100'000'000;

// The hidden attributes and the shown stats, in the file's order.
struct StatName {
    const char* key;
    std::int32_t Athlete::*value;
    std::int32_t min;
};
inline constexpr StatName kAthleteStats[] = {
    {"speed", &Athlete::speed, -kStatLimit},         {"stamina", &Athlete::stamina, -kStatLimit},
    {"technique", &Athlete::technique, -kStatLimit}, {"tired", &Athlete::tired, 0},
    {"kickPower", &Athlete::kickPower, -kStatLimit}, {"strokePower", &Athlete::strokePower, -kStatLimit},
    {"turnSkill", &Athlete::turnSkill, -kStatLimit}, {"diveSkill", &Athlete::diveSkill, -kStatLimit},
    {"formSkill", &Athlete::formSkill, -kStatLimit},
};

struct BarName {
    const char* key;
    std::int32_t BarPositions::*position;
};
inline constexpr BarName kBars[] = {
    {"speed", &BarPositions::speed},
    {"stamina", &BarPositions::stamina},
    {"technique", &BarPositions::technique},
    {"tired", &BarPositions::tired},
};

// Version 2: what each meet's set-up wrote into a lane raced, by the lane
// table's own names, one entry a lane raced.
struct SetUpColumn {
    const char* key;
    std::int32_t LaneStart::*value;
};
inline constexpr SetUpColumn kSetUpColumns[] = {
    {"laneKick", &LaneStart::kick}, {"laneStroke", &LaneStart::stroke}, {"laneStamina", &LaneStart::stamina},
    {"laneDive", &LaneStart::dive}, {"laneTurn", &LaneStart::turn},     {"laneForm", &LaneStart::form},
    {"laneSpeed", &LaneStart::heldSpeed},
};

// Version 2: the start's hidden attributes, by the athlete's names.
struct StartName {
    const char* key;
    std::int32_t HiddenAttributes::*value;
};
inline constexpr StartName kStartAttributes[] = {
    {"kickPower", &HiddenAttributes::kickPower}, {"strokePower", &HiddenAttributes::strokePower},
    {"turnSkill", &HiddenAttributes::turnSkill}, {"diveSkill", &HiddenAttributes::diveSkill},
    {"formSkill", &HiddenAttributes::formSkill},
};

} // namespace plovant::careerfile
