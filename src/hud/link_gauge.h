#pragma once

#include "platform/image.h"
#include "platform/label.h"

namespace dw {

// Fills as a stroke grows toward the length that a long-link goal, or a link record, asks for.
class LinkGauge : public Node {
 public:
  explicit LinkGauge(Node& parent);

  void Init() { uiOverCountMax = 0; }
  void SetActiveOverLinkGauge(bool isOn) { SetActive(isOn); }
  // Does nothing while the gauge is hidden.
  void SetOverLinkGauge(int count, int countMax);
  void ResetOverLinkGauge() { DrawCount(0); }
  void SetOverLinkGaugeIcon(const Sprite& sprite);
  void SetOverLinkGaugeIconRank();

  Node& objOverLinkEffect;
  Image& track;
  Image& imageOverGoalGauge;
  Image& imageOverGaugeIcon;
  Label& textOverLinkGauge;

 private:
  void DrawCount(int count);

  int uiOverCountMax = 0;
};

}  // namespace dw
