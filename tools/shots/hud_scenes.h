#pragma once

#include <vector>

#include "data/stage_info.h"
#include "driver/headless_game.h"

// Stages made for showing the play screen, which its pictures and its tests share.
namespace dw::HudScenes {

// A number that has no lesson and allows boosters.
inline constexpr int stageNum = 527;

// Eighteen turns for twelve yellow balls, twenty blue ones and three chests.
StageInfo ChestStage();

// A game whose only stage has these mission steps, for a player who has had the marble lessons.
HeadlessGame::Options With(const std::vector<StageInfo>& steps, int gold = 0,
                           int number = stageNum);

// Enters the stage and waits until it can be played and its start banner has gone.
void Begin(HeadlessGame& game, int number = stageNum);

}  // namespace dw::HudScenes
