/*
 * Gives the stage tests a headless game, ways to play it and short access to its state. A test
 * fills the options, enters a stage with its own steps and waits for play, then draws chains or
 * taps controls and reads the result. The static accessors look up the current game's objects at
 * each call, because entering a stage again replaces the game.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "data/stage_table.h"
#include "data/store_keys.h"
#include "driver/headless_game.h"
#include "hud/ui_manager.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"

namespace dw {

// The whole game inside a stage, played through the screen.
class StageTest : public testing::Test {
 protected:
  static constexpr int plainStage = 300;  // Has no lesson.

  // A step with nothing but yellow balls, of which `goal` must be cleared.
  static StageInfo YellowStep(LimitType limitType, int limit, int goal) {
    return {.limitType = limitType, .limit = limit, .starPers = {200}, .starGoals = {goal}};
  }

  // Without steps of its own, the stage is the game's.
  void Enter(int stageNum, std::vector<StageInfo> steps = {}) {
    auto table = std::make_shared<StageTable>();
    for (int step = 0; StageInfo & info : steps) {
      info.stageNum = stageNum;
      // Derived here and not in YellowStep, since tests change a step's goals after making it.
      info.goalTypes = DeriveGoalTypes(info);
      table->Store(stageNum, step++, info);
    }
    options.stages = steps.empty() ? nullptr : table;
    // Destroys the previous game before building the next, so references into the old one must not
    // be kept. The options stay, and earlier presets apply again.
    game.emplace(options);
    game->EnterStage(stageNum);
  }
  void Play(int stageNum, std::vector<StageInfo> steps) {
    Enter(stageNum, std::move(steps));
    AwaitPlay();
  }
  void Preset(IntKey key, int value) { options.profile[std::string(key.name)] = value; }

  void AwaitPlay() {
    // A failed assertion in a helper leaves the helper alone; the test itself goes on with its
    // next line.
    ASSERT_TRUE(game->RunUntil([] { return Board().IsTakingInput(); }));
  }
  void AwaitPopup(const Popup& popup) {
    ASSERT_TRUE(game->RunUntil([&] { return popup.IsOpen(); }));
  }
  void Tap(const Control& control) { ASSERT_TRUE(game->Tap(control)); }

  void Draw(const BallList& stroke) {
    std::vector<Vec2> points;
    for (const Ball* ball : stroke) points.push_back(ball->Pos());
    ASSERT_FALSE(points.empty());
    game->Stroke(points);
  }
  // Draws a chain of bare balls, as low in the pile as there is one.
  void DrawChain(std::size_t length = 3) {
    // A copy, because the filtering and sorting below must not disturb the board's own list.
    BallList balls = Board().ballList;
    std::erase_if(balls, [](Ball* ball) { return ball->IsDead() || !ball->IsBareColorBall(); });
    std::ranges::sort(balls, {}, [](Ball* ball) { return ball->Pos().y; });
    BallList chain;
    ASSERT_TRUE(Grow(chain, balls, length));
    Draw(chain);
  }
  void PlayTurn() {
    DrawChain();
    game->Run(1.5f);
  }

  int Stored(IntKey key) const { return game->GetScene().store.GetInt(key); }
  int Stars(int stageNum) const {
    return game->GetScene().store.GetInt(StoreKeys::StageStar(stageNum));
  }
  long TimesLogged(std::string_view word) const {
    return std::ranges::count_if(game->analyticsLines, [&](const std::string& line) {
      return line.find(word) != line.npos;
    });
  }

  static GameMaster& Master() { return *GameMaster::GetInstance(); }
  static BoardState& Board() { return Master().board; }
  static UIManager& Ui() { return *UIManager::GetInstance(); }
  static PlayerInfoManager& Profile() { return *PlayerInfoManager::GetInstance(); }

  HeadlessGame::Options options;
  std::optional<HeadlessGame> game;

 private:
  // Depth-first search with backtracking: adds a ball that may follow the last one and lies within
  // a distance of 1, and takes it off again if the chain can't be completed from there. On failure
  // the chain is left as it was given.
  static bool Grow(BallList& chain, const BallList& balls, std::size_t length) {
    if (chain.size() == length) return true;
    for (Ball* next : balls) {
      if (!chain.empty() && (Contains(chain, *next) || !Stroke::MayFollow(chain, *next) ||
                             Distance(chain.back()->Pos(), next->Pos()) > 1)) {
        continue;
      }
      chain.push_back(next);
      if (Grow(chain, balls, length)) return true;
      chain.pop_back();
    }
    return false;
  }
};

}  // namespace dw
