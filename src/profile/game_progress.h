#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/manager.h"

namespace dw {

// The stars of every stage, and the save text that carries them and the profile to the cloud.
class GameProgress : public Manager<GameProgress> {
 public:
  explicit GameProgress(Node& parent) : Manager(parent) {}

  // 0 for a stage that has not been cleared.
  int GetData(int stageNum) const;
  // Holds `star` within 0 to 3.
  void InputData(int stageNum, int star);

  std::string ToStrings() const;
  std::string ToBytes() const { return ToStrings(); }
  // Replaces the stars and writes the text's profile to the store, for `PlayerInfoManager::Init`
  // to read. False, with nothing changed, when any of the text is unreadable.
  [[nodiscard]] bool MergeWithString(std::string_view input);
  [[nodiscard]] bool MergeWith(std::string_view bytes) { return MergeWithString(bytes); }

  // Stage 12, step 1 gives 1201.
  static int GetStageKey(int stageNum, int stepNum) { return stageNum * 100 + stepNum; }

 private:
  std::unordered_map<int, int> stageRecords;  // Stars by stage number - 1.
  std::vector<int> order;                     // Their keys, as first entered.
};

}  // namespace dw
