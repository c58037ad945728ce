#pragma once

#include "platform/sequence.h"
#include "widgets/view_parts.h"

namespace dw {

class MenuManager;
class PushMessaging;
class TitleScenery;

// The title as the main scene carries it on: the second half of the load bar, the wait for a
// touch, and the way from there to the map. Nothing leads back to it.
class TitleScreen {
 public:
  struct View {
    TitleScenery& objMenuTitleUI;
    Button& objTitleButton;  // The whole screen.
    Node& objTouchScreenText;
    Label& textTitlePlay;
    Tween& tweenScaleTitleButtonNormal;
    Tween& tweenScaleTitleButtonClick;
    Button& objTitleCollectButton;
    Image& imageCollectionTitleButton;
  };

  TitleScreen(MenuManager& menus, PushMessaging& push);

  Sequence PlayTitleUI();
  void OnClickTitleButton();
  void SetLanguageUI();

  bool IsActiveTitleUI() const;
  // Whether the title is ready for its touch.
  bool IsActiveTitleButton() const;

  // Asks for every advertisement that the game may show after the title.
  static void LoadAd();

  const View view;

 private:
  static void InitAd();
  // Shows the title's interstitial if it has arrived, and says whether it did.
  static bool TryTitleAd();
  Sequence PlayTitleTouch();

  MenuManager& menus;
  PushMessaging& push;
};

}  // namespace dw
