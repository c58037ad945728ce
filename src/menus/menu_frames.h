#pragma once

#include "platform/sequence.h"
#include "widgets/view_parts.h"

namespace dw {

// The frames that cover the whole screen and swallow its touches: the black of a change of
// screens, an invisible one, and the dark one behind which the game waits for a service.
class MenuFrames {
 public:
  // A fade is over within this time.
  static constexpr float fadeSeconds = 0.5f;

  struct View {
    Node& objTouchBlockInvisible;
    Node& objTouchBlockBlack;
    Node& objAllBlackFrame;
    Tween& toBlack;
    Tween& fromBlack;
  };

  explicit MenuFrames(Node& parent);

  // To black, and back from it.
  Sequence PlayFadeIn(float delay);
  Sequence PlayFadeOut(float delay);

  void SetAllBlackFrame(bool isOn);
  void SetWaitFrameInvisible(bool isOn);
  void SetWaitFrameBlack(bool isOn);
  bool IsActiveFrameBlack() const;

  const View view;
};

}  // namespace dw
