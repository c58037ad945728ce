/*
 * Shows one tip picture at a time, with a row of marks for the position. Every change of page goes
 * through ShowPage, which keeps the page number, the picture and the marks in step. The text under
 * the picture belongs to the language and not to the page, so only SetLanguageUI writes it.
 */
#include "menus/menu_tips.h"

#include "profile/player_info_manager.h"
#include "sprites/icons.h"
#include "sprites/menu_pictures.h"
#include "sprites/tips.h"
#include "widgets/popup.h"

namespace dw {
namespace {

using namespace ResourceManager;

// The number of pages follows the sprite table, and the marks and the wrap-around follow this
// number.
constexpr int pageCount = static_cast<int>(tipSprites.size());
constexpr float pageMarkSpacing = 34;

MenuTips::View Layout(Node& parent) {
  auto& popup =
      parent.Add<Popup>(PopupLook{.size = {630, 950}, .at = {0, -92}, .ribbon = Hue::Blue});
  Node& body = popup.body;
  std::vector<Image*> marks;
  for (int i = 0; i < pageCount; ++i) {
    // Centres the row on x = 0 for odd and even counts alike. Four pages, for example, would give
    // -51, -17, 17 and 51.
    const float x = static_cast<float>(2 * i + 1 - pageCount) * pageMarkSpacing / 2;
    marks.push_back(&body.AddAt<Image>({x, -378}));
  }
  return {popup,
          body.AddAt<Image>({0, 84}),
          std::move(marks),
          AddLabel(body, {0, -282}, {540, 64}, Styles::panelText),
          AddRoundButton(body, {-212, -378}, 92, Hue::Gold, leftIcon),
          AddRoundButton(body, {212, -378}, 92, Hue::Gold, rightIcon),
          popup.AddCloseButton({})};
}

}  // namespace

MenuTips::MenuTips(Node& parent) : view(Layout(parent)) {
  view.previousButton.onClick = [this] { OnClickedChangeTipFrame(true); };
  view.nextButton.onClick = [this] { OnClickedChangeTipFrame(false); };
  view.closeButton.onClick = [this] { OnClickedCloseTipPopupButton(); };
}

void MenuTips::SetLanguageUI() {
  const LanguageType language = PlayerInfoManager::GetInstance()->LangType;
  view.objTipPopup.title.SetText(language == LanguageType::Japanese ? "コツ" : "Tip");
  view.textTipText.SetText(language == LanguageType::Korean ? "다양한 미션에 도전해보세요!"
                                                            : "Try out various stages!");
}

void MenuTips::OnClickedShowTipPopupButton() {
  // Layout gives the picture and the marks no sprite, so this call also fills them before the
  // first opening.
  ShowPage(0);
  view.objTipPopup.Open();
}

void MenuTips::OnClickedChangeTipFrame(bool isLeft) {
  // A step to the left adds pageCount - 1, because -1 % pageCount would be negative in C++. With
  // four pages, left from page 0 gives (0 + 3) % 4 = 3.
  ShowPage((page + (isLeft ? pageCount - 1 : 1)) % pageCount);
}

void MenuTips::ShowPage(int index) {
  page = index;
  view.imageTipFrame.SetSprite(tipSprites[page]);
  // The comparison serves as the index: mark 1 for the current page, mark 0 for the others.
  for (int i = 0; i < pageCount; ++i) view.pageMarks[i]->SetSprite(missionStepMarks[i == page]);
}

void MenuTips::OnClickedCloseTipPopupButton() { view.objTipPopup.Close(); }

bool MenuTips::IsActivedTipPopup() const { return view.objTipPopup.IsOpen(); }

}  // namespace dw
