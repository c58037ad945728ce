/*
 * Pictures the stage lessons, the bomb lessons and the use of a rainbow item. Each shot runs on a
 * game of its own, and the scripts read it through the UIManager and GameMaster singletons.
 * FollowLesson samples Sight() as time passes, keeps the last one it accepted, and lets a bot move
 * whenever the lesson waits for the player.
 */
#include <fmt/core.h>

#include <tuple>

#include "bot/bot.h"
#include "data/store_keys.h"
#include "hud/ui_manager.h"
#include "rules/game_master.h"
#include "shots/studio.h"

namespace dw {
namespace {

constexpr float settleSeconds = 1.3f;
constexpr double longestLessonSeconds = 60;
constexpr int stageWithoutLesson = 8;

// What a lesson has on the screen; all empty while it shows nothing.
auto Sight() {
  const TutorialView& view = UIManager::GetInstance()->tutorial;
  const Image& picture = view.imageTutorialText;
  const bool pointsAtControl =
      view.focusBox.IsShown() || view.objTutoMissionInfoFocusHand.IsShown();
  return std::tuple(picture.IsShown() ? picture.GetSprite() : nullptr, view.hand.IsShown(),
                    pointsAtControl);
}

// Follows a stage's lesson and shows each new sight on the way, but the last.
void FollowLesson(const Studio& studio, HeadlessGame& game, int stageNum) {
  game.EnterStage(stageNum);
  const BoardState& board = GameMaster::GetInstance()->board;
  Bot bot(game);
  decltype(Sight()) shown;
  int count = 0;
  // The empty sight doesn't count as new, so a gap between two steps of a lesson yields no
  // picture.
  const auto isNew = [&] { return Sight() != shown && Sight() != decltype(shown){}; };
  for (const double end = game.Seconds() + longestLessonSeconds; game.Seconds() < end;) {
    if (game.RunUntil(isNew, 3)) {
      game.Run(settleSeconds);
      // The sight may have vanished or gone back to the last one while it settled; then it is
      // neither kept nor numbered.
      if (!isNew()) continue;
      shown = Sight();
      if (board.isTutorialMission) studio.Show(std::to_string(++count), game);
    } else if (board.isTutorialMission) {
      // Nothing new came up in time, so the lesson is waiting for a move.
      bot.Act();
    } else if (board.IsTakingInput()) {
      // The lesson is over and the board is the player's. Studio::Shot shows this state under the
      // script's own name, without a number.
      return;
    }
  }
}

// No stage is sure to make a bomb of each size, so this one is handed them.
void ShootBombLessons(Studio& studio) {
  for (int size = 0; size < DataMaster::bombTypeCount; ++size) {
    studio.Shot(fmt::format("lesson-bomb-{}", size), {}, [&](HeadlessGame& game) {
      game.EnterStage(2);
      Well& well = GameMaster::GetInstance()->well;
      game.RunUntil([&] { return well.board.IsTakingInput(); });
      // Sizes 0, 1 and 2 take balls 3, 17 and 31, so the list must reach beyond 14 * size + 3.
      Ball& site = *well.board.ballList[14 * size + 3];
      well.bombs.CreateBomb(site, static_cast<BombType>(size), false);
      well.spawner.KillBall(site);
      well.spawner.DestroyBall(site);
      game.Run(2);
    });
  }
}

}  // namespace

void ShootLessons(Studio& studio) {
  for (int stageNum : Lessons::StagesWithLesson()) {
    studio.Shot(fmt::format("lesson-{:03}", stageNum), {},
                [&](HeadlessGame& game) { FollowLesson(studio, game, stageNum); });
  }
  ShootBombLessons(studio);

  const std::string rainbows(StoreKeys::items[Index(ItemType::Rainbow)].name);
  studio.Shot("lesson-rainbow", {.profile = {{rainbows, 1}}}, [](HeadlessGame& game) {
    game.EnterStage(stageWithoutLesson);
    game.RunUntil([] { return GameMaster::GetInstance()->board.IsTakingInput(); });
    game.Tap(UIManager::GetInstance()->items.buttons[Index(ItemType::Rainbow)]->objItemUseButton);
    game.Run(settleSeconds);
  });
}

}  // namespace dw
