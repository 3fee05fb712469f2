#pragma once

#include "calendar.h"
#include "candidate_plan.h"
#include "plan_lines.h"

#include <QString>

#include <vector>

// A coach's plan as a player reads it, in the game's language: the items by
// their captions, each change with its date as the record window writes
// dates ("クロール練習・休養を毎日、4年6月10日からは休養のみ").
QString planInWords(const std::vector<plovant::PlanLine>& lines);
// A searched plan by its phases (`starts` gives the date each begins), the
// same boxes of phases in a row said once, and its fatigue rule: shorter
// than its lines, which spell out every day the rule adds rest.
QString planInWords(const std::vector<plovant::CalendarDay>& starts, const plovant::CandidatePlan& plan);
// One date as the game writes it: 4年6月10日.
QString gameDate(const plovant::CalendarDay& day);
