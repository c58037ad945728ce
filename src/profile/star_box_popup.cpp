/*
 * Runs a star box from offer to prize. Each way in that succeeds ends in OfferBox, which notes the
 * gold price, reopens the popup and plays the drop of a closed box. The open buttons check the
 * means again and go to UseStarReward, which takes stars if due, draws a card, books it or a
 * substitute item and plays the opening. ShowWaysOn comes last and brings the buttons that lead
 * on. The two sequences only show things; the prize is settled before its animation starts.
 */
#include "profile/star_box_popup.h"

#include "data/audio_manager.h"
#include "menus/menu_manager.h"
#include "platform/engine.h"
#include "profile/player_info_manager.h"
#include "profile/star_box_view.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"
#include "sprites/icons.h"
#include "sprites/jewels.h"
#include "sprites/treasury.h"
#include "widgets/popup.h"

namespace dw {
namespace {

// Where the close button stands beside a button to the book.
constexpr float closeBesideBookX = -181;

void Hide(std::initializer_list<Node*> nodes) {
  for (Node* node : nodes) node->SetActive(false);
}

// Sets both ends and the easing each time because one tween serves both ways: a duplicate leaves
// the card's tween running from 1 to 0, and the next card needs 0 to 1 again.
void PlayScale(Tween& tween, float from, float to, Ease ease) {
  tween.from = Uniform(from);
  tween.to = Uniform(to);
  tween.timing.ease = ease;
  tween.Restart();
}

}  // namespace

StarBoxPopup::StarBoxPopup(PlayerInfoManager& profile)
    : view(StarBoxLayout(profile)),
      profile(profile),
      random(profile.scene.engine.RandomStream("star box")) {}

void StarBoxPopup::ShowStarRewardPopup() {
  if (profile.IsGaming) profile.ShowNatieAdFrame(false);
  if (!profile.starRewards.CanOpenBox()) {
    return MenuManager::GetInstance()->notice.ShowStarRewardFailPopup();
  }
  OfferBox(AnalyticsType::Collect_StarBox, 0);
}

void StarBoxPopup::ShowStarRewardGoldPopup() {
  profile.book.HideCollectPopup();
  MenuManager::GetInstance()->notice.OnClickedHideCouponResultPopupButton();
  if (profile.IsGaming) profile.ShowNatieAdFrame(false);
  // Only a check: 999 gold leads to the charge popup, 1000 to the offer, and the gold itself is
  // taken in OnClickedOpenStarRewardGold.
  if (profile.wallet.Gold() < storeBoxPrice) return profile.charge.ShowChargePopup();
  OfferBox(AnalyticsType::Collect_StoreBox, storeBoxPrice);
}

void StarBoxPopup::OnClickedStarRewardGoldButton() {
  if (profile.wallet.Gold() < anotherBoxPrice) return profile.charge.ShowChargePopup();
  OfferBox(AnalyticsType::Collect_GoldBox, anotherBoxPrice);
}

void StarBoxPopup::OnClickedStarRewardAdButton() {
  // Asking for the video brings no box yet. OnRewardedStarRewardAd offers it, at a price of 0, so
  // opening it takes no gold.
  AdManager::GetInstance()->rewardVideo.Offer(AdRequestType::StarReward);
}

void StarBoxPopup::OnRewardedStarRewardAd() { OfferBox(AnalyticsType::Collect_AdBox, 0); }

void StarBoxPopup::OnClickedOpenStarReward() {
  if (!profile.starRewards.CanOpenBox()) return HideStarRewardPopup();
  UseStarReward(false);
}

void StarBoxPopup::OnClickedOpenStarRewardGold() {
  // The balance is checked again because it may have changed since the offer. A price of 0, as for
  // a video box, skips both the check and the payment.
  if (starRewardValue > 0 && profile.wallet.Gold() < starRewardValue) {
    view.popup.Close();
    return profile.charge.ShowChargePopup();
  }
  if (starRewardValue > 0) profile.wallet.UseGold(starRewardValue);
  UseStarReward(true);
}

void StarBoxPopup::HideStarRewardPopup() {
  view.popup.Close();
  // The ad frame stays hidden while the collection book is still open.
  if (profile.IsGaming) profile.ShowNatieAdFrame(!profile.book.IsActivedCollectPopup());
}

bool StarBoxPopup::IsActivedStarRewardPopup() const { return view.popup.IsOpen(); }

bool StarBoxPopup::IsActivedStarRewardButton() const {
  return view.objStarRewardCloseButton.IsActive();
}

// The sequences run on the popup, so closing it ends what the box before was still doing.
void StarBoxPopup::OfferBox(AnalyticsType kind, int goldPrice) {
  // Has to be set before the sequence starts, since ShowPrice reads it there.
  starRewardValue = goldPrice;
  AnalyticsManager::GetInstance()->SendAnalyticsEvent(kind);
  view.popup.Close();
  view.popup.Open();
  view.popup.Start(PlayShowStarRewardPopup(kind != AnalyticsType::Collect_StarBox));
}

// Here `isFree` means only that no stars are taken: a box bought with gold also passes true, its
// price having been paid by the caller. Payment and prize are both booked before the animation, so
// closing the popup halfway loses neither.
void StarBoxPopup::UseStarReward(bool isFree) {
  // The open buttons go first, so that a second tap cannot pay for the same box again.
  Hide({&view.objStarRewardOKButton, &view.objStarRewardBuyOKButton, &view.price});
  if (!isFree) profile.starRewards.PayForBox();
  const CardDraw draw = CardDraw::Draw(profile.collection, random);
  // Must be asked before AddCard; afterwards the drawn card would count as owned and look like a
  // duplicate.
  const bool isDuplicate = profile.collection.HasCard(draw.card);
  if (isDuplicate) {
    profile.wallet.AddItemCount(draw.Item(), 1);
  } else {
    profile.collection.AddCard(draw.card);
  }
  view.popup.Start(PlayOpenStarRewardPopup(draw, isDuplicate));
}

void StarBoxPopup::SetLanguageUI() {
  const std::string open = profile.Text(TextCode::Open);
  const std::string again = profile.LangType == LanguageType::Korean ? "한번 더" : open;
  view.popup.title.SetText(profile.Text(TextCode::TreasureBox));
  view.objStarRewardOKButton.label.SetText(open);
  view.objStarRewardBuyOKButton.label.SetText(open);
  view.objStarRewardGoldButton.label.SetText(again);
  view.objStarRewardAdButton.label.SetText(again);
  view.objStarRewardCloseButton.label.SetText(profile.Text(TextCode::Close));
  view.objNewCollectionButton.label.SetText(profile.Text(TextCode::NewCollection));
  view.objNewCollectionSetButton.label.SetText(profile.Text(TextCode::NewCollectionSet));
}

// Clears what the previous box left behind, which may have been closed in the middle of its rattle
// or with its prize on show. The box starts falling at once, while the shadow and the glow wait
// for their own Play.
void StarBoxPopup::ResetAlcove() {
  const Alcove& alcove = view.alcove;
  Hide({&alcove.card, &alcove.item, &alcove.objStarRewardEffect});
  alcove.imageStarRewardBox.SetSprite(ResourceManager::starRewardBoxCloseSprite);
  alcove.imageStarRewardBox.rotation = 0;
  alcove.boxRattle.Disable();
  alcove.glow.Rewind();
  alcove.shadow.Rewind();
  alcove.boxDrop.Restart();
}

void StarBoxPopup::ShowPrice(bool isBuyReward) {
  view.price.SetActive(true);
  view.price.icon.SetSprite(isBuyReward ? ResourceManager::coinIconSprite
                                        : ResourceManager::starIcon);
  // For a star box this runs before PayForBox raises the box count, so it shows the price of this
  // box and not of the next.
  view.price.label.SetNumber(isBuyReward ? starRewardValue : profile.starRewards.Threshold());
}

Sequence StarBoxPopup::PlayShowStarRewardPopup(bool isBuyReward) {
  SetLanguageUI();
  ResetAlcove();
  ShowPrice(isBuyReward);
  Hide({&view.objStarRewardOKButton, &view.objStarRewardBuyOKButton, &view.objStarRewardCloseButton,
        &view.objStarRewardGoldButton, &view.objNewCollectionButton,
        &view.objNewCollectionSetButton});
  // Besides offering a video, this button's active state records that the box was a star box;
  // ShowWaysOn reads it later. It stands in the middle until the gold button joins it.
  view.objStarRewardAdButton.SetActive(!isBuyReward);
  view.objStarRewardAdButton.position.x = 0;
  view.textCollectGet.SetText("");
  // The box falls for 0.8 seconds. The shadow starts after 0.6 and the open button comes 0.2
  // later, just as the box comes to rest.
  co_await Seconds(0.6f);

  view.alcove.shadow.Play();
  AudioManager::GetInstance()->PlayGiftBoxInSE();
  co_await Seconds(0.2f);

  (isBuyReward ? view.objStarRewardBuyOKButton : view.objStarRewardOKButton).SetActive(true);
}

Sequence StarBoxPopup::PlayOpenStarRewardPopup(CardDraw draw, bool isDuplicate) {
  const Alcove& alcove = view.alcove;
  alcove.boxRattle.Restart();
  co_await Seconds(0.5f);

  AudioManager::GetInstance()->PlayGiftBoxOpenSE();
  // The rattle is stopped before the angle is set to 0, or it would go on turning the box.
  alcove.boxRattle.Disable();
  alcove.imageStarRewardBox.rotation = 0;
  alcove.imageStarRewardBox.SetSprite(ResourceManager::starRewardBoxOpenSprite);
  alcove.card.SetSprite(ResourceManager::collectInfoSprites[draw.card]);
  alcove.card.SetActive(true);
  PlayScale(alcove.cardScale, 0, 1, Ease::OutBack);
  view.textCollectGet.SetText(
      profile.Text(isDuplicate ? TextCode::NewJewelyFail : TextCode::NewJewely));

  if (isDuplicate) {
    co_await Seconds(1.5f);
    PlayScale(alcove.cardScale, 1, 0, Ease::InBack);
    alcove.item.SetSprite(ResourceManager::starRewardCardSprites[draw.itemCode]);
    alcove.item.SetActive(true);
    alcove.itemScale.Restart();
  } else {
    alcove.glow.Play();
    alcove.objStarRewardEffect.SetActive(true);
  }
  co_await Seconds(0.8f);
  ShowWaysOn(draw.card, isDuplicate);
}

void StarBoxPopup::ShowWaysOn(int card, bool isDuplicate) {
  view.objStarRewardCloseButton.SetActive(true);
  view.objStarRewardCloseButton.position.x = isDuplicate ? 0 : closeBesideBookX;
  if (!isDuplicate) {
    // The whole-number division turns a card's index into its set's: cards 0 to cardsPerSet - 1
    // give set 0. The card has already been added, so the one that completes a set counts here.
    const bool isSetComplete = profile.collection.IsSetComplete(card / Collection::cardsPerSet);
    (isSetComplete ? view.objNewCollectionSetButton : view.objNewCollectionButton).SetActive(true);
  }
  // Only a box paid with stars has the video button, and only such a box offers another.
  view.objStarRewardGoldButton.SetActive(view.objStarRewardAdButton.IsActive());
  // Mirrors the gold button about the middle: with that one at -152, the video button moves from 0
  // to 152.
  view.objStarRewardAdButton.position.x = -view.objStarRewardGoldButton.position.x;
}

}  // namespace dw
