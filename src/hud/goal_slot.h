#pragma once

#include "data/data_master.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/tween.h"

namespace dw {

// One goal of the top bar: its icon over what is still to go, or over a tick.
class GoalSlot : public Node {
 public:
  GoalSlot(Node& parent, GoalType goal, int index);

  // A count above 0 is written; anything less ticks the goal off.
  void DrawCount(int value);
  // The tick in place of the count, or the other way round.
  void SetClear(bool isOn);
  void SetClearAll(bool isOn);
  // Whether the slot is in the row and still counting.
  bool IsOpen() const { return IsActive() && !count.Text().empty(); }

  const GoalType goal;
  const int index;
  // Shown while the step has this kind of goal.
  Node& look;
  Image& icon;
  Label& count;
  Image& clearIcon;
  Image& clearAllMark;  // Every ball of the colour must go.
  Tween& pulse;
};

}  // namespace dw
