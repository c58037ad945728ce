#pragma once

#include <cstdint>
#include <functional>

#include "stages/need_model.h"
#include "stages/plan.h"

namespace dw {

// Plays a stage once, with a seed.
using TrialPlayer = std::function<Trial(const Stage&, std::uint64_t)>;
// Whether a finished stage is one that the table already has under another number.
using RepeatTest = std::function<bool(const Stage&)>;

struct TunedStage {
  Stage stage;
  float size = 1;
  float winRate = 0;  // As the trials predict it.
  float scatter = 0;
  int trialCount = 0;  // Those of rejected candidates included.
};

// The stage as first cooked, with a guessed limit and no scoreMax.
Stage DraftStage(const StagePlan& plan, std::uint64_t seed);

// Makes the planned stage and sets its limit and scoreMax from trials. A turn stage gets the limit
// that gives the planned share of wins; a timed one gets goals to fit its minute. A candidate that
// misses the plan, or whose plays scatter wildly, gives way to another variation of its recipe,
// and so does one that repeats another stage. When every variation repeats, the draft is left.
TunedStage TuneStage(
    const StagePlan& plan, std::uint64_t seed, const TrialPlayer& play,
    const RepeatTest& isRepeat = [](const Stage&) { return false; });

}  // namespace dw
