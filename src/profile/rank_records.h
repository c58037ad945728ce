#pragma once

#include <array>

#include "data/data_master.h"

namespace dw {

class Store;

// The best result of each ranked mode, and the grades that results earn: 0 is the best.
class RankRecords {
 public:
  static constexpr int noGrade = -1;
  static constexpr int lowestGrade = 9;
  // In place of a result: the mode's record.
  static constexpr int storedRecord = -1;

  explicit RankRecords(Store& store) : store(store) {}

  void Load();

  // 0 until the mode has been played.
  int RankRecord(RankGameType type) const;
  // Replaces the record, even by a worse one.
  void SetRankScore(RankGameType type, int value);
  // The record of a mode never played has `noGrade`.
  int GetRankGrade(RankGameType type, int scoreRank = storedRecord) const;

 private:
  Store& store;
  std::array<int, DataMaster::rankGameCount> records{};
};

}  // namespace dw
