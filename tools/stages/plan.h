#pragma once

#include <cstdint>
#include <vector>

#include "stages/recipe.h"

namespace dw {

inline constexpr int lastBeginnerStage = 20;

// What a newcomer is given beyond the bot's need, since the bot already knows what a lesson
// teaches.
struct Allowance {
  int spareTurns = 0;
  int leastTurns = 0;
};

// What one stage is meant to be, before any play.
struct StagePlan {
  int stageNum = 0;
  const Recipe* recipe = nullptr;  // None for a hand-written stage,
  Stage written;                   // which is this.
  float winRate = 0;               // The share of plays that the bot should win.
  int moves = 0;                   // About how long it should be.
  int plays = 0;                   // How many plays to judge it by.
  Allowance allowance;
};

// The mean share of wins around a stage, and the saw-tooth that ordinary stages follow about it.
float MeanWinRate(int stageNum);
float SawToothWinRate(int stageNum);

// Gives each of the stages 1 to 2000 a recipe, or its lesson, and a difficulty. The plans point
// into `recipes`.
std::vector<StagePlan> PlanStages(const std::vector<Recipe>& recipes, const Stages& lessons,
                                  std::uint64_t seed);

}  // namespace dw
