/*
 * Shows the tips as pages of one popup, with a row of dots for the current page. The buttons
 * change nothing here themselves but call GameMaster; pages turn through ChangeTipFrame. ShowPage
 * sets the page number, the picture and the dots together, so they cannot drift apart.
 */
#include "hud/tip_popup.h"

#include "profile/player_info_manager.h"
#include "rules/game_master.h"
#include "sprites/bars.h"
#include "sprites/hud_captions.h"
#include "sprites/tips.h"
#include "widgets/caption.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr Caption nextCaption{&nextButtonTextEN, &nextButtonTextKR, &nextButtonTextJP};
constexpr float dotPitch = 36;
constexpr Vec2 pagePlace{0, 44};
// Around a page: the frame and the ribbon, and below it the dots and the button.
constexpr Vec2 pageMargin{72, 250};

}  // namespace

// The panel takes its size from the first tip alone, so a larger picture among the others would
// not widen it.
TipPopup::TipPopup(Node& parent)
    : Popup(parent, {.size = tipSprites[0].size + pageMargin,
                     .at = {0, -20},
                     .layer = CanvasLayer::stagePopup + 1,
                     .ribbon = Hue::Gold}),
      imageTipFrame(body.AddAt<Image>(pagePlace)),
      nextButton(AddButton(body, {0, 88 - panel.Size().y / 2}, {240, 88}, Hue::Green,
                           [] { GameMaster::GetInstance()->OnClickedChangeTip(); })),
      closeButton(AddCloseButton([] { GameMaster::GetInstance()->OnClickedCloseTip(); })) {
  // Centres the row on the button: four tips give a middle of 1.5 and dots at x -54, -18, 18 and
  // 54.
  const float middle = static_cast<float>(tipSprites.size() - 1) / 2;
  for (std::size_t index = 0; index < tipSprites.size(); ++index) {
    const Vec2 offset{(static_cast<float>(index) - middle) * dotPitch, 62};
    dots.push_back(&body.AddAt<Image>(nextButton.position + offset));
  }
}

void TipPopup::SetActiveTipPopup(bool isOn) {
  SetActive(isOn);
  if (!isOn) return;
  // Texts are set at each opening, so a changed language takes effect, and reading starts again at
  // the first page.
  const LanguageType language = PlayerInfoManager::GetInstance()->LangType;
  title.SetText(language == LanguageType::Japanese ? "コツ" : "Tip");
  nextButton.icon.SetSprite(nextCaption.For(language));
  ShowPage(0);
}

// The remainder wraps the last page to the first: with four tips, page 3 leads to 0.
void TipPopup::ChangeTipFrame() { ShowPage((page + 1) % tipSprites.size()); }

void TipPopup::ShowPage(std::size_t index) {
  page = index;
  imageTipFrame.SetSprite(tipSprites[page]);
  // The constructor adds one dot for each tip in the same order, so a page number is valid for
  // both lists.
  for (Image* dot : dots) dot->SetSprite(dot == dots[page] ? stepMarkSprite : stepSocketSprite);
}

}  // namespace dw
