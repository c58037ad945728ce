/*
 * Shows a grid of languages and applies the one that is clicked. The index of a choice is its
 * LanguageType value, and the same number places the button, names it and goes to the profile on a
 * click. Each change is written to the profile first and then the menus are refreshed, because the
 * screens read the language from there. SetLanguageUI moves the tick and the gold colour to the
 * current choice.
 */
#include "menus/language_popup.h"

#include "data/language_tag.h"
#include "data/text_master.h"
#include "menus/menu_manager.h"
#include "profile/player_info_manager.h"
#include "sprites/icons.h"
#include "widgets/popup.h"

namespace dw {
namespace {

constexpr Vec2 choiceSize{266, 94};
constexpr Vec2 firstChoice{-139, 346};
constexpr Vec2 choiceSpacing{278, -102};

// The text table has no name for Hindi: it answers "English" there.
std::string OwnName(LanguageType language) {
  if (language == LanguageType::Hindi) return "हिन्दी";
  return TextMaster::GetText(TextCode::Language, language);
}

LanguagePopup::Choice AddChoice(Node& body, int index) {
  const auto language = static_cast<LanguageType>(index);
  // Even indices fill the left column and odd ones the right, with rows going down. Index 5 gives
  // column 1, row 2, and so {-139 + 278, 346 - 204} = {139, 142}. The integer division must come
  // before the cast, or odd indices would land between rows.
  const Vec2 cell{static_cast<float>(index % 2), static_cast<float>(index / 2)};
  FaceButton& button = AddButton(body, firstChoice + choiceSpacing * cell, choiceSize, Hue::Violet);
  button.label.SetStyle(Styles::Outlined(32));
  button.label.SetLanguage(LanguageTag(language));
  button.label.SetText(OwnName(language));
  return {&button, &AddIcon(button.content, {110, 22}, ResourceManager::checkIcon, 58)};
}

LanguagePopup::View Layout(Node& parent) {
  auto& popup =
      parent.Add<Popup>(PopupLook{.size = {620, 950}, .at = {0, -92}, .ribbon = Hue::Blue});
  LanguagePopup::View view{popup, popup.AddCloseButton({})};
  // The choices start as null pointers, and SetLanguageUI follows all of them, so this loop must
  // fill the whole array.
  for (int i = 0; i < DataMaster::languageCount; ++i) view.choices[i] = AddChoice(popup.body, i);
  return view;
}

}  // namespace

LanguagePopup::LanguagePopup(MenuManager& menus) : view(Layout(menus)), menus(menus) {
  view.closeButton.onClick = [this] { HideOptionLangPopup(); };
  for (int i = 0; i < DataMaster::languageCount; ++i) {
    // `i` is captured by value, so each button keeps its own index after the loop ends.
    view.choices[i].button->onClick = [this, i] { OnClickedChangeLang(i); };
  }
}

void LanguagePopup::SetLanguageUI() {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  view.objOptionLangPopup.title.SetText(profile.Text(TextCode::LanguageSelect));
  for (int i = 0; i < DataMaster::languageCount; ++i) {
    const bool isChosen = i == Index(profile.LangType);
    view.choices[i].checkMark->SetActive(isChosen);
    view.choices[i].button->SetHue(isChosen ? Hue::Gold : Hue::Violet);
  }
}

void LanguagePopup::ShowOptionLangPopup() { view.objOptionLangPopup.Open(); }

void LanguagePopup::HideOptionLangPopup() { view.objOptionLangPopup.Close(); }

bool LanguagePopup::IsActivedLangPopup() const { return view.objOptionLangPopup.IsOpen(); }

void LanguagePopup::OnClickedChangeLang(int index) {
  PlayerInfoManager::GetInstance()->SetLanguage(index);
  menus.SetLanguageUI();
}

void LanguagePopup::OnClickedChangeLanguageEN() {
  PlayerInfoManager::GetInstance()->SetEnglish();
  menus.SetLanguageUI();
  HideOptionLangPopup();
}

void LanguagePopup::OnClickedChangeLanguageKR() {
  PlayerInfoManager::GetInstance()->SetKorean();
  menus.SetLanguageUI();
  HideOptionLangPopup();
}

}  // namespace dw
