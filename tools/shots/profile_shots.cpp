/*
 * Pictures the popups that PlayerInfoManager owns: star boxes, the card collection, offers and
 * notices, and item refills. Collector supplies a profile with gold, stars and a string of cards,
 * while the refills run inside a stage set up by HudScenes. Some popups are opened by a tap and
 * others by calling their method directly, after which the script lets the game run before the
 * picture.
 */
#include "profile/player_info_manager.h"
#include "shots/hud_scenes.h"
#include "shots/studio.h"
#include "widgets/buttons.h"

namespace dw {
namespace {

constexpr float settleSeconds = 0.6f;

PlayerInfoManager& Profile() { return *PlayerInfoManager::GetInstance(); }

// Each character of `cards` is an entry of the collection; the callers pass from one character up
// to Collection::cardCount of them.
HeadlessGame::Options Collector(std::string cards) {
  return {.profile = {{"Gold", 12480},
                      {"StarReward", 12},
                      {"StarRewardNum", 2},
                      {"HasCollection", std::move(cards)},
                      {"HasCollectionSet", "1"}}};
}

void ShootStarBoxes(Studio& studio) {
  studio.Shot("star-box", Collector("2"), [&](HeadlessGame& game) {
    game.Tap(Profile().topBar.view.starBoxButton);
    game.Run(1.2f);
    studio.Show("closed", game);
    game.Tap(Profile().starBox.view.objStarRewardOKButton);
    game.Run(1.6f);
  });
  // Here every card has a '1', so the box can't bring one whose entry is missing.
  studio.Shot("star-box-duplicate", Collector(std::string(Collection::cardCount, '1')),
              [](HeadlessGame& game) {
                Profile().starBox.OnClickedBuyStarReward();
                game.Tap(Profile().starBox.view.objStarRewardBuyOKButton);
                game.Run(3.2f);
              });
}

void ShootBook(Studio& studio) {
  studio.Shot("collection", Collector("111112121221"), [&](HeadlessGame& game) {
    CollectionBook& book = Profile().book;
    // The collection is changed before the book opens, so that the popup is built from the new
    // state.
    Profile().collection.AddCard(5);
    Profile().collection.currentCollectNum = 3;
    book.ShowCollectPopup();
    book.ChangeCollectInfo(4);
    game.Run(settleSeconds);
    studio.Show("card", game);
    // Hidden first, so that the reward popup doesn't appear on top of the card.
    book.HideCollectInfoPopup();
    book.ShowCollectRewardPopup(Collection::SetReward(1));
    game.Run(settleSeconds);
    studio.Show("reward", game);
    book.HideCollectRewardPopup();
  });
}

void ShootPopups(Studio& studio) {
  // The table is built before any game runs, so it holds functions rather than popups: Profile()
  // must not be called until a script is under way.
  const std::pair<std::string_view, void (*)()> popups[] = {
      {"shop", [] { Profile().charge.ShowChargePopup(); }},
      {"video-offer", [] { Profile().videoOffers.ShowRewardStepPopup(); }},
      {"video-ladder", [] { Profile().videoOffers.ShowAdRewardListPopup(); }},
      {"video-gold",
       [] { Profile().goldReward.ShowGoldRewardPopup(Profile().videoOffers.VideoGold()); }},
      {"error", [] { Profile().error.ShowErrorPopup(); }},
      {"share", [] { Profile().share.ShowSharePopup(); }},
  };
  for (const auto& [name, open] : popups) {
    studio.Shot(name, Collector("2"), [open = open](HeadlessGame& game) {
      open();
      game.Run(settleSeconds);
    });
  }
}

void ShootItemRefills(Studio& studio) {
  studio.Shot("item-refill", HudScenes::With({HudScenes::ChestStage()}, 2480),
              [&](HeadlessGame& game) {
                HudScenes::Begin(game);
                // Counts down so that item 0 comes last: the others are shown by number, and item
                // 0 becomes the picture named "item-refill".
                for (int item = DataMaster::itemTypeCount - 1; item >= 0; --item) {
                  Profile().itemAdd.ShowItemAddPopup(static_cast<ItemType>(item));
                  game.Run(settleSeconds);
                  if (item > 0) studio.Show(std::to_string(item), game);
                }
              });
}

}  // namespace

void ShootProfile(Studio& studio) {
  ShootStarBoxes(studio);
  ShootBook(studio);
  ShootPopups(studio);
  ShootItemRefills(studio);
}

}  // namespace dw
