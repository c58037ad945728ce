#pragma once

#include "platform/random.h"
#include "platform/sequence.h"
#include "profile/card_draw.h"
#include "services/analytics_type.h"
#include "widgets/view_parts.h"

namespace dw {

class PlayerInfoManager;

// Opens a star box, paid with stars, gold or a video, and shows what was in it.
class StarBoxPopup {
 public:
  static constexpr int storeBoxPrice = 1000;
  static constexpr int anotherBoxPrice = 500;  // Straight after a box paid with stars.

  struct Alcove {
    Image& imageStarRewardBox;
    Image& card;
    Image& item;
    Node& objStarRewardEffect;
    Tween& boxDrop;
    Tween& boxRattle;
    Tween& shadow;
    Tween& glow;
    Tween& cardScale;
    Tween& itemScale;
  };

  struct View {
    Popup& popup;
    Alcove alcove;
    Counter& price;
    Label& textCollectGet;
    FaceButton& objStarRewardOKButton;
    FaceButton& objStarRewardBuyOKButton;
    FaceButton& objStarRewardCloseButton;
    FaceButton& objStarRewardGoldButton;
    FaceButton& objStarRewardAdButton;
    FaceButton& objNewCollectionButton;
    FaceButton& objNewCollectionSetButton;
  };

  explicit StarBoxPopup(PlayerInfoManager& profile);

  // The four ways to a closed box.
  void OnClickedGetStarReward() { ShowStarRewardPopup(); }
  void OnClickedBuyStarReward() { ShowStarRewardGoldPopup(); }
  void OnClickedStarRewardGoldButton();
  void OnClickedStarRewardAdButton();
  void ShowStarRewardPopup();
  void ShowStarRewardGoldPopup();
  void OnRewardedStarRewardAd();

  // Nothing is paid until the box is opened.
  void OnClickedOpenStarReward();
  void OnClickedOpenStarRewardGold();

  void OnClickedCloseStarReward() { HideStarRewardPopup(); }
  void HideStarRewardPopup();
  bool IsActivedStarRewardPopup() const;
  // Whether the box is open and the popup may be closed.
  bool IsActivedStarRewardButton() const;

  const View view;

 private:
  void OfferBox(AnalyticsType kind, int goldPrice);
  void UseStarReward(bool isFree);
  void SetLanguageUI();
  void ResetAlcove();
  void ShowPrice(bool isBuyReward);
  void ShowWaysOn(int card, bool isDuplicate);
  Sequence PlayShowStarRewardPopup(bool isBuyReward);
  Sequence PlayOpenStarRewardPopup(CardDraw draw, bool isDuplicate);

  PlayerInfoManager& profile;
  Random random;
  int starRewardValue = 0;  // The gold that opening the bought box will cost.
};

}  // namespace dw
