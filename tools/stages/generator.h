#pragma once

#include <vector>

#include "stages/workshop.h"

namespace dw {

// Has the bot tune these stages, in `workerCount` processes (0: one for each core), and prints a
// line for each. The table is saved as it goes, so an interrupted run loses little. Answers how
// many stages are left untuned, because the bot crashed or never won.
int TuneStages(Workshop& workshop, const std::vector<int>& stageNums, int workerCount);

}  // namespace dw
