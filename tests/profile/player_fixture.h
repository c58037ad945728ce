#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/store_keys.h"
#include "driver/headless_game.h"
#include "hud/ui_manager.h"
#include "menus/menu_manager.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"
#include "shots/hud_scenes.h"

namespace dw {

// A player on the stage map, who starts with the given settings.
class Player : public HeadlessGame {
 public:
  static constexpr int plainStage = 500;  // It has no lesson, and allows every item.

  explicit Player(std::initializer_list<StoredValues::value_type> stored = {})
      : Player(Options{.profile = stored}) {}
  explicit Player(Options options) : HeadlessGame(WithPlainStage(std::move(options))) {}

  // What has reached the storage, and so would survive a kill.
  int Saved(IntKey key) { return Store(devices.storage).GetInt(key); }
  std::string Saved(TextKey key) { return Store(devices.storage).GetString(key); }
  Network& Net() const { return GetServices().network; }
  bool IsInterrupted() const { return GetEngine().HasOverlay(); }
  bool IsWaiting() const { return Menu().frames.IsActiveFrameBlack(); }

  void Play(int stage = plainStage) {
    Profile().topBar.HideHeartUI();
    EnterStage(stage);
    ASSERT_TRUE(RunUntil([] { return Master().board.isPlayable; }));
  }
  void Win(int stage = plainStage) {
    Play(stage);
    Master().win.TestWin();
    ASSERT_TRUE(RunUntil([this] { return IsReachable(Ui().clear.nextButton); }, 60));
  }
  // Up to the offer to continue.
  void Lose() {
    Play();
    Master().loss.GameSetReady();
    ASSERT_TRUE(RunUntil([] { return Ui().IsActivedContinuePopup(); }));
  }
  // Presses it, and waits for its lock to run out.
  void Back() {
    PressBackKey();
    Run(0.5f);
  }

  static PlayerInfoManager& Profile() { return *PlayerInfoManager::GetInstance(); }
  static MenuManager& Menu() { return *MenuManager::GetInstance(); }
  static UIManager& Ui() { return *UIManager::GetInstance(); }
  static GameMaster& Master() { return *GameMaster::GetInstance(); }

 private:
  static Options WithPlainStage(Options options) {
    const Options scene = HudScenes::With({HudScenes::ChestStage()}, 0, plainStage);
    options.stages = scene.stages;
    options.profile.insert(scene.profile.begin(), scene.profile.end());
    return options;
  }
};

}  // namespace dw
