#pragma once

#include <vector>

#include "platform/sequence.h"
#include "widgets/view_parts.h"

namespace dw {

// The wait between two steps of the video ladder, counted down on greyed video buttons.
class VideoCooldown {
 public:
  explicit VideoCooldown(Node& owner) : owner(owner) {}

  void ShowOn(Node& videoButton);

  // Starts the wait that follows the given number of videos.
  void SetAdTimer(int adRewardCount);
  void MinusAdTimer(int seconds);
  int LeftAdTime() const { return leftAdTime; }
  bool IsStartTimer() const;

 private:
  struct Display {
    Node* icon;
    Label* timer;
  };

  Sequence PlayAdTimer();
  void Redraw();
  void StoreTimeLeft();

  Node& owner;
  std::vector<Display> displays;
  SequenceId countdown{};
  int leftAdTime = 0;
};

}  // namespace dw
