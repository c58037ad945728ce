/*
 * Drives the menu popups as a player would, through taps and the back key, with direct calls to a
 * popup's handler where no tap path is used. Each test builds its own HeadlessGame, and Menus()
 * and Profile() then reach the singletons of that game, so neither is used before the game exists.
 * Presets go into the options before construction, because they stand for what an earlier session
 * saved. Checks read the views for what is shown, and the profile, wallet and store for what is
 * kept.
 */
#include <set>

#include "data/audio_manager.h"
#include "data/stage_table.h"
#include "data/text_master.h"
#include "menus/menu_testing.h"
#include "menus/slot_stage.h"
#include "menus/stage_map.h"
#include "platform/text_field.h"
#include "profile/ready_item_row.h"
#include "sprites/menu_captions.h"
#include "sprites/ranked.h"
#include "sprites/tips.h"
#include "widgets/goal_row.h"

namespace dw {
namespace {

using namespace MenuTesting;

// Every row runs twice, once closed by its own button and once by the back key. Rows reach their
// popup from the map, so a new popup needs a path of taps, or a call, that works from there.
TEST(MenuPopups, EachIsLeftByTouchAndByTheBackKey) {
  HeadlessGame game({});
  MenuManager& menus = Menus();
  // Returns a function instead of tapping at once, so the table can be built while nothing is
  // open. The path is copied into the inner lambda because the vector passed in is gone by the
  // time the row runs. A failed ASSERT_TRUE leaves only that lambda, not the test, which is why
  // the popup's state is asserted again after open().
  const auto tap = [&game](std::vector<const Control*> path) {
    return [&game, path] {
      for (const Control* control : path) ASSERT_TRUE(game.Tap(*control));
    };
  };
  const MapScreen::View& map = menus.map.view;
  const OptionPopup::View& options = menus.options.view;
  const struct {
    std::function<void()> open;
    Popup& popup;
    Button& close;
  } cases[]{
      {tap({map.stages.FindSlot(1)}), menus.info.view.objInfoPopup, menus.info.view.closeButton},
      {tap({&map.optionButton}), options.objOptionPopup, options.closeButton},
      {tap({&map.optionButton, &options.switches.language}), menus.language.view.objOptionLangPopup,
       menus.language.view.closeButton},
      {tap({&map.optionButton, &options.switches.tips}), menus.tips.view.objTipPopup,
       menus.tips.view.closeButton},
      {tap({&map.objRankModeButton}), menus.rankSelect.view.objRankSelectPopup,
       menus.rankSelect.view.closeButton},
      {tap({&map.objRankModeButton, &menus.rankSelect.view.cards[4].button}),
       menus.rankInfo.view.objInfoRankPopup, menus.rankInfo.view.closeButton},
      {tap({&Profile().topBar.view.starBoxButton}), menus.notice.view.objCouponResultPopup,
       menus.notice.view.closeButton},
      {[&] { GoBack(game); }, menus.exit.view.objExitGamePopup, menus.exit.view.cancelButton},
      {[&] { menus.daily.ShowDailyRewardPopup(1); }, menus.daily.view.objDailyRewardResultPopup,
       menus.daily.view.okButton},
      {[&] { menus.coupon.OnClickedShowCouponPopupButton(); }, menus.coupon.view.objCouponPopup,
       menus.coupon.view.cancelButton},
  };
  for (const auto& row : cases) {
    for (const bool isByTouch : {true, false}) {
      SCOPED_TRACE(testing::Message() << "case " << &row - cases << ", by touch " << isByTouch);
      row.open();
      game.Frame();
      ASSERT_TRUE(row.popup.IsOpen());
      isByTouch ? tap({&row.close})() : GoBack(game);
      EXPECT_FALSE(row.popup.IsOpen());
      // A path of two taps, such as options and then language, can leave the first popup open
      // beneath the second. The next pass starts at the map again, so that one has to go too.
      menus.OnClickClosePopupButton();
    }
  }
  // The back key both opens and closes the exit popup in these rows, and none of those presses may
  // count as agreeing to quit.
  EXPECT_FALSE(game.GetEngine().IsQuitting());
}

// The lower two scores are 33% and 66% of the full one. For 250 the first is 82.5 and becomes 82,
// and for 50 it is 16.5 and becomes 16; rounding halves upwards would give 83 and 17.
TEST(StageInfoPopup, StarScoresRoundHalvesToEven) {
  EXPECT_EQ(StageInfoPopup::StarScores(1000), (std::array{330, 660, 1000}));
  EXPECT_EQ(StageInfoPopup::StarScores(250), (std::array{82, 165, 250}));
  EXPECT_EQ(StageInfoPopup::StarScores(50), (std::array{16, 33, 50}));
}

// The star goal differs by step, 10 for the first and one more for each after it, so the count on
// show tells which step the popup has turned to.
TEST(StageInfoPopup, TheArrowsPageThroughTheStepsAndLeaveTheBoosters) {
  constexpr int stageNum = 39;
  auto stages = std::make_shared<StageTable>();
  for (int step = 0; step < DataMaster::missionStepCount; ++step) {
    StageInfo record{.stageNum = stageNum, .starGoals = {10 + step}};
    // Derived from the finished record, so that the goal types agree with the star goal just set.
    record.goalTypes = DeriveGoalTypes(record);
    stages->Store(stageNum, step, record);
  }
  HeadlessGame::Options options{.stages = stages};
  Preset(options, StoreKeys::gold, 1000);
  HeadlessGame game(options);
  const StageInfoPopup::View& view = Menus().info.view;
  Menus().info.OnClickedPopupItemButton(stageNum);
  EXPECT_TRUE(game.Sees(Profile().Text(TextCode::ChainMission)));
  // Switched on before any paging; the check at the end then shows that four page turns did not
  // reset it.
  view.readyItems.OnClickedBuyReadyItemButton(2);

  int step = 0;
  // Visits steps 1, 2, 1 and 0, showing 11, 12, 11 and 10. Both ends are reached, where one arrow
  // has to disappear.
  for (const int move : {1, 1, -1, -1}) {
    ASSERT_TRUE(game.Tap(move > 0 ? view.nextStepButton : view.previousStepButton));
    step += move;
    EXPECT_EQ(view.goals.Entries().front().count.Text(), std::to_string(10 + step));
    EXPECT_EQ(view.previousStepButton.IsActive(), step > 0);
    EXPECT_EQ(view.nextStepButton.IsActive(), step < 2);
    EXPECT_FALSE(view.hint.objMissionStepTutoArrow.IsActive());
  }
  EXPECT_TRUE(Profile().IsReadyItems()[2]);
}

// A booster is switched on for stage 8, the popup is closed, and a different kind of game is
// started. The choice must not follow the player there and cost gold.
TEST(StageInfoPopup, ABoosterLeftSwitchedOnIsNotPaidForInAnotherGame) {
  const std::function<void(HeadlessGame&)> otherGames[]{
      [](HeadlessGame& game) {
        game.Tap(Menus().map.view.objRankModeButton);
        game.Tap(Menus().rankSelect.view.cards[0].button);
        game.Tap(Menus().rankInfo.view.startButton);
      },
      [](HeadlessGame& game) {
        Menus().info.OnClickedPopupItemButton(3);  // It offers none.
        game.Tap(Menus().info.view.startButton);
      },
      [](HeadlessGame& game) { game.Tap(Menus().map.view.directMissionButton); }};
  for (const auto& start : otherGames) {
    SCOPED_TRACE(&start - otherGames);
    HeadlessGame::Options options;
    Preset(options, StoreKeys::gold, 1000);
    HeadlessGame game(options);
    Menus().info.OnClickedPopupItemButton(8);
    ASSERT_TRUE(game.Tap(Menus().info.view.readyItems.offers[0].button));
    ASSERT_TRUE(Profile().IsReadyItems()[0]);
    game.Tap(Menus().info.view.closeButton);
    start(game);
    game.Run(6);
    // Without this the gold check could pass merely because no game had started.
    ASSERT_TRUE(Profile().IsGaming);
    EXPECT_EQ(Profile().wallet.Gold(), 1000);
  }
}

// Each booster must be covered by the gold that the others switched on have not already promised;
// one paid by a video promises none.
TEST(StageInfoPopup, BoostersAreOfferedForTheGoldNotYetPromised) {
  // One tap and the state expected straight after it. Taps in a row build on each other, so their
  // order matters.
  struct Tap {
    int offer;
    bool isOn;  // After the tap.
    bool isShopOpen;
  };
  // With 450 gold the first two offers fit together, but the third does not fit beside them, nor
  // beside the second alone; it is accepted once both are off. With 250 gold the third is paid by
  // video, so the first still fits, while the second no longer fits beside the first.
  const struct {
    int gold;
    std::array<bool, DataMaster::readyItemCount> byVideo;
    int paidByVideo;  // -1: none.
    std::vector<Tap> taps;
  } cases[]{{450,
             {false, false, false},
             -1,
             {{0, true, false},
              {1, true, false},
              {2, false, true},
              {0, false, false},
              {2, false, true},
              {1, false, false},
              {2, true, false}}},
            {250, {false, false, true}, 2, {{0, true, false}, {1, false, true}}}};
  for (const auto& [gold, byVideo, paidByVideo, taps] : cases) {
    SCOPED_TRACE(gold);
    HeadlessGame::Options options;
    Preset(options, StoreKeys::gold, gold);
    HeadlessGame game(options);
    Menus().info.OnClickedPopupItemButton(8);
    ReadyItemRow& row = Menus().info.view.readyItems;
    for (int offer = 0; offer < DataMaster::readyItemCount; ++offer) {
      EXPECT_EQ(row.offers[offer].videoMark.IsShown(), byVideo[offer]) << offer;
    }
    // Calls the reward handler directly, standing in for a video watched to its end, so no
    // advertisement has to run.
    if (paidByVideo >= 0) Menus().info.OnRewardedAdRewardReadyItem(paidByVideo);

    for (const auto& [offer, isOn, isShopOpen] : taps) {
      SCOPED_TRACE(testing::Message() << "offer " << offer);
      ASSERT_TRUE(game.Tap(row.offers[offer].button));
      EXPECT_EQ(Profile().IsReadyItems()[offer], isOn);
      EXPECT_EQ(Profile().charge.IsActivedChargePopup(), isShopOpen);
      // A refused tap opens the shop over the popup. It has to be closed before the next tap can
      // reach an offer.
      Profile().charge.HideChargePopup();
    }
    // Switching a booster on only sets gold aside in the reckoning; nothing is taken from the
    // wallet while the popup is open.
    EXPECT_EQ(Profile().wallet.Gold(), gold);
  }
}

// Music, push and language are changed and must survive the restart, while sound effects, left
// alone, must still be on. The user id is the opposite case: it comes back with a different value.
TEST(Options, SwitchesAndLanguageLastAcrossARestart) {
  HeadlessGame game({});
  const std::string firstId = Menus().options.UserId();
  const OptionPopup::Switches& switches = Menus().options.view.switches;
  ASSERT_TRUE(game.Tap(Menus().map.view.optionButton));
  EXPECT_FALSE(Menus().options.view.footer.objCouponButton.IsShown());
  // The operators stop at the first tap that fails, so the language popup is not opened after a
  // missed switch.
  ASSERT_TRUE(game.Tap(switches.music) && game.Tap(switches.push) && game.Tap(switches.language));
  ASSERT_TRUE(game.Tap(*Menus().language.view.choices[Index(LanguageType::Japanese)].button));
  // Choosing a language does not close its popup, yet the options popup beneath is relabelled at
  // once.
  EXPECT_TRUE(Menus().language.IsActivedLangPopup());
  EXPECT_EQ(Menus().options.view.cloud.login.label.Text(), "ログイン");

  game.Restart();
  EXPECT_FALSE(AudioManager::GetInstance()->IsMusicOn());
  EXPECT_TRUE(AudioManager::GetInstance()->IsSEOn());
  EXPECT_FALSE(Menus().options.view.switches.objOptionPushMark.IsActive());
  EXPECT_EQ(Profile().LangType, LanguageType::Japanese);
  EXPECT_EQ(Menus().options.UserId().size(), 36u);
  EXPECT_NE(Menus().options.UserId(), firstId);
}

TEST(Options, EveryLanguageHasItsOwnNameAndOnlyKoreanTheKoreanLettering) {
  using namespace ResourceManager;
  HeadlessGame game({});
  // A set drops duplicates, so its size matches the number of languages only if no two buttons
  // bear the same name.
  std::set<std::string> names;
  for (int index = 0; index < DataMaster::languageCount; ++index) {
    names.insert(Menus().language.view.choices[index].button->label.Text());
    Menus().language.OnClickedChangeLang(index);
    const bool isKorean = index == Index(LanguageType::Korean);
    EXPECT_TRUE(
        Menus().exit.view.imageMultiLangQuit.Shows(isKorean ? QuitGameTextKR : QuitGameTextEN));
  }
  EXPECT_EQ(std::ssize(names), DataMaster::languageCount);
}

// Lettering drawn in English, Korean and Japanese goes to those players; the rest read English.
// The collection's is drawn in English and Japanese alone.
TEST(Options, LetteringFollowsTheLanguageWhereItWasDrawn) {
  using namespace ResourceManager;
  using enum LanguageType;
  // One index serves for the title sprites, the button handler and the stage number, which is
  // firstRankStage plus this index.
  constexpr int combo = Index(RankGameType::Combo);
  // Korean is the telling row: its rank title has Korean lettering, but its collection button
  // falls back to English. French falls back for both.
  const struct {
    LanguageType language;
    const Sprite& rankTitle;
    const Sprite& collection;
  } cases[]{{Korean, rankModeTitleKRSprites[combo], collectionTextEN},
            {Japanese, rankModeTitleJPSprites[combo], collectionTextJP},
            {French, rankModeTitleENSprites[combo], collectionTextEN}};
  HeadlessGame game({});
  for (const auto& [language, rankTitle, collection] : cases) {
    SCOPED_TRACE(Index(language));
    Menus().language.OnClickedChangeLang(Index(language));
    EXPECT_TRUE(Menus().map.view.imageCollectionMenuButton.Shows(collection));
    Menus().rankInfo.OnClickedInfoRankButton(combo);
    EXPECT_TRUE(Menus().rankInfo.view.imageRankModeTitle.Shows(rankTitle));
    EXPECT_EQ(Menus().rankInfo.view.textRankModeDesc.Text(),
              TextMaster::GetText(TextCode::RankModeDesc5, language));
    EXPECT_EQ(Profile().StageNum, DataMaster::firstRankStage + combo);
  }
}

// The popup opens on the first tip, so one step back must land on the last, and one step forward
// from there on the first again.
TEST(Options, TipPagesWrapAround) {
  HeadlessGame game({});
  const MenuTips::View& view = Menus().tips.view;
  Menus().tips.OnClickedShowTipPopupButton();
  game.Tap(view.previousButton);
  EXPECT_TRUE(view.imageTipFrame.Shows(ResourceManager::tipSprites.back()));
  game.Tap(view.nextButton);
  EXPECT_TRUE(view.imageTipFrame.Shows(ResourceManager::tipSprites.front()));
}

// The send button and the redemption are tested apart: tapping send cleans up the text and closes
// the popup, and RequestUseCoupon is then called directly for the outcome.
TEST(CouponEntry, SendingOnlyTidiesTheCodeAndARedemptionPaysOnce) {
  HeadlessGame::Options options;
  Preset(options, StoreKeys::couponLog, -2222);
  HeadlessGame game(options);
  CouponEntry& coupon = Menus().coupon;
  coupon.OnClickedShowCouponPopupButton();
  // The leading space, the inner space and the lower case each have to be dealt with before the
  // code matches the expected text.
  coupon.view.inputCouponNum.SetText(" wobblin gift1");
  ASSERT_TRUE(game.Tap(coupon.view.sendButton));
  EXPECT_EQ(coupon.view.inputCouponNum.Text(), "WOBBLINGIFT1");
  EXPECT_FALSE(coupon.IsActivedCouponPopup());

  // The gold column is the running total after each try, not the prize. Repeating the second code
  // leaves it at 5000, which shows that a coupon pays once; the last one adds 3000.
  const struct {
    const char* code;
    TextCode title;
    int gold;
  } tries[]{{"NOSUCHCOUPON", TextCode::CouponFail, 0},
            {"WOBBLINGIFT1", TextCode::CouponSuccess, 5000},
            {"WOBBLINGIFT1", TextCode::CouponFail, 5000},
            {"CANDLE3000B2", TextCode::CouponSuccess, 8000}};
  for (const auto& [code, title, gold] : tries) {
    coupon.view.inputCouponNum.SetText(code);
    coupon.RequestUseCoupon(code);
    EXPECT_EQ(Menus().notice.view.objCouponResultPopup.title.Text(), Profile().Text(title));
    EXPECT_EQ(Profile().wallet.Gold(), gold);
  }
  EXPECT_EQ(Profile().wallet.ItemCount(ItemType::BombM), 1);
  EXPECT_EQ(game.GetScene().store.GetInt(StoreKeys::couponLog), 21211);
}

}  // namespace
}  // namespace dw
