#pragma once

#include "data/data_master.h"

namespace dw {

class Ball;
class Well;

// The five items: selecting one with its button, and using it on the piece touched next.
class Items {
 public:
  explicit Items(Well& well) : well(well) {}

  void Init();
  void OnClickedUseItemButton(ItemType item);
  // Selects the item and lights its button, without any check.
  void Select(ItemType item);
  void CancelUseItem();
  void ResetItemCountText();

  bool IsUseItemMode() const { return itemType != ItemType::End; }
  ItemType Selected() const { return itemType; }

  // Uses the selected item on a colour ball, link or saucer. False when it does not suit the
  // piece; it then stays selected.
  bool UseOn(Ball& ball);
  void UseOnBlock(Ball& block);
  void UseOnBomb(Ball& bomb);

  void BreakBall(Ball& ball);
  void ChangeToLinkBall(Ball& ball, bool isEffectOn);

 private:
  void OnClickedInLesson();
  void ShowRainbowLesson();
  bool Suits(const Ball& ball) const;
  void Hammer(Ball& ball);
  void BreakColor(BallType color);
  void ChangeToItemBomb(Ball& ball, ItemType item);
  void StripCovers(Ball& ball);
  void Charge(ItemType item);
  void OnUsedItem();

  Well& well;
  ItemType itemType = ItemType::End;
  bool isFirstTutoRainbow = false;
};

}  // namespace dw
