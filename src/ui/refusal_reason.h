#pragma once

#include "career_refusal.h"

#include <QString>

// Why a career file was refused, in the game's language: what is wrong and
// where, the field named as the file names it ("athlete.speed").
QString refusalReason(const plovant::careerfile::Refusal& refusal);
