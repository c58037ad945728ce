#pragma once

#include <functional>
#include <vector>

#include "platform/image.h"
#include "platform/label.h"

namespace dw {

// The rewarded video: five seconds in which a chain is drawn, makes a marble, and the marble
// clears the rest, under a countdown.
class HouseVideo : public Node {
 public:
  static constexpr int seconds = 5;

  HouseVideo(Node& parent, std::function<void()> onFinished);

 private:
  void AddCast();
  Sequence CountDown(std::function<void()> onFinished);
  Sequence Play();
  Sequence DrawChain();
  Sequence AwardStars();

  Image& stage;
  Node& glows;
  Node& cast;
  Node& stroke;
  Label& countdown;
  std::vector<Image*> chain;
  std::vector<Image*> onlookers;
};

}  // namespace dw
