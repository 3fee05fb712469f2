#pragma once

#include "career_file.h"

#include <string_view>

namespace plovant::careerfile {

// The career in `bytes`, or a Refused thrown with the first fault found.
SavedCareer readSavedCareer(std::string_view bytes);

} // namespace plovant::careerfile
