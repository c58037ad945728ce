/*
 * Lists the ranked modes as cards and passes a click on a card to RankInfoPopup with the card's
 * mode number. SetLanguageUI writes the names and descriptions, while the grades are read each
 * time OnClickedRankGameSelectButton opens the list. The cards, modeNames and the sprite tables
 * are all indexed by the mode number, so they have to keep the same order.
 */
#include "menus/rank_select_popup.h"

#include "data/store_keys.h"
#include "menus/menu_manager.h"
#include "profile/player_info_manager.h"
#include "sprites/ranked.h"
#include "widgets/caption.h"
#include "widgets/popup.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr Caption heading{&rankSelectTitleTextEN, &rankSelectTitleTextKR, &rankSelectTitleTextJP};
// A row's position is its mode number. A further mode needs a row here and another AddModeCard
// call in Layout, where the cards are written out one by one.
constexpr std::array<Caption, DataMaster::rankGameCount> modeNames{{
    {&rankSelectMoveScoreTextEN, &rankSelectMoveScoreTextKR, &rankSelectMoveScoreTextJP},
    {&rankSelectMoveLinkTextEN, &rankSelectMoveLinkTextKR, &rankSelectMoveLinkTextJP},
    {&rankSelectTimeScoreTextEN, &rankSelectTimeScoreTextKR, &rankSelectTimeScoreTextJP},
    {&rankSelectTimeLinkTextEN, &rankSelectTimeLinkTextKR, &rankSelectTimeLinkTextJP},
    {&rankSelectComboTextEN, &rankSelectComboTextKR, &rankSelectComboTextJP},
}};

RankSelectPopup::Card AddModeCard(Node& body, int mode) {
  const Sprite& face = rankModeCards[mode];
  // The cards go down in steps of 146: mode 0 stands at 280 and mode 4 at 280 - 584 = -304. The
  // button takes its size from the picture, so the whole card can be pressed.
  auto& button = body.AddAt<PushButton>({0, 280 - 146 * static_cast<float>(mode)}, face.size);
  Node& card = button.look.Add<Image>(face);
  card.AddAt<Image>({-210, 4}, rankModeEmblems[mode]);
  Image& gradeName = card.AddAt<Image>({214, -40});
  gradeName.scale = Uniform(0.8f);
  return {button, card.AddAt<Image>({4, 30}),
          AddLabel(card, {4, -20}, {312, 68}, Styles::Wrapped(Styles::Outlined(20))),
          card.AddAt<Image>({214, 20}), gradeName};
}

RankSelectPopup::View Layout(Node& parent) {
  auto& popup = parent.Add<Popup>(PopupLook{.size = {636, 850}, .at = {0, -60}});
  Node& body = popup.body;
  return {popup,
          popup.ribbon.Add<Image>(),
          popup.AddCloseButton({}),
          {AddModeCard(body, 0), AddModeCard(body, 1), AddModeCard(body, 2), AddModeCard(body, 3),
           AddModeCard(body, 4)}};
}

}  // namespace

RankSelectPopup::RankSelectPopup(MenuManager& menus) : view(Layout(menus)), menus(menus) {
  view.closeButton.onClick = [this] { OnClickedHideRankGameSelectButton(); };
  for (int mode = 0; mode < DataMaster::rankGameCount; ++mode) {
    // The mode is captured by value, since the loop variable is gone by the time of a click. The
    // manager declares rankInfo after this popup, so it is reached only inside the handler.
    view.cards[mode].button.onClick = [&menus, mode] {
      menus.rankInfo.OnClickedInfoRankButton(mode);
    };
  }
}

void RankSelectPopup::SetLanguageUI() {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  view.imageRankSelectTitleText.SetSprite(heading.For(profile.LangType));
  for (int mode = 0; mode < DataMaster::rankGameCount; ++mode) {
    view.cards[mode].name.SetSprite(modeNames[mode].For(profile.LangType));
    // The text comes from the same function that RankInfoPopup uses, so the card and the details
    // describe a mode alike.
    view.cards[mode].description.SetText(profile.Text(RankInfoPopup::Description(mode)));
  }
}

void RankSelectPopup::OnClickedRankGameSelectButton() {
  // This closes the rank selection too, so it has to come before Open.
  menus.OnClickClosePopupButton();
  view.objRankSelectPopup.Open();

  const RankRecords& ranks = PlayerInfoManager::GetInstance()->ranks;
  for (int mode = 0; mode < DataMaster::rankGameCount; ++mode) {
    const Card& card = view.cards[mode];
    const int grade = ranks.GetRankGrade(static_cast<RankGameType>(mode));
    // Both pictures are switched on or off at every opening, so a card follows the record
    // whichever way it has changed. Without a grade the loop moves on before the grade is used as
    // an index.
    card.mark.SetActive(grade != RankRecords::noGrade);
    card.gradeName.SetActive(grade != RankRecords::noGrade);
    if (grade == RankRecords::noGrade) continue;
    card.mark.SetSprite(rankModeMarkSmallSprites[grade]);
    card.gradeName.SetSprite(rankModePerSprites[grade]);
  }

  // Notes in the store that the list has been opened. Later openings write the same 1 again, which
  // changes nothing.
  menus.scene.store.SetInt(StoreKeys::rankModeFirstNoti, 1);
  menus.scene.store.Save();
}

void RankSelectPopup::OnClickedHideRankGameSelectButton() { view.objRankSelectPopup.Close(); }

bool RankSelectPopup::IsActivedRankSelectPopup() const { return view.objRankSelectPopup.IsOpen(); }

}  // namespace dw
