#pragma once

#include <vector>

#include "platform/scroll_view.h"

namespace dw {

class Image;
class SlotStage;

// The 2000 stages as lanes of four houses, winding down from stage 1. Slots exist for one page of
// 80 stages, and for as many around it as the view can show before the page changes; when it
// does, they all move and take new stages.
class StageMap : public ScrollView {
 public:
  // Reaches from under the top bar to the bottom of the screen.
  explicit StageMap(Node& parent);

  // The stage whose slot is marked as the next to play, from the next layout on.
  void SetOfferedStage(int stageNum) { offeredStage = stageNum; }
  // Scrolls to the lane of stage `index`, and lays its page out anew.
  void InitScrollSlotPos(int index);

  // None unless the stage is on or near the page that is laid out.
  SlotStage* FindSlot(int stageNum) const;

  // The page for a scroll position, which runs from 1 at the top to 0 at the bottom.
  static int PageAt(float scrollY);

 private:
  struct Lane {
    Node& node;
    Image& ladder;
    Image& prop;
  };

  void FitScreen();
  void BuildLanes();
  void OnScrollRectValueChanged();
  void SetScrollSlotPos(float scrollY);
  void LayOutLane(int index, int row);
  void MarkOfferedStage();
  void HideLanesOutOfView();

  Node& glow;  // Behind the offered stage.
  Node& grid;
  Node& currentStepEffect;

  std::vector<Lane> lanes;
  std::vector<SlotStage*> slotStage;  // In the order of their stages.
  int offeredStage = 1;
  int firstRow = 0;          // Of the first lane; on page 0 that is above stage 1.
  int scrollIndexTemp = -1;  // The page that is laid out.
};

}  // namespace dw
