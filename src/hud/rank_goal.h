#pragma once

#include "data/data_master.h"
#include "platform/image.h"
#include "platform/label.h"

namespace dw {

// What a ranked game shows in place of goals: the result so far beside the record.
class RankGoal : public Node {
 public:
  struct Plate {
    Node& node;
    Image& caption;
    Label& target;
    Label& best;
  };

  explicit RankGoal(Node& parent);

  void SetLanguage(LanguageType language);
  // `End` shows none.
  void SetRankGameGoalUI(RankGameType type);

  void SetTargetRankScore(int value) { score.target.SetNumber(value); }
  void SetTargetRankLink(int value) { link.target.SetNumber(value); }
  void SetTargetRankCombo(int value) { combo.target.SetNumber(value); }
  void SetBestRankScore(int value) { score.best.SetNumber(value); }
  void SetBestRankLink(int value) { link.best.SetNumber(value); }
  void SetBestRankCombo(int value) { combo.best.SetNumber(value); }

  Plate score;
  Plate link;
  Plate combo;

 private:
  Plate AddPlate();
};

}  // namespace dw
