#pragma once

#include "platform/node.h"

namespace dw {

// All that the lessons show. It lies over the HUD and the plain dim, and under the full dim.
class TutorialView : public Node {
 public:
  explicit TutorialView(Node& parent);

  // Takes everything away and stops its sequences.
  void Init();
  bool IsActivedTutorialFrame() const;
};

}  // namespace dw
