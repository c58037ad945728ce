/*
 * Builds the option popup from three groups of controls and connects each to the component that
 * does the work: sound to AudioManager, and language, tips, sign-in, cloud save and links to their
 * parts of MenuManager. A click on a sound or push switch changes the state first, and a Set
 * method then draws the button from that state. The popup itself holds only the user ID and the
 * push choice, which goes to the store whenever it changes.
 */
#include "menus/option_popup.h"

#include <fmt/core.h>

#include "data/audio_manager.h"
#include "data/store_keys.h"
#include "menus/menu_manager.h"
#include "platform/engine.h"
#include "profile/player_info_manager.h"
#include "services/gpg_manager.h"
#include "sprites/icons.h"
#include "sprites/menu_pictures.h"
#include "widgets/popup.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr float rowWidth = 548;
constexpr TextStyle smallPrint = Styles::Plain(20, Palette::lilac);

// A random GUID. The moment is part of the stream's name, so one seed gives another at each start.
std::string GetUniqueIdentifier(const Engine& engine) {
  const auto now = engine.devices.calendar.Now().time_since_epoch().count();
  Random random = engine.RandomStream(fmt::format("user {}", now));
  // Each number is padded with zeros to 16 digits, so the fixed positions cut out below exist even
  // when a number is small.
  const std::string digits = fmt::format("{:016x}{:016x}", random.Bits(), random.Bits());
  // Gives the 8-4-4-4-12 form of a version 4 UUID: the fixed 4 is the version, and one of 8, 9, a
  // or b carries the variant. Digits 12 and 16 of the random text are skipped, because these two
  // characters take their places.
  return fmt::format("{}-{}-4{}-{}{}-{}", digits.substr(0, 8), digits.substr(8, 4),
                     digits.substr(13, 3), "89ab"[random.Next(4)], digits.substr(17, 3),
                     digits.substr(20));
}

OptionPopup::Switches AddSwitches(Node& body) {
  // The whole row is the button, not just the box with the check mark. Its card, icon, box and
  // label all hang on the button's look.
  auto& push = body.AddAt<PushButton>({0, 118}, Vec2{rowWidth, 88});
  AddCard(push.look, {}, {rowWidth, 88});
  AddIcon(push.look, {-224, 2}, alarmIcon, 62);
  Node& box = AddInset(push.look, {222, 2}, Uniform(58));
  // The values follow the order of the fields in Switches. The first four have the same type, so
  // two of them exchanged would still compile, and would send clicks to the wrong handler.
  return {AddRoundButton(body, {-170, 342}, 112, Hue::Green, bgmOnSprite),
          AddRoundButton(body, {0, 342}, 112, Hue::Green, SEOnSprite),
          AddRoundButton(body, {170, 342}, 112, Hue::Blue, tipIcon),
          AddButton(body, {0, 222}, {rowWidth, 96}, Hue::Gold, languageIcon),
          push,
          AddIcon(box, {4, 6}, checkIcon, 66),
          AddLabel(push.look, {0, 2}, {370, 72}, Styles::cardText)};
}

OptionPopup::Cloud AddCloud(Node& body) {
  Node& inset = AddInset(body, {0, -102}, {rowWidth, 324});
  // Save and load are 252 wide and stand 132 to either side, so they reach from -258 to 258. That
  // is the full 516 of the login button above them, with a gap of 12 in the middle.
  return {AddButton(inset, {0, 104}, {516, 88}, Hue::Violet, loginIcon),
          AddButton(inset, {-132, 10}, {252, 88}, Hue::Blue, cloudIcons[0]),
          AddButton(inset, {132, 10}, {252, 88}, Hue::Blue, cloudIcons[1]),
          AddLabel(inset, {0, -54}, {516, 38}, Styles::Plain(22, Palette::gold)),
          AddLabel(inset, {0, -112}, {524, 88}, Styles::Wrapped(smallPrint))};
}

OptionPopup::Footer AddFooter(Node& body) {
  // The return type is written out because a deduced one would drop the reference and return the
  // button by value.
  const auto addLink = [&body](float x, const Sprite& icon) -> Button& {
    return AddRoundButton(body, {x, -324}, 88, Hue::Violet, icon);
  };
  FaceButton& coupon = AddButton(body, {0, -486}, {260, 80}, Hue::Gold);
  // The button is hidden but still built: Footer needs an object for its reference, and both the
  // constructor and SetLanguageUI use it.
  coupon.SetActive(false);
  return {addLink(-180, shareIcon),
          addLink(-60, likeIcon),
          addLink(60, moreGamesIcon),
          addLink(180, mailIcon),
          coupon,
          AddLabel(body, {0, -392}, {rowWidth, 30}, smallPrint),
          AddLabel(body, {0, -418}, {rowWidth, 30}, smallPrint)};
}

OptionPopup::View Layout(Node& parent) {
  auto& popup = parent.Add<Popup>(PopupLook{.size = {620, 950}, .at = {0, -92}});
  AddIcon(popup.ribbon, {}, gearIcon, 76);
  return {popup, popup.AddCloseButton({}), AddSwitches(popup.body), AddCloud(popup.body),
          AddFooter(popup.body)};
}

}  // namespace

OptionPopup::OptionPopup(MenuManager& menus, std::string_view version)
    : view(Layout(menus)),
      menus(menus),
      userId(GetUniqueIdentifier(menus.scene.engine)),
      enablePush(menus.scene.store.GetInt(StoreKeys::enablePush)) {
  view.closeButton.onClick = [this] { HideOptionPopup(); };
  view.switches.music.onClick = [this] { OnClickedOptionMusicButton(); };
  view.switches.effects.onClick = [this] { OnClickedOptionSEButton(); };
  // The components behind these handlers are declared after options in MenuManager, so they do not
  // exist yet. The handlers therefore keep only a reference to the manager and reach the component
  // at the click. Calling one of them directly from this constructor would use an object before it
  // is built.
  view.switches.tips.onClick = [&menus] { menus.tips.OnClickedShowTipPopupButton(); };
  view.switches.language.onClick = [&menus] { menus.language.OnClickedOpenLangPopup(); };
  view.switches.push.onClick = [this] { OnClickedOptionPushButton(); };
  view.cloud.login.onClick = [&menus] { menus.signIn.OnClickedLoginButton(); };
  view.cloud.save.onClick = [&menus] { menus.cloudSave.ShowSaveQuestionPopup(); };
  view.cloud.load.onClick = [&menus] { menus.cloudSave.ShowLoadQuestionPopup(); };
  view.footer.share.onClick = [&menus] { menus.links.OnClickedSharedButton(); };
  view.footer.like.onClick = [&menus] { menus.links.OnClickedLikeButton(); };
  view.footer.moreGames.onClick = [&menus] { menus.links.OnClickedMoreGameButton(); };
  view.footer.mail.onClick = [&menus] { menus.links.OnClickedMailButton(); };
  view.footer.objCouponButton.onClick = [&menus] { menus.coupon.OnClickedShowCouponPopupButton(); };

  view.footer.textPlayerNum.SetText(fmt::format("ID : {}", userId));
  view.footer.textVersionNum.SetText(fmt::format("Version : {}", version));
  // A value equal to the key's fallback counts as no choice made yet, and becomes 1, on, which is
  // saved at once. The fallback must therefore differ from 0, or a switch turned off would come on
  // again at the next start.
  if (enablePush == StoreKeys::enablePush.fallback) SetEnablePush(1);
  SetOptionPushButtonMark();
}

void OptionPopup::SetLanguageUI() {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  view.switches.language.label.SetText(profile.Text(TextCode::LanguageSelect));
  view.switches.textAlarmSetting.SetText(profile.Text(TextCode::AlarmSetting));
  view.cloud.save.label.SetText(profile.Text(TextCode::Save));
  view.cloud.load.label.SetText(profile.Text(TextCode::Load));
  view.footer.objCouponButton.label.SetText(profile.Text(TextCode::Coupon));
  // These two texts depend on the state of the game as well as on the language, so the methods
  // that refresh them alone are reused.
  SetLoginText();
  SetLastSaveText();
}

void OptionPopup::SetLoginText() {
  // Without a games manager the player counts as signed out, and the button offers the login. The
  // pointer is tested first, so Authenticated is not called through null.
  const GPGManager* games = GPGManager::GetInstance();
  view.cloud.login.label.SetText(PlayerInfoManager::GetInstance()->Text(
      games && games->Authenticated() ? TextCode::Logout : TextCode::Login));
}

void OptionPopup::SetLastSaveText() {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  const std::string day = menus.scene.store.GetString(StoreKeys::lastSaveDay);
  const std::string time = menus.scene.store.GetString(StoreKeys::lastSaveTime);
  // The time alone decides: while it is empty, a warning takes the place of the day and time, even
  // if a day is stored.
  view.cloud.lastSave.SetText(
      time.empty() ? profile.Text(TextCode::WarningSave)
                   : fmt::format("{}  {} {}", profile.Text(TextCode::SaveTime), day, time));
  view.cloud.warning.SetText(profile.Text(TextCode::WarningDeleteData));
}

void OptionPopup::OnClickedOptionButton() {
  // Closing everything includes this popup, so it comes before ShowOptionPopup. Sign-in and sound
  // are then read again, as they may have changed since the last opening. The line about the last
  // save is not, so code that changes its store keys has to call SetLastSaveText.
  menus.OnClickClosePopupButton();
  SetLoginText();
  SetOptionMusicButtonSprite();
  SetOptionSEButtonSprite();
  ShowOptionPopup();
}

// Opens the popup without refreshing its buttons, unlike OnClickedOptionButton.
void OptionPopup::ShowOptionPopup() {
  menus.language.HideOptionLangPopup();
  view.objOptionPopup.Open();
}

void OptionPopup::HideOptionPopup() {
  // The language popup closes along with the options, also when the manager closes all popups.
  menus.language.HideOptionLangPopup();
  view.objOptionPopup.Close();
}

bool OptionPopup::IsActivedOptionPopup() const { return view.objOptionPopup.IsOpen(); }

void OptionPopup::OnClickedOptionMusicButton() {
  AudioManager::GetInstance()->ChangeMusicVolume();
  // The look is taken from AudioManager after the change and not from a flag kept here, so the two
  // cannot drift apart.
  SetOptionMusicButtonSprite();
}

void OptionPopup::OnClickedOptionSEButton() {
  AudioManager::GetInstance()->ChangeSEVolume();
  SetOptionSEButtonSprite();
}

void OptionPopup::SetOptionMusicButtonSprite() {
  const bool isOn = AudioManager::GetInstance()->IsMusicOn();
  view.switches.music.icon.SetSprite(isOn ? bgmOnSprite : bgmOffSprite);
  view.switches.music.SetHue(isOn ? Hue::Green : Hue::Grey);
}

void OptionPopup::SetOptionSEButtonSprite() {
  const bool isOn = AudioManager::GetInstance()->IsSEOn();
  view.switches.effects.icon.SetSprite(isOn ? SEOnSprite : SEOffSprite);
  view.switches.effects.SetHue(isOn ? Hue::Green : Hue::Grey);
}

void OptionPopup::OnClickedOptionPushButton() {
  // Anything but 1 counts as off, here and for the mark, so 1 becomes 0 and every other value
  // becomes 1.
  SetEnablePush(enablePush == 1 ? 0 : 1);
  SetOptionPushButtonMark();
}

void OptionPopup::SetOptionPushButtonMark() {
  view.switches.objOptionPushMark.SetActive(enablePush == 1);
}

// Changes the member and the store together and saves at once, so the choice does not depend on a
// later save.
void OptionPopup::SetEnablePush(int value) {
  enablePush = value;
  menus.scene.store.SetInt(StoreKeys::enablePush, enablePush);
  menus.scene.store.Save();
}

}  // namespace dw
