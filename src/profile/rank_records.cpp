/*
 * Keeps the records of the ranked modes in memory and in the store, and grades results against a
 * table of bounds. Load must run before the records mean anything.
 */
#include "profile/rank_records.h"

#include <algorithm>

#include "data/store_keys.h"

namespace dw {
namespace {

// By RankGameType: the lowest result that earns each grade from 0 to 8.
constexpr int gradeBounds[DataMaster::rankGameCount][RankRecords::lowestGrade] = {
    {30000, 21000, 15000, 10000, 8000, 6000, 5000, 4000, 3500},
    {41, 35, 30, 26, 22, 19, 17, 15, 11},
    {15000, 11000, 8000, 6500, 5500, 4500, 3500, 2500, 1500},
    {41, 35, 30, 26, 22, 19, 17, 15, 11},
    {115, 95, 80, 65, 50, 40, 35, 30, 25},
};

bool IsRanked(RankGameType type) {
  return type >= RankGameType::TurnScore && type < RankGameType::End;
}

}  // namespace

void RankRecords::Load() {
  for (size_t i = 0; i < records.size(); ++i) records[i] = store.GetInt(StoreKeys::rankRecords[i]);
}

int RankRecords::RankRecord(RankGameType type) const {
  return IsRanked(type) ? records[Index(type)] : 0;
}

void RankRecords::SetRankScore(RankGameType type, int value) {
  if (IsRanked(type)) {
    records[Index(type)] = value;
    store.SetInt(StoreKeys::rankRecords[Index(type)], value);
  }
  // Runs for an unranked type as well, though nothing of it is recorded.
  store.Save();
}

int RankRecords::GetRankGrade(RankGameType type, int scoreRank) const {
  if (!IsRanked(type)) return lowestGrade;
  if (scoreRank == storedRecord) {
    scoreRank = RankRecord(type);
    // Applies to a stored record only: a result of 0 passed in directly is graded, and gets 9.
    if (scoreRank == 0) return noGrade;
  }
  const auto isMissed = [scoreRank](int bound) { return scoreRank < bound; };
  // The bounds fall from left to right, so the number missed is the grade. In the first row 9000
  // misses four bounds and gets grade 4; 8000 does too, as meeting a bound is enough.
  return static_cast<int>(std::ranges::count_if(gradeBounds[Index(type)], isMissed));
}

}  // namespace dw
