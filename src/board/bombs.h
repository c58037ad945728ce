#pragma once

#include <array>

#include "board/bomb.h"
#include "platform/sequence.h"

namespace dw {

class Well;

// Makes bombs, shows what a held one would reach, and sets them off.
class Bombs {
 public:
  explicit Bombs(Well& well) : well(well) {}

  void Init();
  void TrackAreas();
  void Forget(const Ball& ball);

  // A new bomb where the target is, which may start the bomb lesson. The caller clears the target.
  void CreateBomb(const Ball& targetBall, BombType bombType, bool isReadyItem);
  // The same without sound or lesson. Null when the pool is empty.
  Ball* CreateBomb(Vec2 pos, BombType bombType);

  // The finger lands on a bomb, or slides off it onto another piece.
  void Pick(Ball& bomb);
  void CancelPick(Ball& bomb);

  void SetBombArea(Ball& bomb);
  void DisableBombArea(Ball& bomb);
  void ShowBombArea();

  // Sets off the bombs of bombList.
  Sequence BombPlay();
  // Sets off every bomb left in a finished stage, empties the well and ends with GameClear.
  Sequence ClearAllBombPlay();

 private:
  Bomb* GetBombModel(BombType type);
  void PromptIfDue(Ball& bomb, BombType size);
  // Sets off the bomb whose area is placed. False if there is none any more.
  bool Detonate();
  void PutAreaAway(BombType size);
  void DropTheFloor();

  Well& well;
  std::array<Bomb, DataMaster::bombTypeCount> areas{Bomb(BombType::BombS), Bomb(BombType::BombM),
                                                    Bomb(BombType::BombL), Bomb(BombType::BombXL)};
  BombType selectBomb = BombType::End;  // The size whose area is placed.
  bool isFirstTutoBomb = false;         // The next bomb is explained even if its size has been.
  int tutoBombCount = 0;                // Bomb lessons that this step may still show.
};

}  // namespace dw
