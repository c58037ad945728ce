#pragma once

#include "data/data_master.h"
#include "hud/stage_popup.h"

namespace dw {

// Offers more turns or seconds, for gold or for a video. Its card shows how close the player came:
// the goals still to go, or in a ranked game the result so far against the record.
class ContinuePopup : public StagePopup {
 public:
  explicit ContinuePopup(Node& parent);

  // `rankType` is `End` on a normal stage, where the two scores mean nothing.
  void ShowGameContinueUI(LimitType type, RankGameType rankType, int rankBestScore,
                          int rankGameScore);
  // Leaves the full dim as it is.
  void HideGameContinueUI();
  bool IsRanked() const { return rankView.IsActive(); }

  Image& imageTitle;
  Image& imageLimit;
  Image& imageContinueAdText;
  Image& card;
  // Borrows the goal bar, whose own place the dim and the gold counter cover.
  Node& goalView;
  Node& rankView;
  Label& textRankModeContinueDesc;
  Label& textRankModeContinueScore;
  Label& textRankModeContinueBestScore;
  FaceButton& goldButton;
  Counter& price;
  FaceButton& videoButton;
  Image& imageVideoText;
  FaceButton& giveUpButton;

 private:
  void ShowOffer(LimitType type, LanguageType language);
};

}  // namespace dw
