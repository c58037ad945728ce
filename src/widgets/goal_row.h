#pragma once

#include <span>
#include <vector>

#include "data/data_master.h"
#include "platform/label.h"
#include "widgets/digits.h"

namespace dw {

struct StageInfo;

// The goals of one mission step side by side, as the popups list them. It is 560 by 170 units and
// belongs on a cream card.
class GoalRow : public Node {
 public:
  struct Entry {
    Node& node;
    Image& icon;
    Label& count;
    Image& clearAllMark;  // Every ball of the colour must go.
  };

  explicit GoalRow(Node& parent);

  void Show(const StageInfo& stage, LanguageType language);
  // Left to right. The score and combo goals have plates of their own, after these.
  std::span<const Entry> Entries() const { return {entries.data(), entryCount}; }

  Node& row;
  Node& icons;
  Node& scorePlate;
  Label& scoreTitle;
  Label& scoreCount;
  Node& comboPlate;
  Digits& comboCount;

 private:
  void AddColorGoals(const StageInfo& stage);
  void AddEntry(const Sprite& icon, int count, bool isClearAll = false);
  void Arrange();

  std::vector<Entry> entries;  // Made when first needed, and used again.
  std::size_t entryCount = 0;
};

}  // namespace dw
