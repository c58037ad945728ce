#pragma once

#include <array>

#include "data/data_master.h"
#include "widgets/view_parts.h"

namespace dw {

class MenuManager;

// The sixteen languages, each in its own script. A choice applies at once.
class LanguagePopup {
 public:
  struct Choice {
    FaceButton* button = nullptr;
    Node* checkMark = nullptr;
  };

  struct View {
    Popup& objOptionLangPopup;
    Button& closeButton;
    std::array<Choice, DataMaster::languageCount> choices;  // By LanguageType.
  };

  explicit LanguagePopup(MenuManager& menus);

  void OnClickedOpenLangPopup() { ShowOptionLangPopup(); }
  void ShowOptionLangPopup();
  void HideOptionLangPopup();
  bool IsActivedLangPopup() const;

  // The popup stays open.
  void OnClickedChangeLang(int index);
  // The popup closes.
  void OnClickedChangeLanguageEN();
  void OnClickedChangeLanguageKR();

  void SetLanguageUI();

  const View view;

 private:
  MenuManager& menus;
};

}  // namespace dw
