#pragma once

#include <string>

#include "data/text_code.h"
#include "widgets/view_parts.h"

namespace dw {

struct Sprite;

// Copies the progress to the games service and back, when the player asks and has confirmed.
class CloudSave {
 public:
  struct View {
    Popup& objSavePopup;
    Image& imageMultiLangOptionLoad;
    Label& message;
    FaceButton& saveButton;
    FaceButton& loadButton;
    FaceButton& cancelButton;
    FaceButton& okButton;
  };

  // The popup is added to `parent`.
  explicit CloudSave(Node& parent);

  // The save and load buttons of the options. Signed out, they sign in first.
  void ShowSaveQuestionPopup();
  void ShowLoadQuestionPopup();
  void OnClickedSaveGameButton();
  void OnClickedLoadGameButton();

  // The confirmations.
  void OnClickedCloudSaveGameButton();
  void OnClickedCloudLoadGameButton();

  void OnClickedCloseSavePopup();
  bool IsActivedSavePopup() const;

  const View view;

 private:
  void Show(TextCode title, const Sprite& picture, TextCode message, const Button& action);
  void ShowSaveFinishPopup();
  void ShowLoadFinishPopup();
  void OnSavedData(const std::string& day, const std::string& time, bool isSuccess,
                   bool isAutoSave);
  void OnLoadedData(const std::string& data, bool isSuccess);
};

}  // namespace dw
