#pragma once

#include <string_view>

#include "stages/stage.h"

namespace dw {

// Reads the hand-written stages; assets/stages/lessons.txt describes their form. A stage number
// given again is that stage's next step.
Stages ReadLessons(std::string_view text);

}  // namespace dw
