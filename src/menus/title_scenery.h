#pragma once

#include <vector>

#include "data/data_master.h"
#include "platform/control.h"
#include "platform/image.h"
#include "platform/label.h"

namespace dw {

class Ticker;

// The title's picture: the village in the rain, the logo and the load bar. Two scenes in a row
// show it, and its figures keep still until `Wake`, so that the change between them is not seen.
class TitleScenery : public Control {
 public:
  explicit TitleScenery(Node& parent);

  void Wake();
  void SetLogo(LanguageType language);

 private:
  // Declared before the nodes below, which they lie behind.
  std::vector<Ticker*> movements;
  Node& village;

 public:
  Image& imageTitleText;
  Node& objLoadBar;
  Image& imageLoadBar;
  Label& textNowLoading;

 private:
  void AddSky();
  void AddHouses();
  void AddWobblins();
  void AddHopper(const Sprite& wobblin, Vec2 at, float height, float phase);
};

}  // namespace dw
