#pragma once

#include "data/data_master.h"
#include "platform/sequence.h"

namespace dw {

class GameMaster;

// A ranked game has no win: it runs until its limit is used up, offers one continue, and measures
// its score, longest chain or best combo against the player's record.
class RankedGame {
 public:
  explicit RankedGame(GameMaster& game) : game(game) {}

  // Draws the mode's target and the record to beat.
  void ResetRankScoreCountUI();
  void FinishRankGame();
  Sequence PlayRankGameResultEffect();

  void OnClickedShowMyRankButton();

 private:
  void RefreshTargetRankScoreUI();
  void RefreshTargetRankLinkUI();
  void RefreshTargetRankComboUI();
  Sequence PlayFinishRankGame();
  int Value() const;
  int Record() const;
  // The record, on the plate of the mode being played; every other plate shows nothing.
  int RecordIf(RankMeasure measure) const;

  GameMaster& game;
};

}  // namespace dw
