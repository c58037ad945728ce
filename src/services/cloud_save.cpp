/*
 * Lets the player save progress to the cloud or load it back, with one popup serving for both
 * questions and both results. A question leads to a request to the saved games, which raises the
 * wait frame through a callback; the answer arrives in OnSavedData or OnLoadedData, which lower it
 * again. Loaded data is merged into the present progress, and then the map and profile are set up
 * anew.
 */
#include "services/cloud_save.h"

#include <functional>

#include "data/store_keys.h"
#include "menus/menu_manager.h"
#include "profile/game_progress.h"
#include "profile/player_info_manager.h"
#include "services/gpg_manager.h"
#include "sprites/prompts.h"
#include "widgets/popup.h"

namespace dw {
namespace {

using FollowUp = GPGManager::FollowUp;

// Save and load buttons lie on the same spot, so they must not be active together; Show sees to
// that. The OK button sits in the middle, where it stands alone under a result. This runs while
// the CloudSave is still being constructed, so the pointer is merely stored for later clicks.
CloudSave::View Layout(Node& parent, CloudSave* cloud) {
  constexpr float y = -218;
  constexpr Vec2 size{246, 104};
  auto& popup = parent.Add<Popup>(
      PopupLook{.size = {600, 640}, .layer = CanvasLayer::menuPopup + 60, .ribbon = Hue::Blue});
  Node& body = popup.body;
  const Action close = [cloud] { cloud->OnClickedCloseSavePopup(); };
  return {
      .objSavePopup = popup,
      .imageMultiLangOptionLoad = body.AddAt<Image>({0, 148}),
      .message =
          AddLabel(AddCard(body, {0, -58}, {512, 160}), {0, 3}, {470, 132}, Styles::cardText),
      .saveButton = AddButton(body, {133, y}, size, Hue::Green,
                              [cloud] { cloud->OnClickedCloudSaveGameButton(); }),
      .loadButton = AddButton(body, {133, y}, size, Hue::Green,
                              [cloud] { cloud->OnClickedCloudLoadGameButton(); }),
      .cancelButton = AddButton(body, {-133, y}, size, Hue::Violet, close),
      .okButton = AddButton(body, {0, y}, {320, size.y}, Hue::Green, close),
  };
}

void SetWaitFrame(bool isOn) { MenuManager::GetInstance()->frames.SetWaitFrameBlack(isOn); }

void OnTransperWait() { SetWaitFrame(true); }

void ShowError() { PlayerInfoManager::GetInstance()->error.ShowErrorPopup(); }

}  // namespace

CloudSave::CloudSave(Node& parent) : view(Layout(parent, this)) {}

void CloudSave::ShowSaveQuestionPopup() {
  // True means that signing in comes first, so the question isn't opened now. The follow-up tells
  // the manager which question was meant.
  if (GPGManager::GetInstance()->SignInFirst(FollowUp::SaveQuestion)) return;
  Show(TextCode::Save, ResourceManager::loadQuestionEN, TextCode::SaveData, view.saveButton);
}

void CloudSave::ShowLoadQuestionPopup() {
  if (GPGManager::GetInstance()->SignInFirst(FollowUp::LoadQuestion)) return;
  Show(TextCode::Load, ResourceManager::loadQuestionEN, TextCode::LoadData, view.loadButton);
}

void CloudSave::OnClickedSaveGameButton() {
  GPGManager::GetInstance()->SignInFirst(FollowUp::SaveQuestion);
  OnClickedCloseSavePopup();
}

void CloudSave::OnClickedLoadGameButton() {
  GPGManager::GetInstance()->SignInFirst(FollowUp::LoadQuestion);
  OnClickedCloseSavePopup();
}

void CloudSave::OnClickedCloudSaveGameButton() {
  // The progress is turned into bytes at the moment of the click. The popup stays open and is
  // refilled by ShowSaveFinishPopup.
  GPGManager::GetInstance()->savedGames.BackgroundSaveState(
      GameProgress::GetInstance()->ToBytes(), std::bind_front(&CloudSave::OnSavedData, this),
      OnTransperWait);
}

void CloudSave::OnClickedCloudLoadGameButton() {
  GPGManager::GetInstance()->savedGames.BackgroundLoadState(
      std::bind_front(&CloudSave::OnLoadedData, this), OnTransperWait);
  // Unlike saving, loading closes the question at once; the result opens the popup again.
  OnClickedCloseSavePopup();
}

void CloudSave::OnClickedCloseSavePopup() { view.objSavePopup.Close(); }

bool CloudSave::IsActivedSavePopup() const { return view.objSavePopup.IsOpen(); }

// Fills the popup for one use. The action is recognised by its address, so it must be one of the
// view's own buttons, not a copy.
void CloudSave::Show(TextCode title, const Sprite& picture, TextCode message,
                     const Button& action) {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  view.objSavePopup.Open();
  view.objSavePopup.title.SetText(profile.Text(title));
  view.imageMultiLangOptionLoad.SetSprite(picture);
  view.message.SetText(profile.Text(message));
  for (FaceButton* button : {&view.saveButton, &view.loadButton, &view.okButton}) {
    button->SetActive(button == &action);
    button->label.SetText(profile.Text(TextCode::OK));
  }
  // A question offers its action beside a way out, while a result needs just OK.
  view.cancelButton.SetActive(&action != &view.okButton);
  view.cancelButton.label.SetText(profile.Text(TextCode::Close));
}

void CloudSave::ShowSaveFinishPopup() {
  Show(TextCode::Save, ResourceManager::saveSuccessEN, TextCode::SaveSuccess, view.okButton);
}

void CloudSave::ShowLoadFinishPopup() {
  Show(TextCode::Load, ResourceManager::loadSuccessEN, TextCode::LoadSuccess, view.okButton);
}

void CloudSave::OnSavedData(const std::string& day, const std::string& time, bool isSuccess,
                            bool isAutoSave) {
  // Lowered before anything else, so that neither a failure nor an early return leaves the wait
  // frame up.
  SetWaitFrame(false);
  // An automatic save reports neither success nor failure, but a successful one still records its
  // day and time below.
  if (!isAutoSave) isSuccess ? ShowSaveFinishPopup() : ShowError();
  if (!isSuccess) return;
  Store& store = view.objSavePopup.scene.store;
  store.SetString(StoreKeys::lastSaveDay, day);
  store.SetString(StoreKeys::lastSaveTime, time);
  // SetLastSaveText is handed no values, so the new ones are stored before it is called.
  store.Save();
  MenuManager::GetInstance()->options.SetLastSaveText();
}

// A saved game that was never written holds no data, and changes nothing.
void CloudSave::OnLoadedData(const std::string& data, bool isSuccess) {
  SetWaitFrame(false);
  if (!isSuccess) return ShowError();
  if (!data.empty()) {
    // Data that can't be merged ends here, before anything is committed or the map and profile are
    // rebuilt.
    if (!GameProgress::GetInstance()->MergeWith(data)) return ShowError();
    MenuManager& menu = *MenuManager::GetInstance();
    menu.CommitLocalData();
    menu.map.InitStageSlots();
    PlayerInfoManager::GetInstance()->Init();
  }
  // Also reached with empty data, so the player still gets an answer.
  ShowLoadFinishPopup();
}

}  // namespace dw
