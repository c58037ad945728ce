#pragma once

#include <gtest/gtest.h>

#include "data/store_keys.h"
#include "driver/headless_game.h"
#include "menus/menu_manager.h"
#include "profile/player_info_manager.h"
#include "widgets/popup.h"

namespace dw::MenuTesting {

inline MenuManager& Menus() { return *MenuManager::GetInstance(); }
inline PlayerInfoManager& Profile() { return *PlayerInfoManager::GetInstance(); }

inline void Preset(HeadlessGame::Options& options, IntKey key, int value) {
  options.profile[std::string(key.name)] = value;
}

inline bool ReachesMainScene(HeadlessGame& game, float maxSeconds = 10) {
  return game.RunUntil([] { return MenuManager::GetInstance() != nullptr; }, maxSeconds);
}

// From the first scene to the map, or to the day's present over it.
inline void TouchThroughTitle(HeadlessGame& game) {
  ASSERT_TRUE(ReachesMainScene(game));
  ASSERT_TRUE(game.Tap(Menus().title.view.objTitleButton));
  game.Run(3);
}

// Also waits until the key is ready for the next press.
inline void GoBack(HeadlessGame& game) {
  game.PressBackKey();
  game.Run(0.6f);
}

}  // namespace dw::MenuTesting
