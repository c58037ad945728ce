#pragma once

#include <array>

#include "widgets/buttons.h"

namespace dw {

struct StageInfo;

// One house of the map. It is dark until its stage is offered, and shows the stage's number, its
// main goal and the stars won.
class SlotStage : public PushButton {
 public:
  static constexpr Vec2 cellSize{144, 165};

  explicit SlotStage(Node& parent);

  // Gives it a stage; a number that is no stage hides it.
  void Init(int index);
  void SetGradeStar(int grade);
  // Marks it as the offered stage.
  void SetReadyStage();
  void Reset();
  void SetUnlock(bool isOn);
  void OnClickedOpenPopupInfoButton() const;

  bool IsUnlock() const { return isInteractable; }
  int StageNum() const { return stageNum; }
  int StarCount() const { return starCount; }

  // The icon for a stage, by the record of its first mission step.
  static const Sprite& MainGoalIcon(const StageInfo& stage, bool hasMoreSteps);

  Image& roof;
  Image& imageBackground;
  Image& imageGoalIcon;
  Image& timeLimitMark;

 private:
  void ShowNumber();

  // Pictures, not a label: a fling passes too many numbers to lay each one out.
  Node& number;
  std::array<Image*, 4> digits;
  int stageNum = 0;
  int starCount = 0;
};

}  // namespace dw
