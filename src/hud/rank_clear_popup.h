#pragma once

#include "data/data_master.h"
#include "hud/stage_popup.h"

namespace dw {

// The result of a ranked game: its grade, its value and the record.
class RankClearPopup : public StagePopup {
 public:
  explicit RankClearPopup(Node& parent);

  // `scoreMax` is the record as it stood before this game.
  void ShowRankStageClearUI(RankGameType type, bool isNewRecord, int score, int scoreMax);
  void SetActiveRankGameClearFrame(bool isOn) { SetActive(isOn); }
  void HideRankStageClearUI();
  void ShowRankRecordEffect() { objRankRecordEffect.SetActive(true); }
  // The "new record" mark blinks until the next result.
  void StartTweenAlphaRankNewMark() { tweenAlphaNewRecordAfter.Restart(); }

  Image& imageRankModeClearTitle;
  Node& objRankModeClearEffect;
  Image& imageRankModeClearMark;
  Image& imageRankModeClearPer;
  Node& objRankRecordEffect;
  Image& card;
  Label& textRankModeClearScore;
  Label& textRankModeClearBestScore;
  Image& objRankModeClearNew;
  FaceButton& rankingButton;
  FaceButton& retryButton;
  FaceButton& closeButton;

 private:
  void ShowNewRecord(bool isNewRecord);
  void ShowGrade(int grade);

  Tween& tweenAlphaNewRecordAfter;
  Tween& tweenScaleNewRecord;
  Tween& tweenScaleNewRecordGrade;
};

}  // namespace dw
