/*
 * Sells levels for points: each purchase takes the current price, raises the next one and restarts
 * the timer, while a banner plays on its own.
 */
#include "rules/survival.h"

#include "data/audio_manager.h"
#include "hud/ui_manager.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"

namespace dw {
namespace {

constexpr int priceStep = 250;
constexpr int firstSteepLevel = 5;  // From here on the price rises twice as fast.

}  // namespace

void Survival::Init() {
  rushLevel = 1;
  rushScore = priceStep;
}

void Survival::LevelUpSurvive() {
  AudioManager::GetInstance()->PlayLevelUpSE();
  PlayerInfoManager::GetInstance()->MinusScore(rushScore);
  ++rushLevel;
  // The level is raised first, so the step depends on the new level: prices run 250, 500, 750,
  // 1000, then 1500 and 2000.
  rushScore += rushLevel < firstSteepLevel ? priceStep : 2 * priceStep;
  game.limits.ResetTimer();
  game.Start(PlayLevelUp());
}

Sequence Survival::PlayLevelUp() {
  auto& banners = UIManager::GetInstance()->banners;
  banners.SetLevelUpTextAnim();
  co_await RealSeconds(2);
  banners.SetActiveLevelUpText(false);
}

Sequence Survival::PlayAddScore(int score) {
  co_await Seconds(1);
  PlayerInfoManager::GetInstance()->AddScore(score);
}

}  // namespace dw
