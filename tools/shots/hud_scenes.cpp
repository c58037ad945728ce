/*
 * Builds games with a made-up stage and brings them to the point of play. With fills the stage
 * table and the stored profile, and Begin enters the stage by its number, so the two must be given
 * the same one.
 */
#include "shots/hud_scenes.h"

#include <stdexcept>

#include "data/stage_table.h"
#include "data/store_keys.h"
#include "hud/ui_manager.h"
#include "rules/game_master.h"

namespace dw::HudScenes {

StageInfo ChestStage() {
  StageInfo stage{.limit = 18, .starGoals = {12, 0, 20, 0, 0}};
  stage.rockCounts = {3, 0, 0};
  stage.rockGoal = 3;
  return stage;
}

HeadlessGame::Options With(const std::vector<StageInfo>& steps, int gold, int number) {
  auto table = std::make_shared<StageTable>();
  for (int step = 0; step < std::ssize(steps); ++step) {
    StageInfo stage = steps[step];
    stage.stageNum = number;
    // Derived from the goals just copied, in place of any types the caller set.
    stage.goalTypes = DeriveGoalTypes(stage);
    table->Store(number, step, stage);
  }
  HeadlessGame::Options options{.stages = table};
  options.profile[std::string(StoreKeys::gold.name)] = gold;
  for (const auto& key : StoreKeys::tutoBombs) options.profile[std::string(key.name)] = 1;
  return options;
}

void Begin(HeadlessGame& game, int number) {
  game.EnterStage(number);
  // Gives up after 30 game seconds, RunUntil's default.
  const bool hasBegun = game.RunUntil([] {
    return GameMaster::GetInstance()->board.IsTakingInput() &&
           !UIManager::GetInstance()->banners.objStageGoEffect.IsActive();
  });
  if (!hasBegun) throw std::runtime_error("the stage did not begin");
}

}  // namespace dw::HudScenes
