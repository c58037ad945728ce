#pragma once

#include <string>

#include "menus/coupon_entry.h"
#include "menus/daily_reward.h"
#include "menus/exit_popup.h"
#include "menus/language_popup.h"
#include "menus/map_screen.h"
#include "menus/menu_frames.h"
#include "menus/menu_tips.h"
#include "menus/notice_popup.h"
#include "menus/option_popup.h"
#include "menus/rank_info_popup.h"
#include "menus/rank_select_popup.h"
#include "menus/stage_info_popup.h"
#include "menus/stage_switch.h"
#include "menus/title_screen.h"
#include "menus/tuto_info_popup.h"
#include "platform/manager.h"
#include "services/cloud_save.h"
#include "services/links.h"
#include "services/review_prompt.h"
#include "services/sign_in.h"

namespace dw {

struct MenuSetup {
  const Services& services;
  const Config& config;
  // What a stage is played with, in the world and on the canvas. The menus show and hide both.
  Node& objMainGame;
  Node& objMainGameUI;
  std::string version;
  bool debugMode = false;
};

// The front door of the menus: the title, the stage map, their popups, and the way into a stage
// and back. It stands under the canvas and is never hidden, so the sequences of its components run
// on it.
class MenuManager : public Manager<MenuManager> {
 public:
  MenuManager(Node& parent, const MenuSetup& setup);

  // Gives every label and caption of the menus the player's language.
  void SetLanguageUI();

  // Closes the menus' popups and the profile's, all but the shop.
  void OnClickClosePopupButton();
  // Whether a popup is open that the back key closes in that way.
  bool IsActivedPopup() const;
  void ShowErrorPopup();

  // The stars of all stages, from the store to the progress record and back.
  void LoadLocalData();
  void CommitLocalData();

  // Skips the title, the menu music, the lessons and the review prompt, and hides the top bar.
  bool debugMode;

  MenuFrames frames{*this};
  Node& objMainMenuUI = Add();
  MapScreen map{*this};
  TitleScreen title;
  StageSwitch stageSwitch;

  // A popup may also open over a stage. Each lies over those before it.
  RankSelectPopup rankSelect{*this};
  RankInfoPopup rankInfo{*this};
  StageInfoPopup info{*this};
  TutoInfoPopup tutoInfo{*this};
  DailyReward daily{*this};
  OptionPopup options;
  LanguagePopup language{*this};
  MenuTips tips{*this};
  CouponEntry coupon;
  CloudSave cloudSave{*this};
  ReviewPrompt review{*this};
  ExitPopup exit;
  NoticePopup notice{*this};

  SignIn signIn{*this};
  Links links;

 private:
  void OnStart() override { Init(); }
  void Init();
};

}  // namespace dw
