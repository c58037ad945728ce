/*
 * Decides on each step to the next stage whether a review request comes first. ShowReviewPopup
 * starts a sequence that reads and updates a stored counter, then either goes straight to the
 * stage information or fills in the popup and opens it. The later button closes the popup and goes
 * on to that information; the rate button opens the store page and stores a mark that ends the
 * prompting.
 */
#include "services/review_prompt.h"

#include "data/store_keys.h"
#include "menus/menu_manager.h"
#include "profile/player_info_manager.h"
#include "profile/saturating.h"
#include "services/ad_manager.h"
#include "sprites/prompts.h"
#include "widgets/caption.h"
#include "widgets/popup.h"

namespace dw {
namespace {

using namespace ResourceManager;

// Counted from the reset value 1: twelve steps bring the counter to 13, and the next one finds 13
// > 12.
constexpr int stepsBetweenPrompts = 12;

constexpr Caption review{&reviewTextEN, &reviewTextKR};
constexpr Caption later{&laterTextEN, &laterTextKR};
constexpr Caption rate{&rateTextEN, &rateTextKR};

// Runs while `view` is still being initialised, so `prompt` is only stored in the click handlers
// and not used here.
ReviewPrompt::View Layout(Node& parent, ReviewPrompt* prompt) {
  auto& popup = parent.Add<Popup>(
      PopupLook{.size = {630, 790}, .layer = CanvasLayer::menuPopup + 70, .ribbon = Hue::Gold});
  Node& body = popup.body;
  return {
      .objEventPopup = popup,
      .imageMultiLangReview = body.AddAt<Image>({0, 167}),
      .textReviewPopupText =
          AddLabel(AddCard(body, {0, -91}, {542, 180}), {0, 3}, {500, 152}, Styles::cardText),
      .laterButton = AddButton(body, {-166, -256}, {210, 104}, Hue::Violet,
                               [prompt] { prompt->OnClickedCloseReviewPopup(); }),
      .rateButton = AddButton(body, {113, -256}, {316, 104}, Hue::Green,
                              [prompt] { prompt->OnClickedReviewOKButton(); }),
      .imageMultiLangReviewLater = body.AddAt<Image>({-166, -334}),
      .imageMultiLangRateNow = body.AddAt<Image>({113, -334}),
  };
}

void ShowStageInfo() {
  MenuManager::GetInstance()->info.OnClickedPopupItemButton(
      PlayerInfoManager::GetInstance()->StageNum);
}

}  // namespace

ReviewPrompt::ReviewPrompt(Node& owner) : view(Layout(owner, this)), owner(owner) {
  for (FaceButton* button : {&view.laterButton, &view.rateButton}) {
    button->label.SetStyle(Styles::Wrapped(Styles::Outlined(34)));
  }
}

void ReviewPrompt::ShowReviewPopup() {
  // Debug mode leaves the counter untouched.
  if (MenuManager::GetInstance()->debugMode) return ShowStageInfo();
  owner.Start(PlayReviewPopup());
}

void ReviewPrompt::AddReviewCounter() {
  // The counter can grow well past the threshold, since it is not reset while the advertisement
  // count is 0.
  SetReviewCounter(SaturatingSum(owner.scene.store.GetInt(StoreKeys::reviewCounter), 1));
}

void ReviewPrompt::ResetReviewCounter() { SetReviewCounter(1); }

void ReviewPrompt::OnClickedReviewOKButton() {
  MenuManager::GetInstance()->links.OpenMakerStorePage();
  // PlayReviewPopup looks for this 1 and from then on skips the popup.
  owner.scene.store.SetInt(StoreKeys::reviewCheckTotal, 1);
  owner.scene.store.Save();
}

void ReviewPrompt::OnClickedCloseReviewPopup() {
  Hide();
  ShowStageInfo();
}

void ReviewPrompt::Hide() { view.objEventPopup.Close(); }

bool ReviewPrompt::IsActivedEventPopup() const { return view.objEventPopup.IsOpen(); }

Sequence ReviewPrompt::PlayReviewPopup() {
  const Store& store = owner.scene.store;
  // Never straight after an interstitial.
  const bool isDue = store.GetInt(StoreKeys::reviewCounter) > stepsBetweenPrompts &&
                     AdManager::GetInstance()->GetAdCount() != 0;
  // The counter moves before the review mark is looked at, so it keeps cycling even after a
  // review.
  isDue ? ResetReviewCounter() : AddReviewCounter();
  if (!isDue || store.GetInt(StoreKeys::reviewCheckTotal) == 1) co_return ShowStageInfo();
  co_await NextFrame();
  SetLanguageUI();
  view.objEventPopup.Open();
}

void ReviewPrompt::SetLanguageUI() {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  // Filled in at every opening, as the constructor sets no texts or pictures and the language may
  // have changed since the last time.
  view.objEventPopup.title.SetText(profile.Text(TextCode::ReviewPopupTitle));
  view.imageMultiLangReview.SetSprite(review.For(profile.LangType));
  view.imageMultiLangReviewLater.SetSprite(later.For(profile.LangType));
  view.imageMultiLangRateNow.SetSprite(rate.For(profile.LangType));
  view.textReviewPopupText.SetText(profile.Text(TextCode::ReviewPopupText));
  view.laterButton.label.SetText(profile.Text(TextCode::Later));
  view.rateButton.label.SetText(profile.Text(TextCode::RateNow));
}

void ReviewPrompt::SetReviewCounter(int value) {
  owner.scene.store.SetInt(StoreKeys::reviewCounter, value);
  owner.scene.store.Save();
}

}  // namespace dw
