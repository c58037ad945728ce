/*
 * Builds the popup that shows a reward and fills it each time it opens. Layout creates the widgets
 * once, under the profile; ShowGoldRewardPopup then sets texts and pictures for the reward at
 * hand. Nothing is paid out here.
 */
#include "profile/gold_reward_popup.h"

#include "profile/offer_widgets.h"
#include "profile/player_info_manager.h"
#include "profile/video_ladder.h"
#include "sprites/shop.h"
#include "widgets/lights.h"

namespace dw {
namespace {

GoldRewardPopup::View Layout(PlayerInfoManager& profile) {
  auto& popup = profile.Add<Popup>(
      PopupLook{.size = {540, 640}, .layer = CanvasLayer::shop + 20, .ribbon = Hue::Gold});
  Image& prize = AddPrizeWindow(popup.body, {0, 108});
  AddSparkBurst(popup.body, {0, 108}, 360, 24);
  return {
      .popup = popup,
      .imageRewardGoldIcon = prize,
      .imageRewardGoldText = popup.body.AddAt<Image>({0, -92}),
      .textRewardGoldText = AddAmount(popup.body, {0, -92}),
      .okButton = AddButton(popup.body, {0, -218}, {320, 104}, Hue::Green,
                            [&] { profile.goldReward.HideGoldRewardPopup(); }),
  };
}

}  // namespace

GoldRewardPopup::GoldRewardPopup(PlayerInfoManager& profile)
    : view(Layout(profile)), profile(profile) {}

void GoldRewardPopup::ShowGoldRewardPopup(int value) {
  // A positive value is shown as gold. Otherwise AdRewardCount picks the step, and the remainder
  // starts the ladder over after its last step.
  const LadderStep reward =
      value > 0 ? LadderStep{.gold = value}
                : videoLadder[profile.videoOffers.AdRewardCount() % videoLadder.size()];
  view.popup.Open();
  view.popup.title.SetText(profile.Text(TextCode::Reward));
  view.okButton.label.SetText(profile.Text(TextCode::OK));
  view.imageRewardGoldIcon.SetSprite(ResourceManager::RewardSprites[reward.PictureIndex()]);
  view.textRewardGoldText.SetNumber(reward.gold);
  // The number and the picture share one spot, so exactly one of them is active.
  view.textRewardGoldText.SetActive(reward.IsGold());
  view.imageRewardGoldText.SetActive(!reward.IsGold());
  if (!reward.IsGold()) {
    view.imageRewardGoldText.SetSprite(ResourceManager::RewardTextSprites[Index(reward.item)]);
  }
}

void GoldRewardPopup::HideGoldRewardPopup() { view.popup.Close(); }

bool GoldRewardPopup::IsActivedGoldRewardPopup() const { return view.popup.IsOpen(); }

}  // namespace dw
