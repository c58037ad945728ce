/*
 * Builds the popup that offers more turns or time, and fills it anew each time it is shown. The
 * constructor lays out the nodes and ties the buttons to the rules: gold and giving up go to the
 * loss rules, the video to the video offers. Showing picks the texts for the mode and language,
 * dims the screen and opens. On a normal stage it also moves the shared goal bar onto the card, so
 * a show must be followed by a hide, which puts the bar back in its own frame.
 */
#include "hud/continue_popup.h"

#include <array>

#include "hud/ui_manager.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"
#include "sprites/hud_captions.h"
#include "sprites/icons.h"
#include "sprites/results.h"
#include "sprites/shop.h"
#include "widgets/caption.h"
#include "widgets/lights.h"

namespace dw {
namespace {

using namespace ResourceManager;

// Each caption holds one picture per language, and `For` picks one when the popup is shown.
constexpr Caption titleCaption{&continueTitleTextEN, &continueTitleTextKR, &continueTitleTextJP};
constexpr Caption turnsCaption{&rankContinueAdTurnEN, &rankContinueAdTurnKR, &rankContinueAdTurnJP};
constexpr Caption timeCaption{&rankContinueAdTimeEN, &rankContinueAdTimeKR, &rankContinueAdTimeJP};
constexpr Caption continueCaption{&resumeButtonTextEN, &resumeButtonTextKR, &resumeButtonTextJP};
constexpr Caption adCaption{&adButtonTextEN, &adButtonTextKR, &adButtonTextJP};
constexpr Caption giveUpCaption{&giveUpTextEN, &giveUpTextKR, &giveUpTextJP};

// By RankGameType.
constexpr std::array modeDescriptions{TextCode::RankModeDesc1, TextCode::RankModeDesc2,
                                      TextCode::RankModeDesc3, TextCode::RankModeDesc4,
                                      TextCode::RankModeDesc5};
constexpr Vec2 wideButton{480, 104};
constexpr float offerY = 238;

}  // namespace

// Many initialisers hang a node in a member built above them: `rankView` needs `card`, and `price`
// needs `goldButton`. Members are built in the order the header declares them, so that order must
// be kept when one is added or moved.
ContinuePopup::ContinuePopup(Node& parent)
    : StagePopup(parent, {600, 800}, Hue::Gold, {0, -24}),
      imageTitle(ribbon.Add<Image>()),
      imageLimit(AddSunburst(panel, {-156, offerY}, 270, Palette::white).Add<Image>()),
      imageContinueAdText(body.AddAt<Image>({88, offerY})),
      card(AddCard(body, {0, 56}, {480, 160})),
      goalView(card.Add()),
      rankView(card.Add()),
      textRankModeContinueDesc(AddLabel(rankView, {0, 42}, {440, 60},
                                        Styles::Wrapped(Styles::Plain(26, Palette::violet)))),
      textRankModeContinueScore(
          AddLabel(rankView, {-110, -26}, {220, 76}, Styles::Outlined(56, Palette::orange))),
      textRankModeContinueBestScore(rankView.AddAt<Counter>({122, -26}, trophyIcon, 190).label),
      goldButton(AddButton(body, {0, -96}, wideButton, Hue::Green,
                           [] { GameMaster::GetInstance()->loss.OnClickedContinueButton(); })),
      price(goldButton.content.AddAt<Counter>({140, 0}, coinIconSprite, 150)),
      videoButton(AddButton(
          body, {0, -210}, wideButton, Hue::Blue,
          [] { PlayerInfoManager::GetInstance()->videoOffers.OnClickedRewardToContinueButton(); })),
      imageVideoText(videoButton.content.AddAt<Image>({166, 0})),
      giveUpButton(AddButton(body, {0, -312}, {260, 80}, Hue::Violet,
                             [] { GameMaster::GetInstance()->loss.OnClickedGiveUpButton(); })) {
  // Both captions move left of the centre to make room: for the price at 140 on the gold button,
  // and for the video icon at 76 and the ad text at 166 on the other.
  goldButton.icon.position.x = videoButton.icon.position.x = -100;
  AddIcon(videoButton.content, {76, 0}, videoIcon, 66);
  imageLimit.scale = Uniform(0.8f);
  imageContinueAdText.scale = Uniform(0.82f);
  goalView.scale = Uniform(1.22f);
  imageVideoText.scale = Uniform(0.85f);
  TweenRotation(imageLimit, -6, 6, {0.8f, Ease::InOut, Repeat::PingPong}).Play();
}

void ContinuePopup::ShowGameContinueUI(LimitType type, RankGameType rankType, int rankBestScore,
                                       int rankGameScore) {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  // `End` stands for no ranked mode and has no description, so the table may be indexed only
  // inside the check below.
  const bool isRanked = rankType != RankGameType::End;
  rankView.SetActive(isRanked);
  if (isRanked) {
    textRankModeContinueDesc.SetText(profile.Text(modeDescriptions[Index(rankType)]));
    textRankModeContinueScore.SetNumber(rankGameScore);
    textRankModeContinueBestScore.SetNumber(rankBestScore);
  }
  // Ranked games and normal stages have separate prices.
  price.label.SetNumber(isRanked ? DataMaster::rankContinueValue : DataMaster::continueValue);
  ShowOffer(type, profile.LangType);

  UIManager& ui = *UIManager::GetInstance();
  ui.SetActiveAllBlackFrame(true);
  ui.ClearForResult();
  Open();
  // Only a normal stage borrows the goal bar. In a ranked game `goalView` stays empty and
  // `rankView` fills the card.
  if (!isRanked) ui.goals.SetParent(goalView);
  profile.topBar.ShowHeartUI();
}

void ContinuePopup::HideGameContinueUI() {
  UIManager& ui = *UIManager::GetInstance();
  // Done without asking for the mode: after a ranked game the bar was not borrowed, and it is
  // simply given its usual parent.
  ui.goals.SetParent(ui.objGoalUIFrame);
  Close();
  // The counterpart of `ShowHeartUI` in the show.
  PlayerInfoManager::GetInstance()->topBar.HideHeartUI();
}

// Any limit other than `Turn` is offered as time. Pictures are set on every show, not in the
// constructor, so a change of language is picked up the next time.
void ContinuePopup::ShowOffer(LimitType type, LanguageType language) {
  const bool isTurns = type == LimitType::Turn;
  imageLimit.SetSprite(isTurns ? moreTurnsSprite : moreTimeSprite);
  imageContinueAdText.SetSprite((isTurns ? turnsCaption : timeCaption).For(language));
  imageTitle.SetSprite(titleCaption.For(language));
  // Both buttons carry the same word; the price and the ad text tell them apart.
  goldButton.icon.SetSprite(continueCaption.For(language));
  videoButton.icon.SetSprite(continueCaption.For(language));
  imageVideoText.SetSprite(adCaption.For(language));
  giveUpButton.icon.SetSprite(giveUpCaption.For(language));
}

}  // namespace dw
