#pragma once

#include <array>

#include "data/stage_info.h"

namespace dw {

class Ball;
class LockMarker;
class Node;
class NumberMarker;

// The numbers and colour locks that ride on special pieces. A piece remembers its markers by index
// (`ufoIndex`, `jailIndex`); an index out of range is passed over.
class Markers {
 public:
  static constexpr int hpMarkerCount = 20;
  static constexpr int lockMarkerCount = 5;

  // Free markers wait, hidden, under `objectsParent`.
  explicit Markers(Node& objectsParent);

  // The first free marker; 0 when all are in use.
  int GetUfoIndex() const;
  int GetReaperIndex() const;

  void SetUFOHpTarget(Ball& ball);
  void ChangeUFOHpUI(const Ball& ufoBall);  // Draws its hit points.
  void ChangeUFOHpUI(const Ball& ufoBall, int hp);
  // Puts the piece's marker on it and draws the number.
  void ShowNumber(Ball& ball, int number);
  void ResetUFOHpUI(int index);
  void ResetAllUFOHpUI();

  void SetJailBallTarget(Ball& ball, const PerColor<bool>& isMarked);
  bool IsLockShown(int index, BallType color) const;
  void HideLock(int index, BallType color);
  void ResetJailBallUI(int index);
  void ResetAllJailBallUI();

  void SetBossHpTarget(Ball& ball);
  void ChangeBossHpUI(int hp);
  void ResetBossHpUI();

  // Frees whatever still rides on a piece that is going back to the pool.
  void Release(const Ball& ball);

 private:
  std::array<NumberMarker*, hpMarkerCount> objImageUFOHps;
  std::array<LockMarker*, lockMarkerCount> objImageJailBalls;
  NumberMarker& objImageBossHp;
};

}  // namespace dw
