/*
 * Turns a press on an item button into a selection, and the piece touched next into its target.
 * The selection lives in itemType alone, with End for none; the three UseOn methods read it, act
 * on the piece through the well's other parts, then charge the profile and clear the touch or
 * leave that to the stroke. Lessons take their own path: a button only moves the lesson on or
 * selects the rainbow, LessonRules judges the target, and Charge takes nothing.
 */
#include "board/items.h"

#include "board/lesson_rules.h"
#include "board/piece_hits.h"
#include "board/well.h"
#include "data/audio_manager.h"
#include "data/store_keys.h"

namespace dw {

void Items::Init() {
  itemType = ItemType::End;
  // The flag comes from the store, where ShowRainbowLesson writes 1, so the lesson is not shown
  // again after a restart.
  isFirstTutoRainbow = well.store.GetInt(StoreKeys::tutoRainbowCount) == 0;
  ResetItemCountText();
}

void Items::ResetItemCountText() {
  for (int index = 0; index < DataMaster::itemTypeCount; ++index) {
    const auto item = static_cast<ItemType>(index);
    well.screen.SetItemCountText(item, well.profile.ItemCount(item));
  }
}

void Items::OnClickedUseItemButton(ItemType item) {
  const BoardState& board = well.board;
  if (board.isTutorialMission) return OnClickedInLesson();
  if (!board.isPlayable || !board.isGameMode || board.isStageClear) return;
  if (!board.checkList.empty()) return;

  // Compared before CancelUseItem resets itemType to End; after that, a second press on the lit
  // button could not be told from a first.
  const bool isSecondPress = item == itemType;
  CancelUseItem();
  if (isSecondPress || item >= ItemType::End) return;
  if (well.profile.ItemCount(item) <= 0 && !well.profile.HasFreeItems()) {
    return well.profile.ShowItemAddPopup(item);
  }
  // This press selects nothing: the lesson takes its place, and the item is not charged.
  if (item == ItemType::Rainbow && isFirstTutoRainbow) return ShowRainbowLesson();
  Select(item);
  well.screen.ShowItemInfoFrame(item);
  well.lessons.SetActiveTutorialFrame(false);
  well.screen.SetActiveBlackFrame(false);
}

void Items::OnClickedInLesson() {
  BoardState& board = well.board;
  if (board.tutorialStep == TutorialStep::BreakItemButton) {
    board.AddTutorialStep();
  } else if (board.tutorialStep == TutorialStep::RainbowButton) {
    board.AddTutorialStep();
    Select(ItemType::Rainbow);
  }
}

void Items::ShowRainbowLesson() {
  isFirstTutoRainbow = false;
  well.store.SetInt(StoreKeys::tutoRainbowCount, 1);
  well.board.tutorialStep = TutorialStep::RainbowPanel;
  well.screen.SetActiveBlackFrame(true);
  well.lessons.ShowRainbowTutorial();
}

void Items::Select(ItemType item) {
  itemType = item;
  well.screen.SetItemButtonEffect(item, true);
}

void Items::CancelUseItem() {
  if (!IsUseItemMode()) return;
  // The exchange clears the selection but hands back the old item, whose button is the one to
  // darken.
  well.screen.SetItemButtonEffect(std::exchange(itemType, ItemType::End), false);
  well.screen.HideItemInfoFrame();
}

bool Items::Suits(const Ball& ball) const {
  const BoardState& board = well.board;
  if (board.isTutorialMission) return LessonRules::MayUseItem(board.tutorialStep, itemType, ball);
  // Stroke::Act sends only colour balls, links and saucers here, so the hammer has just the plain
  // link left to rule out.
  if (itemType == ItemType::Hammer) return !ball.IsPlainLink();
  return itemType == ItemType::Pallette ? ball.IsColorBall() : ball.IsBareColorBall();
}

bool Items::UseOn(Ball& ball) {
  if (!Suits(ball)) return false;
  // Meeting the last goal may deselect the item before it has been charged.
  const ItemType item = itemType;
  switch (item) {
    case ItemType::Hammer: Hammer(ball); break;
    case ItemType::Pallette: BreakColor(ball.BallType()); break;
    default:
      AudioManager::GetInstance()->PlayLinkBallSE();
      item == ItemType::Rainbow ? ChangeToLinkBall(ball, true) : ChangeToItemBomb(ball, item);
  }
  if (well.board.isTutorialMission) {
    well.board.AddTutorialStep();
  } else {
    Charge(item);
    ++well.board.itemUseCounts[Index(item)];
    // A hammer blow that only strips covers or hurts a saucer never reaches BreakBall, so the
    // goals are checked here as well.
    if (item == ItemType::Hammer || item == ItemType::Pallette) well.goals.CheckCompleteAll();
  }
  OnUsedItem();
  return true;
}

// The item stays selected on return; Stroke::Touch cancels it once Act has answered true.
void Items::UseOnBlock(Ball& block) {
  if (itemType != ItemType::Hammer) return;
  AudioManager::GetInstance()->PlayHammerSE();
  well.obstacles.AttackRock(block);
  well.effects.PlayBombEffect(block.Pos(), BombType::BombS);
  Charge(ItemType::Hammer);
  well.goals.CheckCompleteAll();
}

void Items::UseOnBomb(Ball& bomb) {
  if (itemType != ItemType::Hammer) return bomb.BlockTouchBall();
  well.effects.PlayBombEffect(bomb.Pos(), BombType::BombS);
  well.spawner.KillBall(bomb);
  well.RemoveBall(bomb);
  OnUsedItem();
  // OnUsedItem has already reset itemType, so the charge names the hammer itself.
  Charge(ItemType::Hammer);
}

// One blow does one thing: a ball with Hp above 0 has its covers attacked and is left in the well,
// and only a blow at Hp 0 breaks it. The reaper and saucer cases come first because BreakBall
// refuses both.
void Items::Hammer(Ball& ball) {
  well.effects.PlayBombEffect(ball.Pos(), BombType::BombS);
  if (ball.isReaperBall) {
    StrikeReaper(well, ball);
  } else if (ball.BallType() == BallType::UFO) {
    StrikeSaucer(well, ball, 1);
  } else if (ball.Hp() > 0) {
    StripCovers(ball);
  } else {
    BreakBall(ball);
  }
  AudioManager::GetInstance()->PlayHammerSE();
}

void Items::BreakColor(BallType color) {
  // A copy, from the last to the first, since the balls that replace the broken ones join the list.
  const BallList& balls = well.board.ballList;
  for (Ball* ball : BallList(balls.rbegin(), balls.rend())) {
    if (ball->BallType() != color || ball->IsDead()) continue;
    // Unlike the hammer, this strips the covers and breaks the ball in a single use.
    StripCovers(*ball);
    BreakBall(*ball);
  }
  AudioManager::GetInstance()->PlayColorLightSE();
}

void Items::StripCovers(Ball& ball) {
  // Hp is read once, before the loop: at Hp 3 this makes exactly three attacks, whatever each does
  // to Hp.
  for (int layers = ball.Hp(); layers > 0; --layers) well.obstacles.AttackJelly(ball, false);
}

void Items::BreakBall(Ball& ball) {
  if (ball.IsDead() || ball.BallType() == BallType::UFO || ball.isReaperBall) return;
  well.profile.AddScore(DataMaster::ballScore);
  well.spawner.KillBall(ball);
  well.effects.ShowSparkEffect(ball.Pos(), ball.BallType());
  well.screen.ShowReleaseEffect(ball, {.isGoToLeft = true});
  well.RemoveBall(ball);
  // The ball is still read after RemoveBall, so that call must leave the object alive until this
  // method ends.
  well.goals.ChangeGoalCount(ball.BallType(), 1);
  well.goals.CheckCompleteAll();
}

void Items::ChangeToLinkBall(Ball& ball, bool isEffectOn) {
  ball.ChangeBallType(BallType::Link);
  if (isEffectOn) well.effects.PlayBombEffect(ball.Pos(), BombType::BombS);
}

void Items::ChangeToItemBomb(Ball& ball, ItemType item) {
  AudioManager::GetInstance()->PlayLinkBallSE();
  ball.ChangeBallType(item);
  well.effects.PlayBombEffect(ball.Pos(), BombType::BombS);
}

void Items::Charge(ItemType item) {
  if (well.board.isTutorialMission) return;
  well.profile.UseItem(item);
  // Redrawn after UseItem, so that the label shows what is left.
  well.screen.SetItemCountText(item, well.profile.ItemCount(item));
}

// The touch counts as lifted; a finger that stays down begins a new one.
void Items::OnUsedItem() {
  BoardState& board = well.board;
  CancelUseItem();
  // The piece may just have been removed, so neither pointer may outlive the use. With isTouched
  // off, CheckTouchInput also skips Hold in this step.
  board.touchBall = board.lastCheckBall = nullptr;
  board.isTouched = false;
}

}  // namespace dw
