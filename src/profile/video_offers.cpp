/*
 * Asks before a rewarded video, shows the ladder of rewards and pays out. The constructor lays out
 * both popups once. The click handlers only send an ad request, and nothing is paid until
 * GetAdReward is called. That call reads adRewardCount without raising it, so AddAdRewardCount has
 * to come after it, or the marked step is passed over.
 */
#include "profile/video_offers.h"

#include <fmt/core.h>

#include "data/store_keys.h"
#include "platform/engine.h"
#include "platform/local_time.h"
#include "profile/offer_widgets.h"
#include "profile/player_info_manager.h"
#include "profile/video_ladder.h"
#include "services/ad_manager.h"
#include "sprites/icons.h"
#include "sprites/shop.h"

namespace dw {
namespace {

void Offer(AdRequestType type) { AdManager::GetInstance()->rewardVideo.Offer(type); }

// Three rows of three. Returns the mark of each step.
std::vector<Node*> AddLadder(Node& body) {
  constexpr float pitch = 172;
  std::vector<Node*> marks;
  for (int i = 0; const LadderStep& step : videoLadder) {
    // Integer division gives the row and the remainder the column: the sixth step, i = 5, has
    // column 2 - 1 = 1 and row 1, so it stands at (172, -60).
    const Vec2 at{pitch * static_cast<float>(i % 3 - 1), 112 - pitch * static_cast<float>(i / 3)};
    Image& card = body.AddAt<Image>(at, ResourceManager::offerCardSprite, Uniform(160));
    AddIcon(card, {0, 20}, ResourceManager::RewardSprites[step.PictureIndex()], 108);
    AddLabel(card, {0, -46}, {140, 44}, Styles::Outlined(32, Palette::gold),
             step.IsGold() ? std::to_string(step.gold) : "×1");
    // Kept in ladder order, because ShowAdRewardListPopup finds a step's mark by the step's index.
    marks.push_back(&card.AddAt<Image>({0, 2}, ResourceManager::ladderMarkSprite));
    ++i;
  }
  return marks;
}

// Runs while the VideoOffers is still being built, so the buttons reach it through the profile,
// and only when clicked. View holds references, so the popups and their parts must exist before it
// is returned.
VideoOffers::View Layout(PlayerInfoManager& profile) {
  auto& step = profile.Add<Popup>(
      PopupLook{.size = {590, 740}, .layer = CanvasLayer::shop + 30, .ribbon = Hue::Blue});
  step.AddCloseButton([&] { profile.videoOffers.HideRewardStepPopup(); });
  AddPrizeWindow(step.body, {0, 160}).SetSprite(ResourceManager::coinHoardSprite);

  auto& list = profile.Add<Popup>(
      PopupLook{.size = {610, 720}, .layer = CanvasLayer::shop + 10, .ribbon = Hue::Blue});
  list.AddCloseButton([&] { profile.videoOffers.HideAdRewardListPopup(); });
  return {
      .rewardStep = step,
      .textRewardStep =
          AddLabel(AddCard(step.body, {0, -112}, {502, 140}), {0, 3}, {460, 116}, Styles::cardText),
      .goldAmount = AddAmount(step.body, {0, 24}),
      .watchButton = AddVideoButton(step.body, {0, -266}, {360, 108},
                                    [&] { profile.videoOffers.OnClickedRewardToGoldButton(); }),
      .rewardList = list,
      .rewardListText = AddLabel(list.body, {0, 248}, {520, 84}, Styles::panelText),
      .objAdRewardSlots = AddLadder(list.body),
  };
}

}  // namespace

VideoOffers::VideoOffers(PlayerInfoManager& profile) : view(Layout(profile)), profile(profile) {}

int VideoOffers::VideoGold() const { return profile.IsGaming ? stageVideoGold : menuVideoGold; }

void VideoOffers::ShowRewardStepPopup() {
  view.rewardStep.Open();
  view.rewardStep.title.SetText(profile.Text(TextCode::Reward));
  view.goldAmount.SetText(fmt::format("+{}", VideoGold()));
  view.textRewardStep.SetText(profile.Text(TextCode::RewardStep));
  view.watchButton.label.SetText(profile.Text(TextCode::OK));
}

void VideoOffers::HideRewardStepPopup() { view.rewardStep.Close(); }

bool VideoOffers::IsActivedRewardStepPopup() const { return view.rewardStep.IsOpen(); }

void VideoOffers::OnClickedRewardToGoldButton() {
  HideRewardStepPopup();
  Offer(AdRequestType::HeartCharge);
}

void VideoOffers::OnClickedRewardToContinueButton() {
  HideRewardStepPopup();
  Offer(AdRequestType::ContinueGame);
}

void VideoOffers::OnClickedRewardToItemChargeButton() {
  const ItemType item = profile.itemAdd.SelectedItem();
  if (item < ItemType::End) {
    // BuyItem1 and the types after it must follow the order of ItemType: the item with index 2
    // asks for the second type after BuyItem1.
    Offer(static_cast<AdRequestType>(Index(AdRequestType::BuyItem1) + Index(item)));
  }
}

void VideoOffers::ShowAdRewardListPopup() {
  view.rewardList.Open();
  view.rewardList.title.SetText(profile.Text(TextCode::Reward));
  view.rewardListText.SetText(profile.Text(TextCode::RewardList));
  for (size_t i = 0; i < videoLadder.size(); ++i) {
    // The remainder keeps the index inside the ladder: a count of 4 marks the fifth step, and 9
    // marks the first.
    view.objAdRewardSlots[i]->SetActive(i == adRewardCount % videoLadder.size());
  }
}

void VideoOffers::HideAdRewardListPopup() { view.rewardList.Close(); }

bool VideoOffers::IsActivedAdRewardPopup() const { return view.rewardList.IsOpen(); }

// A gold request pays by VideoGold and leaves the ladder alone. Otherwise a count of 2 pays one
// Hammer and a count of 3 pays 100 gold.
void VideoOffers::GetAdReward(bool isGoldReqeust) {
  HideAdRewardListPopup();
  if (isGoldReqeust) return profile.wallet.AddGold(VideoGold());
  if (adRewardCount >= std::ssize(videoLadder)) return;
  const LadderStep& step = videoLadder[adRewardCount];
  if (step.IsGold()) {
    profile.wallet.AddGold(step.gold);
  } else {
    profile.wallet.AddItemCount(step.item, 1);
  }
}

void VideoOffers::AddAdRewardCount() {
  Store& store = profile.scene.store;
  store.SetInt(StoreKeys::adRewardCount, ++adRewardCount);
  store.SetInt(StoreKeys::adRewardDay,
               LocalTime::Now(profile.scene.engine.devices.calendar).DayNumber());
  store.Save();
}

void VideoOffers::ResetAdRewardCount() {
  Store& store = profile.scene.store;
  // A saved day later than today, as after the clock was set back, also keeps the count. The day
  // is not written here: AddAdRewardCount stores it with the next video, and until then a further
  // reset only writes 0 again.
  if (store.GetInt(StoreKeys::adRewardDay) >=
      LocalTime::Now(profile.scene.engine.devices.calendar).DayNumber()) {
    return;
  }
  adRewardCount = 0;
  store.SetInt(StoreKeys::adRewardCount, adRewardCount);
  store.Save();
}

}  // namespace dw
