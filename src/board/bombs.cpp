/*
 * Runs the life of a bomb, from its creation to its blast. Pick queues a bomb and places the area
 * of its size, TrackAreas keeps that area's list current, and BombPlay later pops the queue and
 * detonates. An area starts out empty, so the physics must step between placing and blast; the
 * fuses leave time for that. selectBomb links placing to Detonate and is End when nothing is
 * placed.
 */
#include "board/bombs.h"

#include "board/blast.h"
#include "board/well.h"
#include "data/audio_manager.h"
#include "data/store_keys.h"

namespace dw {
namespace {

// Seconds.
constexpr float fuse = 0.2f;  // From placing an area to its blast.
constexpr float shortFuse = 0.1f;
constexpr float afterglow = 0.2f;
constexpr float betweenBombs = 0.75f;
constexpr float pollInterval = 0.2f;
constexpr float fallTime = 1.2f;  // For the pile to leave the screen.

constexpr int lastPromptStage = 5;
constexpr int maxPrompts = 3;

// Last in, first out: with A and B queued, B goes off first. Null ends the loops below.
Ball* PopBack(BallList& stack) {
  if (stack.empty()) return nullptr;
  Ball* top = stack.back();
  stack.pop_back();
  return top;
}

}  // namespace

void Bombs::Init() {
  for (Bomb& area : areas) area.ClearBallList();
  selectBomb = BombType::End;
  const int stage = well.board.stageNum;
  // Stages 1 to 5 allow up to three lessons each; elsewhere there are none.
  tutoBombCount = stage >= 1 && stage <= lastPromptStage ? maxPrompts : 0;
  isFirstTutoBomb = stage == 1 || stage == 4 || stage == 5;
}

void Bombs::TrackAreas() {
  for (Bomb& area : areas) area.Track(well.board);
}

void Bombs::Forget(const Ball& ball) {
  for (Bomb& area : areas) area.Forget(ball);
}

Ball* Bombs::CreateBomb(Vec2 pos, BombType bombType) {
  Ball* bomb = well.ballPool.Pop();
  if (!bomb) return nullptr;
  bomb->InitBomb(bombType);
  bomb->MoveTo(pos);
  well.board.ballList.push_back(bomb);
  return bomb;
}

void Bombs::CreateBomb(const Ball& targetBall, BombType bombType, bool isReadyItem) {
  Ball* bomb = CreateBomb(targetBall.Pos(), bombType);
  if (!bomb) return;
  AudioManager::GetInstance()->PlayNibbetBarSE();
  if (!isReadyItem) PromptIfDue(*bomb, bombType);
}

// Each size is explained once, and on some stages the first bomb always is.
void Bombs::PromptIfDue(Ball& bomb, BombType size) {
  if (tutoBombCount <= 0 || well.board.isStageClear || well.board.leftTurn < 2) return;
  const IntKey key = StoreKeys::tutoBombs[Index(size)];
  const int shownCount = well.store.GetInt(key);
  // On stage 4 the first bomb is explained even if its size was explained before. The flag then
  // drops, and later bombs need a size not yet shown.
  if (shownCount > 0 && !isFirstTutoBomb) return;
  well.store.SetInt(key, shownCount + 1);
  well.store.Save();
  isFirstTutoBomb = false;
  --tutoBombCount;
  well.lessons.StartTutorialBomb(bomb, size);
}

void Bombs::Pick(Ball& bomb) {
  BoardState& board = well.board;
  // A new pick would move the placed area and selectBomb away from the bomb that BombPlay is about
  // to set off.
  if (board.isBombPlaying) return;
  board.lastCheckBall = &bomb;
  board.bombList.push_back(&bomb);
  SetBombArea(bomb);
  bomb.ShowBombFireMark();
  well.screen.SetActiveForceButtonEffect(false);
}

void Bombs::CancelPick(Ball& bomb) {
  bomb.HideBombFireMark();
  well.board.bombList.clear();
  DisableBombArea(bomb);
  well.HideAllGlowBall();
}

Bomb* Bombs::GetBombModel(BombType type) {
  return type < BombType::End ? &areas[Index(type)] : nullptr;
}

void Bombs::SetBombArea(Ball& bomb) {
  selectBomb = bomb.BombType();
  if (Bomb* area = GetBombModel(selectBomb)) area->InitBomb(bomb);
}

void Bombs::DisableBombArea(Ball& bomb) {
  bomb.SetForceDefaultSorting();
  PutAreaAway(bomb.BombType());
}

void Bombs::PutAreaAway(BombType size) {
  selectBomb = BombType::End;
  if (Bomb* area = GetBombModel(size)) area->ClearBallList();
}

void Bombs::ShowBombArea() {
  Bomb* area = GetBombModel(selectBomb);
  // Once the area shows, further calls do nothing, so this can be called repeatedly while the bomb
  // is held.
  if (!area || area->IsShowBombArea()) return;
  well.HideAllGlowBall();
  area->ShowBombArea();
  // A blast reaches the boss at any distance, so it is marked even outside the shape.
  if (Ball* boss = well.board.LiveBoss()) area->AddBombArea(*boss);
  if (Ball* bomb = area->GetSyncBall()) bomb->SetForceFocusSorting();
  well.scene.SetSelectBlack(true);
}

Sequence Bombs::BombPlay() {
  well.board.isBombPlaying = true;
  bool isFirst = true;
  while (Ball* next = PopBack(well.board.bombList)) {
    // The piece may go away during the waits below. The handle is tested before later uses, and
    // the size is read now so that the area can be put away regardless.
    const Handle<Ball> bomb(next);
    const BombType size = next->BombType();
    // The first area was placed when its bomb was picked.
    if (!std::exchange(isFirst, false)) {
      // Comes on top of the afterglow and the next fuse: the first blast falls at about 0.2 s and
      // the second at 0.2 + 0.2 + 0.75 + 0.2 = 1.35 s.
      co_await Seconds(betweenBombs);
      // If the bomb has gone, no area is placed, selectBomb stays End and Detonate does nothing.
      if (bomb) SetBombArea(*bomb);
    }
    co_await Seconds(fuse);
    if (Detonate() && bomb) well.effects.ShowBombDestroy(bomb->Pos());
    co_await Seconds(afterglow);
    PutAreaAway(size);
  }
  well.board.isBombPlaying = false;
}

bool Bombs::Detonate() {
  // Resetting the choice as it is read keeps one placement from going off twice.
  Bomb* area = GetBombModel(std::exchange(selectBomb, BombType::End));
  if (!area) return false;
  // Stops Track from changing the list, which stays filled until PutAreaAway.
  area->Deactivate();
  Ball* bomb = area->GetSyncBall();
  // The bomb may have been forgotten or killed while the fuse ran.
  if (!bomb || bomb->IsDead()) return false;
  Blast(well, *bomb).Resolve(area->GetBombAreaBalls());
  return true;
}

Sequence Bombs::ClearAllBombPlay() {
  BoardState& board = well.board;
  while (board.isBombPlaying || board.isDestroyPlaying) co_await Seconds(pollInterval);

  // Picks left over from play are dropped, and the queue is built afresh from the living bombs in
  // the well.
  board.bombList.clear();
  for (Ball* ball : board.ballList) {
    if (ball->BallType() == BallType::Bomb && !ball->IsDead()) board.bombList.push_back(ball);
  }
  if (!board.bombList.empty()) well.screen.SetActiveBlackFrame(false);
  while (Ball* bomb = PopBack(board.bombList)) {
    // Needed after the blast, when the bomb has already been removed.
    const BombType size = bomb->BombType();
    SetBombArea(*bomb);
    // There is no pause between bombs here, so each takes 0.1 + 0.2 = 0.3 s, and ten take about 3
    // s.
    co_await Seconds(shortFuse);
    Detonate();
    co_await Seconds(afterglow);
    PutAreaAway(size);
  }

  co_await Seconds(afterglow);
  DropTheFloor();
  co_await Seconds(fallTime);
  // Waits for the last blast and the fall, so the score drawn includes every bomb.
  well.screen.DrawScore(well.profile.Score());
  well.flow.GameClear();
}

void Bombs::DropTheFloor() {
  well.screen.SetActiveBlackFrame(true);
  // Comes before the frames are hidden, so that these pieces fall without their sounds.
  for (Ball* ball : well.board.ballList) ball->SetEnableSE(false);
  AudioManager::GetInstance()->StopBgm();
  AudioManager::GetInstance()->PlayFeverOverSE();
  well.scene.HideFrames();
}

}  // namespace dw
