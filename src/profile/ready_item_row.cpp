/*
 * Lets the player switch boosters on before a stage and passes each choice to the profile.
 * ResetReadyItems decides for each offer whether gold or a video pays for it, and the visible mark
 * or price then serves as the record of that decision. A click goes through SetReadyItemButton,
 * which asks for a video, opens the charge popup or switches the offer. Gold is only compared
 * here, not spent.
 */
#include "profile/ready_item_row.h"

#include <algorithm>

#include "data/db_manager.h"
#include "profile/player_info_manager.h"
#include "services/ad_manager.h"
#include "sprites/buttons.h"
#include "sprites/icons.h"

namespace dw {
namespace {

constexpr std::array prices{DataMaster::itemReady1Value, DataMaster::itemReady2Value,
                            DataMaster::itemReady3Value};
constexpr std::array videoRequests{AdRequestType::BuyReadyItem1, AdRequestType::BuyReadyItem2,
                                   AdRequestType::BuyReadyItem3};
// Their lessons need the well exactly as it is laid out.
constexpr std::array stagesWithoutItems{1, 3, 16, 22, 32, 42};

constexpr float offerPitch = 168;
constexpr float priceY = -68;

bool IsOffer(int index) { return index >= 0 && index < DataMaster::readyItemCount; }

}  // namespace

ReadyItemRow::ReadyItemRow(Node& parent)
    : Node(parent), offers{AddOffer(0), AddOffer(1), AddOffer(2)} {}

ReadyItemRow::Offer ReadyItemRow::AddOffer(int index) {
  // The middle offer stands at 0 and the others at -168 and 168, which leaves gaps of 18 between
  // buttons 150 wide.
  auto& button = AddAt<PushButton>({static_cast<float>(index - 1) * offerPitch, 0}, Vec2{150, 190},
                                   [this, index] { OnClickedBuyReadyItemButton(index); });
  Image& image = button.look.AddAt<Image>({0, 22});
  auto& price = button.look.AddAt<Counter>({4, priceY}, ResourceManager::coinIconSprite, 128);
  price.label.SetNumber(prices[index]);
  auto& videoMark = button.look.AddAt<Badge>({0, priceY}, Hue::Blue, 120);
  AddIcon(videoMark, {0, 3}, ResourceManager::videoIcon, 60);
  return {button, image, price, videoMark};
}

void ReadyItemRow::ResetReadyItems() {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  SetActive(std::ranges::count(stagesWithoutItems, profile.StageNum) == 0);
  if (!IsActive()) return;

  // Has to be settled before the loop, since Switch picks the first offer's picture by it.
  isTimeLimited =
      DBManager::GetInstance()->GetStageInfo(profile.StageNum, 0).limitType != LimitType::Turn;
  for (int index = 0; index < DataMaster::readyItemCount; ++index) {
    // Each price is compared with the whole of the gold, without regard to the other offers. The
    // result holds until the next reset, even if the gold changes.
    const bool isByVideo = profile.wallet.Gold() < prices[index];
    offers[index].videoMark.SetActive(isByVideo);
    offers[index].price.SetActive(!isByVideo);
    Switch(index, false);
  }
}

void ReadyItemRow::OnClickedBuyReadyItemButton(int index) {
  SetReadyItemButton(index, !PlayerInfoManager::GetInstance()->IsReadyItems().at(index));
}

void ReadyItemRow::SetReadyItemButton(int index, bool isOn) {
  if (!IsOffer(index)) return;
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  // The offer stays off for now; OnRewardedAdRewardReadyItem is what switches it on.
  if (isOn && offers[index].videoMark.IsActive()) {
    AdManager::GetInstance()->rewardVideo.Offer(videoRequests[index]);
  } else if (isOn && profile.wallet.Gold() < CommittedGold() + prices[index]) {
    // Gold has to cover the offers already chosen as well. With 60 gold, one chosen at 30 and
    // another at 40, the second is refused because 60 is less than 70. Switching off needs no
    // gold.
    profile.charge.ShowChargePopup();
  } else {
    Switch(index, isOn);
  }
}

// Skips the checks of SetReadyItemButton, which would ask for a video once more.
void ReadyItemRow::OnRewardedAdRewardReadyItem(int index) {
  if (IsOffer(index)) Switch(index, true);
}

// Changes the picture, the row's own flag and the profile's flag together, so that they agree. The
// pictures run one ahead of the offers: offer 0 uses 0 or 1, offer 1 uses 2 and offer 2 uses 3.
void ReadyItemRow::Switch(int index, bool isOn) {
  // The first offer has two pictures: turns, then seconds.
  const int picture = index == 0 && !isTimeLimited ? 0 : index + 1;
  offers[index].image.SetSprite(isOn ? ResourceManager::readyItemsBuyOn[picture]
                                     : ResourceManager::readyItemsBuyOff[picture]);
  isChosen[index] = isOn;
  PlayerInfoManager::GetInstance()->SetReadyItem(index, isOn);
}

int ReadyItemRow::CommittedGold() const {
  int gold = 0;
  for (int index = 0; index < DataMaster::readyItemCount; ++index) {
    // Offers paid for by a video take no gold, so they are left out of the sum.
    if (isChosen[index] && !offers[index].videoMark.IsActive()) gold += prices[index];
  }
  return gold;
}

}  // namespace dw
