/*
 * Pictures the well in play: a stroke being drawn and released, each bomb's blast, crowded wells
 * and the opening of stages. StageWith turns a line of fields into a stage of its own, OpenWell
 * enters it and waits until the board takes input, and the scripts then press, move and lift in
 * canvas coordinates worked out from ball positions. References to the well and its balls belong
 * to the running game and must not outlive the script.
 */
#include <fmt/core.h>

#include "bot/planner.h"
#include "rules/game_master.h"
#include "shots/studio.h"
#include "stages/lessons.h"

namespace dw {
namespace {

// StageWith writes this number into the stage text and the short OpenWell enters it, so both must
// use the same one.
constexpr int stageNum = 27;

constexpr std::string_view everyday =
    "starGoals=12,0,20 rockCounts=2,1 rockGoal=3 iceCounts=2 webCounts=1";

// Between them, these wells hold every kind of piece, frame and wall.
constexpr std::pair<std::string_view, std::string_view> crowds[] = {
    {"blocks",
     "mapType=1 rockCounts=1,1,1 rockGoal=3 batCounts=1,1 ghostCounts=1,1,1 snowBallCount=1 "
     "iceCounts=2,1,1 colorBox=1,0,0,0,1,0,0,0,1,1 colorBat=0,0,0,1 colorGhost=0,0,0,0,0,0,1 "
     "goldKeyGoal=5 goldKeyPos=4,6,8 goldKeyType=0,2 breakBlockPos=8 breakBlockType=3"},
    {"covers",
     "mapType=2 jellyCounts=1,1,1,0,0,0,0,0,1,1 jellyGoal=5 webCounts=2,2 webGoal=4 "
     "frogCounts=2,2,2 frogGoal=1 dropGoal=3 dropCoverGoal=1 dropType=1222 ufoWall=1456123"},
    {"visitors",
     "mapType=3 ballCount=42 ufoGoals=1,0,1 ufoHps=12 ufoCover=0,1 ufoCoverHps=5 "
     "jailCounts=0,0,0,1 jailHps=6 jailCover=1 jailCoverHps=4 timeBombCounts=0,1,0,0,1 "
     "timeBombHps=9 reaperCount=2 reaperLockCounts=4,5 reaperTypes=112122,221117 reaperGoal=2 "
     "bossCount=1 bossHp=20 bossType=A bossSpecialType=B"},
    {"all-clear", "ballCount=35 clearStarGoals=0,1 bossCount=1 bossHp=20 bossType=B"},
};

HeadlessGame::Options StageWith(std::string_view fields) {
  const std::string entry = fmt::format("{} limit=18 scoreMax=9000 {}", stageNum, fields);
  // The seed is fixed so that the same fields deal the same balls on each run.
  return {.seed = 4, .stages = HeadlessGame::Stages(StageText(ReadLessons(entry)))};
}

Well& OpenWell(HeadlessGame& game, int stage) {
  game.EnterStage(stage);
  Well& well = GameMaster::GetInstance()->well;
  game.RunUntil([&] { return well.board.IsTakingInput(); });
  game.Run(1.5f);
  return well;
}

Well& OpenWell(HeadlessGame& game) { return OpenWell(game, stageNum); }

// At least one bare colour ball must be in view, as the minimum of an empty range is undefined.
// `point` is in world coordinates, like Ball::Pos().
Ball& BallNearest(const Well& well, Vec2 point) {
  BallList balls = PiecesInView(well);
  std::erase_if(balls, [](const Ball* ball) { return !ball->IsBareColorBall(); });
  return *std::ranges::min(balls, {},
                           [&](const Ball* ball) { return Distance(ball->Pos(), point); });
}

void ShootStroke(Studio& studio) {
  studio.Shot("well-stroke", StageWith(everyday), [&](HeadlessGame& game) {
    Well& well = OpenWell(game);
    // Changed before the stroke is planned, so that the plan takes the bomb into account.
    BallNearest(well, {-2, -3}).ChangeBallType(BombType::BombM);
    const BallList stroke = PlanLessonStroke(well);
    game.Press(Screen::WorldToCanvas(stroke.front()->Pos()));
    // The first move goes to the ball already pressed; the rest follow the plan's order, which
    // makes the link.
    for (const Ball* ball : stroke) game.MoveTo(Screen::WorldToCanvas(ball->Pos()));
    game.Run(0.5f);
    studio.Show("held", game);
    game.Lift();
    game.Run(0.3f);
    studio.Show("released", game);
    // With no further input, the game in time makes a ball glow as a hint.
    game.RunUntil([&] { return std::ranges::any_of(well.board.ballList, &Ball::IsGlowing); });
    game.Run(0.4f);
    studio.Show("hint", game);
  });
}

void ShootBlasts(Studio& studio) {
  // Indexed by bomb size, so it needs a name for each of the bombTypeCount sizes; size 1 gives
  // "well-blast-cross".
  constexpr std::array names{"small", "cross", "large", "whole"};
  for (int size = 0; size < DataMaster::bombTypeCount; ++size) {
    studio.Shot(fmt::format("well-blast-{}", names[size]), StageWith(everyday),
                [&](HeadlessGame& game) {
                  Ball& bomb = BallNearest(OpenWell(game), {0, -1.2f});
                  bomb.ChangeBallType(static_cast<BombType>(size));
                  game.Run(0.5f);
                  game.Press(Screen::WorldToCanvas(bomb.Pos()));
                  game.Run(0.3f);
                  studio.Show("held", game);
                  game.Lift();
                  // The blast is timed from the bomb's death rather than from the lift, so the
                  // last 0.17 seconds catch each size at the same moment.
                  game.RunUntil([&] { return bomb.IsDead(); });
                  game.Run(0.17f);
                });
  }
}

}  // namespace

void ShootWell(Studio& studio) {
  ShootStroke(studio);
  ShootBlasts(studio);
  for (const auto& [name, fields] : crowds) {
    studio.Shot(fmt::format("well-{}", name), StageWith(fields),
                [](HeadlessGame& game) { OpenWell(game); });
  }
}

// With first 1, last 10 and every 4 this shows opening-0001, opening-0005 and opening-0009.
// `every` must be positive, or the loop wouldn't end.
void ShootOpenings(Studio& studio, int first, int last, int every) {
  for (int stage = first; stage <= last; stage += every) {
    studio.Shot(fmt::format("opening-{:04}", stage), {},
                [stage](HeadlessGame& game) { OpenWell(game, stage); });
  }
}

}  // namespace dw
