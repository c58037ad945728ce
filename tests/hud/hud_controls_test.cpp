/*
 * Drives the HUD's item buttons, start banner, gauges and continue offer by direct calls and reads
 * back what their nodes show. The fixture starts a stage before each test body, so the UIManager
 * and the profile are ready when a test asks for them. Sounds are counted as running totals, so a
 * test compares with a total it took beforehand.
 */
#include <gtest/gtest.h>

#include "data/text_master.h"
#include "hud/ui_manager.h"
#include "profile/player_info_manager.h"
#include "shots/hud_scenes.h"
#include "sprites/bars.h"
#include "sprites/hud_captions.h"

namespace dw {
namespace {

using namespace HudScenes;
using namespace ResourceManager;

UIManager& Ui() { return *UIManager::GetInstance(); }
PlayerInfoManager& Profile() { return *PlayerInfoManager::GetInstance(); }

class HudControlsTest : public testing::Test {
 protected:
  HudControlsTest() : game(With({ChestStage()})) { Begin(game); }

  int Heard(std::string_view clip) const { return game.devices.sound.TimesPlayed(clip); }

  HeadlessGame game;
};

TEST_F(HudControlsTest, AnItemButtonShowsItsCountItsSelectionAndItsDescription) {
  ItemBar& items = Ui().items;
  ItemButton& hammer = *items.buttons[Index(ItemType::Hammer)];
  items.SetItemCountText(ItemType::Hammer, 0);
  EXPECT_EQ(hammer.textItemCount.Text(), "0");
  EXPECT_TRUE(hammer.objItemChargeImage.IsShown());
  items.SetItemCountText(ItemType::Hammer, 3);
  EXPECT_FALSE(hammer.objItemChargeImage.IsShown());
  // End marks the end of the item types and is no item itself, so both calls must pass it by and
  // open no frame.
  items.SetItemCountText(ItemType::End, 0);
  items.ShowItemInfoFrame(ItemType::End);
  EXPECT_FALSE(items.objItemInfoFrame.IsShown());

  // Some items act on the ball that is touched, others put a marble in its place.
  for (const auto& [item, hint] : {std::pair{ItemType::Hammer, TextCode::SelectBreakBall},
                                   {ItemType::Rainbow, TextCode::SelectReplaceBall},
                                   {ItemType::Pallette, TextCode::SelectBreakBall},
                                   {ItemType::BombM, TextCode::SelectReplaceBall}}) {
    ItemButton& button = *items.buttons[Index(item)];
    items.SetItemButtonEffect(item, true);
    EXPECT_TRUE(items.imageItemText.Shows(itemEffectTexts[Index(item)]));
    EXPECT_EQ(items.textSelectHint.Text(), Profile().Text(hint));
    EXPECT_TRUE(button.objItemCancelImage.IsShown());
    EXPECT_FALSE(button.objItemUnLockImage.IsShown());
    items.SetItemButtonEffect(item, false);
    EXPECT_FALSE(items.imageItemText.IsShown());
    EXPECT_TRUE(button.objItemUnLockImage.IsShown());
  }

  items.ShowItemInfoFrame(ItemType::BombM);
  EXPECT_TRUE(items.objItemInfoFrame.IsShown());
  EXPECT_EQ(items.textItemInfoDesc.Text(), Profile().Text(TextCode::ItemBombMText));
  Ui().Init();
  EXPECT_FALSE(items.objItemInfoFrame.IsShown());
}

TEST_F(HudControlsTest, TheStartBannerSaysReadyOnlyWhenItWaits) {
  Banners& banners = Ui().banners;
  const int starts = Heard("stageStartSE");
  const int readies = Heard("readySE");
  const int goes = Heard("goSE");
  // With no wait the ready banner is skipped and the go banner shows on the next frame, with the
  // stage start sound alone.
  banners.ShowStartUI(0);
  EXPECT_FALSE(banners.objStageReadyEffect.IsShown());
  game.Frame();
  EXPECT_TRUE(banners.objStageGoEffect.IsShown());
  EXPECT_EQ(Heard("stageStartSE"), starts + 1);
  EXPECT_EQ(Heard("readySE"), readies);
  EXPECT_EQ(Heard("goSE"), goes);
  game.Run(1.05f);
  EXPECT_FALSE(banners.objStageGoEffect.IsShown());

  banners.ShowStartUI(1);
  EXPECT_TRUE(banners.objStageReadyEffect.IsShown());
  EXPECT_EQ(Heard("readySE"), readies + 1);
  // After a wait of one second the go banner takes over from the ready banner, somewhere between
  // 0.9 and 1.1 seconds.
  game.Run(0.9f);
  EXPECT_FALSE(banners.objStageGoEffect.IsShown());
  game.Run(0.2f);
  EXPECT_FALSE(banners.objStageReadyEffect.IsShown());
  EXPECT_TRUE(banners.objStageGoEffect.IsShown());
  // The value in goes was taken before both runs, so a rise of just one also proves that the start
  // without a wait never played this sound.
  EXPECT_EQ(Heard("goSE"), goes + 1);
}

TEST_F(HudControlsTest, TheGaugesFillUpToTheirMarks) {
  ShakeButton& shake = Ui().shake;
  // The plain and the red gauge are full at 2 and empty at 1, where the text takes over; at 0 the
  // red one stays empty and doesn't go below.
  shake.DrawShuffleGauge(2);
  EXPECT_EQ(shake.imageShuffleGauge.fillAmount, 1);
  EXPECT_EQ(shake.imageShuffleGaugeRed.fillAmount, 1);
  EXPECT_FALSE(shake.imageShuffleText.IsShown());
  shake.DrawShuffleGauge(1);
  EXPECT_EQ(shake.imageShuffleGauge.fillAmount, 0);
  EXPECT_EQ(shake.imageShuffleGaugeRed.fillAmount, 0);
  EXPECT_TRUE(shake.imageShuffleText.IsShown());
  EXPECT_EQ(shake.imageShuffleText.scale.x, 0.4f);
  shake.DrawShuffleGauge(0);
  EXPECT_EQ(shake.imageShuffleGaugeRed.fillAmount, 0);

  LinkGauge& gauge = Ui().linkGauge;
  // A full count of 4 out of 4 doesn't light the effect while the gauge is switched off;
  // SetActiveOverLinkGauge has to come first.
  gauge.SetOverLinkGauge(4, 4);
  EXPECT_FALSE(gauge.IsShown());
  EXPECT_FALSE(gauge.objOverLinkEffect.IsActive());
  gauge.SetActiveOverLinkGauge(true);
  for (const auto& [count, isFull] : {std::pair{3, false}, {4, true}, {6, true}}) {
    gauge.SetOverLinkGauge(count, 4);
    EXPECT_EQ(gauge.objOverLinkEffect.IsShown(), isFull) << count;
    // The fill is the count over 4, capped at 1: 3 gives 0.75, and 6 gives 1 instead of 1.5.
    EXPECT_FLOAT_EQ(gauge.imageOverGoalGauge.fillAmount, std::min(count / 4.0f, 1.0f));
  }
  gauge.ResetOverLinkGauge();
  EXPECT_EQ(gauge.imageOverGoalGauge.fillAmount, 0);
  EXPECT_FALSE(gauge.objOverLinkEffect.IsShown());
}

TEST_F(HudControlsTest, TheContinueOfferSpeaksThePlayersLanguage) {
  ContinuePopup& offer = Ui().continueOffer;
  // Spanish gets the English pictures here, while the ranked description below is looked up for
  // the player's own language.
  for (const auto& [language, turns, time] :
       {std::tuple{LanguageType::Japanese, &rankContinueAdTurnJP, &rankContinueAdTimeJP},
        {LanguageType::Korean, &rankContinueAdTurnKR, &rankContinueAdTimeKR},
        {LanguageType::Spanish, &rankContinueAdTurnEN, &rankContinueAdTimeEN}}) {
    Profile().SetLanguage(Index(language));
    // RankGameType::End makes this an ordinary offer, and Combo makes the next one ranked. The
    // queries keep the two apart: IsActivedRankContinuePopup is true only for the ranked one, for
    // which IsOpenContinuePopup is false.
    offer.ShowGameContinueUI(LimitType::Turn, RankGameType::End, 0, 0);
    EXPECT_TRUE(offer.imageContinueAdText.Shows(*turns));
    EXPECT_TRUE(Ui().IsActivedContinuePopup());
    EXPECT_FALSE(Ui().IsActivedRankContinuePopup());
    // Hiding the offer before the next one shows keeps one kind from answering for the other.
    offer.HideGameContinueUI();
    offer.ShowGameContinueUI(LimitType::Time, RankGameType::Combo, 300, 120);
    EXPECT_TRUE(offer.imageContinueAdText.Shows(*time));
    EXPECT_EQ(offer.textRankModeContinueDesc.Text(),
              TextMaster::GetText(TextCode::RankModeDesc5, language));
    EXPECT_TRUE(Ui().IsActivedRankContinuePopup());
    EXPECT_FALSE(Ui().IsOpenContinuePopup());
    offer.HideGameContinueUI();
  }
}

}  // namespace
}  // namespace dw
