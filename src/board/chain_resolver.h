#pragma once

#include "board/board_state.h"
#include "platform/sequence.h"

namespace dw {

class Well;

// Turns a released stroke into cleared balls, a bomb, points, damage and the end of a turn, and
// keeps the combo.
class ChainResolver {
 public:
  explicit ChainResolver(Well& well) : well(well) {}

  void Init() { seCount = 0; }
  // Resolves the stroke in checkList.
  void MatchCheck();

  // Counts one more combo and runs its timer, in place of the one that may be running.
  void RestartComboCounter();

 private:
  struct Chain;

  bool PassesLesson();
  void KillStroke(Chain& chain);
  void Praise(const Chain& chain);
  void MakeBomb(const Chain& chain);
  void CountGoals(const Chain& chain);
  void Score(const Chain& chain);
  void HitSurroundings(const Chain& chain);
  void HitBoss();
  void HitSaucers(const Chain& chain);
  void HitBlock(Ball& block);
  void RecordLength(const Chain& chain);

  Sequence DestroyBallPlay(bool isFastAni, bool isCreateBomb);
  void Clear(Ball& ball, bool isReplacedByBomb, bool isGoToLeft);
  void CountCombo();
  Sequence ComboCounter();

  Well& well;
  int seCount = 0;  // Small bombs made; every second one is praised aloud.
  SequenceId comboCounter = SequenceId::None;
};

// The bomb that a chain of this many cleared balls leaves; End for none.
BombType BombForChain(int length);
// The balls of a stroke that its release would clear.
int CountClearing(const BallList& stroke);

}  // namespace dw
