/*
 * Fills and opens the popup for one ranked mode. The mode number serves as the index into the
 * sprite tables and as the offset from both the first rank stage and the first description text.
 * Opening also selects that stage in the profile, which is why the start button needs to pass no
 * mode. Texts and captions are chosen at each opening, so a change of language shows the next
 * time.
 */
#include "menus/rank_info_popup.h"

#include "profile/player_info_manager.h"
#include "sprites/icons.h"
#include "sprites/menu_captions.h"
#include "sprites/ranked.h"
#include "widgets/caption.h"
#include "widgets/lights.h"
#include "widgets/popup.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr Caption play{&playButtonTextEN, &playButtonTextKR, &playButtonTextJP};
constexpr Vec2 showpiece{0, 176};

RankInfoPopup::View Layout(Node& parent) {
  auto& popup =
      parent.Add<Popup>(PopupLook{.size = {600, 780}, .at = {0, -60}, .ribbon = Hue::Blue});
  Node& body = popup.body;
  AddSunburst(body, showpiece, 400);
  // The emblem and the medal share this place, so OnClickedInfoRankButton shows only one of them
  // at a time.
  Image& emblem = body.AddAt<Image>(showpiece);
  Image& mark = body.AddAt<Image>(showpiece + Vec2{0, 20});
  emblem.scale = Uniform(1.6f);

  Node& card = AddCard(body, {0, -96}, {528, 230});
  AddIcon(card, {-170, -52}, trophyIcon, 80);
  FaceButton& start = AddButton(body, {0, -290}, {340, 108}, Hue::Green);
  start.Breathe();
  return {popup,
          popup.ribbon.Add<Image>(),
          emblem,
          mark,
          body.AddAt<Image>({0, 64}),
          AddLabel(card, {0, 52}, {480, 96}, Styles::cardText),
          AddLabel(card, {20, -50}, {290, 90}, Styles::Outlined(64, Palette::orange)),
          start,
          popup.AddCloseButton({})};
}

}  // namespace

RankInfoPopup::RankInfoPopup(Node& parent) : view(Layout(parent)) {
  view.startButton.onClick = [] { PlayerInfoManager::GetInstance()->OnClickedStageStartButton(); };
  // The button goes through the profile, while OnClickedHideInfoRankButton closes the popup and
  // does nothing else.
  view.closeButton.onClick = [] {
    PlayerInfoManager::GetInstance()->OnClickedCloseReadyInfoRankButton();
  };
}

void RankInfoPopup::OnClickedInfoRankButton(int modeType) {
  // A mode out of range leaves the profile and the popup as they were. Below this line the number
  // is used as an index without another test.
  if (modeType < 0 || modeType >= DataMaster::rankGameCount) return;
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  // Mode 2, for example, selects the stage firstRankStage + 2.
  profile.InitStageInfo(DataMaster::firstRankStage + modeType);
  // Boosters left switched on in a stage's popup would be paid for here, unseen.
  profile.ResetAllReadyItem();

  const auto mode = static_cast<RankGameType>(modeType);
  const Caption title{&rankModeTitleENSprites[modeType], &rankModeTitleKRSprites[modeType],
                      &rankModeTitleJPSprites[modeType]};
  view.imageRankModeTitle.SetSprite(title.For(profile.LangType));
  view.textRankModeDesc.SetText(profile.Text(Description(modeType)));
  view.textRankModeScore.SetNumber(profile.ranks.RankRecord(mode));
  view.startButton.icon.SetSprite(play.For(profile.LangType));

  // The mode's emblem keeps the place of the medal until one is won.
  const int grade = profile.ranks.GetRankGrade(mode);
  // Visibility is set both ways, because the popup is reused and may still show the medal of
  // another mode. The grade is used as an index only when there is one.
  const bool hasGrade = grade != RankRecords::noGrade;
  view.emblem.SetSprite(rankModeEmblems[modeType]);
  view.emblem.SetActive(!hasGrade);
  view.imageRankModeReadyMark.SetActive(hasGrade);
  view.imageRankModeReadyPer.SetActive(hasGrade);
  if (hasGrade) {
    view.imageRankModeReadyMark.SetSprite(rankModeMarkBigSprites[grade]);
    view.imageRankModeReadyPer.SetSprite(rankModePerSprites[grade]);
  }
  // Opened last, when every part already belongs to the new mode.
  view.objInfoRankPopup.Open();
}

void RankInfoPopup::OnClickedHideInfoRankButton() { view.objInfoRankPopup.Close(); }

bool RankInfoPopup::IsActivedInfoRankPopup() const { return view.objInfoRankPopup.IsOpen(); }

}  // namespace dw
