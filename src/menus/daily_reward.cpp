/*
 * Grants one present per calendar day and shows it in a popup. OpenDailyReward compares today's
 * day number with the last one claimed, picks the present from the count of earlier claims, pays
 * it into the wallet and records the claim. Only then does it start the sequence that fills and
 * opens the popup, so the display has no part in the payment. ShowDailyRewardPopup enters at that
 * last step and leaves the wallet and the store alone.
 */
#include "menus/daily_reward.h"

#include "data/audio_manager.h"
#include "data/store_keys.h"
#include "menus/menu_manager.h"
#include "platform/engine.h"
#include "platform/local_time.h"
#include "profile/player_info_manager.h"
#include "profile/saturating.h"
#include "sprites/icons.h"
#include "sprites/menu_pictures.h"
#include "widgets/lights.h"
#include "widgets/popup.h"

namespace dw {
namespace {

using namespace ResourceManager;

// Either one item or some gold.
struct Present {
  // End means that there is no item and the present is the gold.
  ItemType item = ItemType::End;
  int gold = 0;
};

constexpr std::array<Present, 7> cycle{{{ItemType::Hammer},
                                        {.gold = 200},
                                        {ItemType::Rainbow},
                                        {.gold = 300},
                                        {ItemType::Pallette},
                                        {.gold = 400},
                                        {.gold = 500}}};

DailyReward::View Layout(Node& parent) {
  auto& popup = parent.Add<Popup>(PopupLook{.size = {600, 720}, .at = {0, -50}});
  Node& body = popup.body;
  AddSunburst(body, {0, 130}, 480);
  body.AddAt<Image>({0, -84}, dailyGift);
  Image& icon = body.Add<Image>();
  icon.scale = Uniform(1.6f);
  // The icon bobs between 156 and 172, 16 units, for as long as the tween plays.
  TweenPosition(icon, {0, 156}, {0, 172}, {0.9f, Ease::InOut, Repeat::PingPong}).Play();
  AddTwinkles(body, {0, 130}, {440, 280}, 8);
  FaceButton& ok = AddButton(body, {0, -260}, {320, 104}, Hue::Green);
  ok.Breathe();
  return {popup, icon, AddLabel(body, {0, 30}, {300, 90}, Styles::Outlined(64, Palette::gold)), ok};
}

// The extra set of items is added only after an item present, since gold returns early. The first
// claim still gets it, because the cycle begins with an item.
void Grant(const Present& present, bool isFirstEver) {
  Wallet& wallet = PlayerInfoManager::GetInstance()->wallet;
  if (present.item == ItemType::End) return wallet.AddGold(present.gold);
  wallet.AddItemCount(present.item, 1);
  if (isFirstEver) wallet.AddOneOfEachItem();
}

}  // namespace

DailyReward::DailyReward(MenuManager& menus) : view(Layout(menus)), menus(menus) {
  view.okButton.onClick = [this] { OnClickedCloseRewardButton(); };
}

void DailyReward::OpenDailyReward() {
  Store& store = menus.scene.store;
  store.SetInt(StoreKeys::forceItemRewardNum, 1);
  store.Save();

  const int today = LocalTime::Now(menus.scene.engine.devices.calendar).DayNumber();
  // Comparing with >= means that a calendar set back grants nothing until it passes the last
  // claimed day. After a claim on day 100, day 99 and day 100 both return here and day 101 pays.
  if (store.GetInt(StoreKeys::dailyRewardTime) >= today) return;

  // The count may come from a save text, so it can be anything.
  const int claimed = std::max(store.GetInt(StoreKeys::dailyRewardNum), 0);
  // After nine claims the index is 9 % 7 = 2, the Rainbow. A negative count has been raised to 0
  // above, as its remainder could be a negative index.
  const int index = claimed % static_cast<int>(cycle.size());
  Grant(cycle[index], claimed == 0);
  // The sum saturates, so a count already at the largest int does not overflow.
  store.SetInt(StoreKeys::dailyRewardNum, SaturatingSum(claimed, 1));
  store.SetInt(StoreKeys::dailyRewardTime, today);
  ShowDailyRewardPopup(index);
}

void DailyReward::ShowDailyRewardPopup(int rewardIndex) {
  // This class is not a node, so the sequence is started on the menus.
  menus.Start(PlayShowDailyRewardResult(rewardIndex));
}

Sequence DailyReward::PlayShowDailyRewardResult(int rewardIndex) {
  co_await NextFrame();
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  AudioManager::GetInstance()->PlayRankPopupOpenSE();
  view.objDailyRewardResultPopup.title.SetText(profile.Text(TextCode::DailyBonus));
  view.okButton.label.SetText(profile.Text(TextCode::OK));
  view.objDailyRewardResultPopup.Open();
  // An index outside the cycle leaves the popup open with the icon and text it already had, and
  // avoids reading past the array.
  if (rewardIndex < 0 || rewardIndex >= std::ssize(cycle)) co_return;

  const auto [item, gold] = cycle[rewardIndex];
  view.imageDailyReward.SetSprite(item == ItemType::End ? coinIconSprite : itemIcons[Index(item)]);
  view.textDailyReward.SetText(item == ItemType::End ? std::to_string(gold) : "x1");
}

void DailyReward::OnClickedCloseRewardButton() { menus.OnClickClosePopupButton(); }

void DailyReward::Hide() { view.objDailyRewardResultPopup.Close(); }

bool DailyReward::IsActivedRewardPopup() const { return view.objDailyRewardResultPopup.IsOpen(); }

}  // namespace dw
