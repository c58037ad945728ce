/*
 * Pictures the way from the first scene to the map, then the map and the popups opened from it.
 * Most scripts start from a made-up profile by Veteran, act through Menus() and wait a moment for
 * things to settle before each picture. Studio::Show takes the sights on the way, and the state in
 * which a script ends becomes the picture with its plain name. As no script uses a game left by
 * another, their order doesn't matter.
 */
#include "data/store_keys.h"
#include "menus/menu_manager.h"
#include "menus/slot_stage.h"
#include "menus/stage_map.h"
#include "menus/start_scenes.h"
#include "profile/player_info_manager.h"
#include "shots/studio.h"
#include "widgets/popup.h"

namespace dw {
namespace {

constexpr float settleSeconds = 0.8f;

// Call it only once the menus exist, since the instance is dereferenced unchecked. Scripts that
// begin at the first scene wait for it.
MenuManager& Menus() { return *MenuManager::GetInstance(); }

// A player who has come as far as `offeredStage`, with a mixed haul of stars and a few records.
HeadlessGame::Options Veteran(int offeredStage) {
  HeadlessGame::Options options;
  for (int stage = 1; stage < offeredStage; ++stage) {
    // The digits repeat every seven stages: stage 1 reads index 1 and gets 2 stars, stage 7 reads
    // index 0 and gets 3. The remainder stays within 0 to 6, so the closing null is never read.
    // The offered stage itself gets no entry.
    options.profile[StoreKeys::StageStar(stage)] = "3231332"[stage % 7] - '0';
  }
  const auto set = [&options](IntKey key, int value) {
    options.profile[std::string(key.name)] = value;
  };
  set(StoreKeys::gold, 2450);
  set(StoreKeys::rankRecords[Index(RankGameType::TurnScore)], 31280);
  set(StoreKeys::rankRecords[Index(RankGameType::TurnLink)], 23);
  set(StoreKeys::rankRecords[Index(RankGameType::Combo)], 31);
  return options;
}

void TapAndSettle(HeadlessGame& game, const Control& control) {
  game.Tap(control);
  game.Run(settleSeconds);
}

void ShootStartUp(Studio& studio) {
  HeadlessGame::Options agreed{.entry = HeadlessGame::Entry::FirstScene};
  agreed.profile[std::string(StoreKeys::agreement.name)] = 1;
  // Shot takes its options by value, so `agreed` is still whole for the next script.
  studio.Shot("title", agreed, [&studio](HeadlessGame& game) {
    game.RunUntil([] { return MenuManager::GetInstance() != nullptr; });
    game.Run(0.3f);
    studio.Show("loading", game);
    game.RunUntil([] { return Menus().title.IsActiveTitleButton(); });
  });
  studio.Shot("daily-reward", agreed, [](HeadlessGame& game) {
    game.RunUntil([] { return MenuManager::GetInstance() != nullptr; });
    game.Tap(Menus().title.view.objTitleButton);
    game.RunUntil([] { return Menus().daily.IsActivedRewardPopup(); });
    game.Run(settleSeconds);
  });

  HeadlessGame::Options korean{.entry = HeadlessGame::Entry::FirstScene};
  // A language set here wins over the studio's, because Shot only fills in one that is absent. The
  // agreement key is left out, unlike in `agreed`.
  korean.profile[std::string(StoreKeys::language.name)] = Index(LanguageType::Korean);
  studio.Shot("agreement", korean, [](HeadlessGame& game) {
    game.Run(settleSeconds);
    // front() needs at least one reachable button, which is why the scene gets time to settle
    // first.
    TapAndSettle(game, *game.ReachableButtons().front());
  });
}

void ShootMap(Studio& studio) {
  const auto settle = [](HeadlessGame& game) { game.Run(settleSeconds); };
  studio.Shot("map-start", {}, settle);
  studio.Shot("map-end", Veteran(DataMaster::stageCount - 1), settle);
  studio.Shot("map", Veteran(343), settle);
  // Without boosters, with either hint, and hard.
  studio.Shot("stage-info", Veteran(343), [&studio](HeadlessGame& game) {
    for (const int stage : {1, 6, 39, 335}) {
      Menus().info.OnClickedPopupItemButton(stage);
      game.Run(settleSeconds);
      studio.Show(std::to_string(stage), game);
      // Closed before the next round, so that the popups don't pile up.
      Menus().OnClickClosePopupButton();
    }
    // Veteran(343) has stars up to stage 342, so this is the first slot without any.
    TapAndSettle(game, *Menus().map.view.stages.FindSlot(343));
  });
  studio.Shot("ranked", Veteran(40), [&studio](HeadlessGame& game) {
    TapAndSettle(game, Menus().map.view.objRankModeButton);
    studio.Show("select", game);
    // Veteran sets no record for TimeLink, whereas TurnScore, tapped at the end, has 31280.
    TapAndSettle(game, Menus().rankSelect.view.cards[Index(RankGameType::TimeLink)].button);
    studio.Show("unplayed", game);
    game.Tap(Menus().rankInfo.view.closeButton);
    TapAndSettle(game, Menus().rankSelect.view.cards[Index(RankGameType::TurnScore)].button);
  });
}

void ShootPopups(Studio& studio) {
  studio.Shot("options", Veteran(40), [&studio](HeadlessGame& game) {
    MenuManager& menus = Menus();
    // The language, tips and coupon popups are opened in turn over the options, and each is closed
    // before the next. The last tap flips the music switch, so the final picture shows the options
    // with that change.
    game.Tap(menus.map.view.optionButton);
    TapAndSettle(game, menus.options.view.switches.language);
    studio.Show("language", game);
    game.Tap(menus.language.view.closeButton);
    TapAndSettle(game, menus.options.view.switches.tips);
    studio.Show("tips", game);
    game.Tap(menus.tips.view.closeButton);
    menus.coupon.OnClickedShowCouponPopupButton();
    game.Run(settleSeconds);
    studio.Show("coupon", game);
    game.Tap(menus.coupon.view.cancelButton);
    TapAndSettle(game, menus.options.view.switches.music);
  });
  studio.Shot("too-few-stars", Veteran(40), [](HeadlessGame& game) {
    TapAndSettle(game, PlayerInfoManager::GetInstance()->topBar.view.starBoxButton);
  });
  studio.Shot("welcome", {}, [](HeadlessGame& game) {
    Menus().tutoInfo.view.objTutoInfoPopup.Open();
    game.Run(settleSeconds);
  });
  studio.Shot("exit", Veteran(40), [](HeadlessGame& game) {
    game.Run(settleSeconds);
    game.PressBackKey();
    game.Run(settleSeconds);
  });
}

}  // namespace

void ShootMenus(Studio& studio) {
  ShootStartUp(studio);
  ShootMap(studio);
  ShootPopups(studio);
}

}  // namespace dw
