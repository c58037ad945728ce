#pragma once

#include "platform/sequence.h"

namespace dw {

class PlayerInfoManager;

// The device's back key: closes the topmost popup or, with none open, pauses the stage or offers
// to quit. A key that is held acts again every half second.
class BackKey {
 public:
  explicit BackKey(PlayerInfoManager& profile);

 private:
  void OnPressed();
  Sequence PlayClickDelayCheck();

  PlayerInfoManager& profile;
  SequenceId clickDelay{};
};

}  // namespace dw
