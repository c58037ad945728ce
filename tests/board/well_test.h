#pragma once

#include <string_view>
#include <vector>

#include "rules/stage_test.h"

namespace dw {

// A stage whose well holds just the pieces that a test lays out, pinned where they are put.
class WellTest : public StageTest {
 protected:
  static constexpr int turns = 30;
  static constexpr int goal = 99;

  static StageInfo LongStage() {
    return {.limit = turns, .starGoals = {goal, goal}, .rockGoal = goal};
  }

  void SetUp() override {
    for (IntKey item : StoreKeys::items) Preset(item, 2);
    Preset(StoreKeys::tutoRainbowCount, 1);
  }

  // Rows from the top, of touching pieces. Y G B are balls, y g saucers, j a yellow ball in jelly,
  // * a link, R a reaper locked in yellow, # a chest, 1 to 4 bombs by size; a blank is a gap.
  void Lay(std::vector<std::string_view> rows, const StageInfo& stage = LongStage()) {
    Play(plainStage, {stage});
    GetWell().cleanup.ClearAllPieces();
    grid.clear();
    for (float y = 1; std::string_view row : rows) {
      BallList& pieces = grid.emplace_back();
      for (float x = -2.4f; char code : row) {
        pieces.push_back(code == ' ' ? nullptr : &Pin(*Create(code), {x, y}));
        x += 0.8f;
      }
      y -= 0.8f;
    }
    game->Run(0.1f);
  }

  static Ball& Pin(Ball& ball, Vec2 pos) {
    ball.MoveTo(pos);
    ball.SetLockPosition(true);
    ball.EnableCheckCol();
    return ball;
  }

  Ball& At(int column, int row = 0) const { return *grid[row][column]; }
  // The first `count` pieces along the rows, turning round at the end of each.
  BallList Snake(std::size_t count) const {
    BallList path;
    for (bool isBack = false; BallList row : grid) {
      if (std::exchange(isBack, !isBack)) std::ranges::reverse(row);
      path.insert(path.end(), row.begin(), row.end());
    }
    path.resize(count);
    return path;
  }

  void Press(const Ball& ball) { game->Press(Screen::WorldToCanvas(ball.Pos())); }
  void MoveTo(const Ball& ball) { game->MoveTo(Screen::WorldToCanvas(ball.Pos())); }
  void Touch(const Ball& ball) { game->Tap(Screen::WorldToCanvas(ball.Pos())); }
  // Draws without lifting the finger.
  void Trace(const BallList& path) {
    Press(*path.front());
    for (const Ball* ball : path) MoveTo(*ball);
  }

  static Well& GetWell() { return Master().well; }
  static int Score() { return Profile().Score(); }
  static int Counted(BallType color) {
    return goal - Master().goals.LeftCount(GoalType::Star, Index(color));
  }
  static int LiveCount() {
    return static_cast<int>(std::ranges::count(Board().ballList, false, &Ball::IsDead));
  }

 private:
  static Ball* Create(char code) {
    Well& well = GetWell();
    well.specials.ufoHpMaxs = {9, 9};
    if (code >= '1' && code <= '4') return well.bombs.CreateBomb({}, BombType(code - '1'));
    if (code == 'y' || code == 'g') return well.specials.CreateUFOBall(code == 'g');
    if (code == '#') return well.specials.CreateRockBall(0);
    if (code == 'R')
      return Board().reaperList.emplace_back(well.specials.CreateReaperBall({true}, 3, 0));
    if (code == '*') return Board().ballList.emplace_back(well.spawner.CreateLinkBall());
    const std::size_t color = std::string_view("YGB").find(code == 'j' ? 'Y' : code);
    Ball* ball = well.spawner.AddTypeBall(static_cast<BallType>(color));
    if (code == 'j') Board().jellyList.emplace_back(ball)->AddCover(1);
    return ball;
  }

  std::vector<BallList> grid;
};

}  // namespace dw
