#pragma once

#include <string>
#include <string_view>

#include "widgets/view_parts.h"

namespace dw {

class MenuManager;

// The options: sound, language, tips, the games service, and the ways to reach the makers.
class OptionPopup {
 public:
  struct Switches {
    FaceButton& music;
    FaceButton& effects;
    FaceButton& tips;
    FaceButton& language;
    Button& push;
    Node& objOptionPushMark;
    Label& textAlarmSetting;
  };

  struct Cloud {
    FaceButton& login;
    FaceButton& save;
    FaceButton& load;
    Label& lastSave;
    Label& warning;
  };

  struct Footer {
    Button& share;
    Button& like;
    Button& moreGames;
    Button& mail;
    FaceButton& objCouponButton;  // Hidden.
    Label& textPlayerNum;
    Label& textVersionNum;
  };

  struct View {
    Popup& objOptionPopup;
    Button& closeButton;
    Switches switches;
    Cloud cloud;
    Footer footer;
  };

  OptionPopup(MenuManager& menus, std::string_view version);

  // Closes every other popup, and opens this one.
  void OnClickedOptionButton();
  void ShowOptionPopup();
  void HideOptionPopup();
  bool IsActivedOptionPopup() const;

  void OnClickedOptionMusicButton();
  void OnClickedOptionSEButton();
  void SetOptionMusicButtonSprite();
  void SetOptionSEButtonSprite();
  // The mark is only remembered.
  void OnClickedOptionPushButton();

  // The sign-in button reads "Login" or "Logout", as the games service now stands.
  void SetLoginText();
  // Shows the day and time of the last cloud save, as they are in the store.
  void SetLastSaveText();
  void SetLanguageUI();

  // Made anew at each start, and never stored.
  const std::string& UserId() const { return userId; }

  const View view;

 private:
  void SetEnablePush(int value);
  void SetOptionPushButtonMark();

  MenuManager& menus;
  const std::string userId;
  int enablePush;  // 1 is on.
};

}  // namespace dw
