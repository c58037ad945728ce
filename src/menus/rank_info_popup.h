#pragma once

#include "data/data_master.h"
#include "data/text_code.h"
#include "widgets/view_parts.h"

namespace dw {

// What the player reads before a ranked game: the mode, the record and its grade.
class RankInfoPopup {
 public:
  struct View {
    Popup& objInfoRankPopup;
    Image& imageRankModeTitle;
    Image& emblem;
    Image& imageRankModeReadyMark;
    Image& imageRankModeReadyPer;
    Label& textRankModeDesc;
    Label& textRankModeScore;
    FaceButton& startButton;
    Button& closeButton;
  };

  explicit RankInfoPopup(Node& parent);

  // Makes the mode the profile's stage, and opens the popup.
  void OnClickedInfoRankButton(int modeType);
  void OnClickedHideInfoRankButton();
  bool IsActivedInfoRankPopup() const;

  static TextCode Description(int modeType) {
    return static_cast<TextCode>(Index(TextCode::RankModeDesc1) + modeType);
  }

  const View view;
};

}  // namespace dw
