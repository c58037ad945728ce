#pragma once

#include "platform/geometry.h"
#include "widgets/view_parts.h"

namespace dw {

class PlayerInfoManager;

// The strip under the banner: the gold, which leads to the shop, and the star box.
class TopBar {
 public:
  struct View {
    Node& objHeartUI;
    Button& shopButton;
    Label& textGoldCount;
    Button& starBoxButton;
    Label& textstarRewardMain;
    Label& textstarRewardGame;
    Node& objStarRewardIconMark;
    Tween& tweenScaleStarRewardIconEffect;
  };

  // On the canvas, for a screen of its own shape; the bar is pinned to the top edge.
  static constexpr Vec2 starBoxPosition{-2, 500};

  explicit TopBar(PlayerInfoManager& profile);

  void ShowHeartUI();
  void HideHeartUI();
  // Where the star box is on this screen.
  Vec2 StarBoxCanvasPosition() const;

  void SetGoldUI(int gold);
  void SetMenuStars(int count, int threshold);
  void SetStageStars(int count, int threshold);
  void SetBoxReady(bool isReady);

  const View view;

 private:
  PlayerInfoManager& profile;
};

}  // namespace dw
