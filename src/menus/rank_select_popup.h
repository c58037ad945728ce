#pragma once

#include <array>

#include "data/data_master.h"
#include "widgets/view_parts.h"

namespace dw {

class MenuManager;

// The five ranked modes, each with the grade of the player's record.
class RankSelectPopup {
 public:
  struct Card {
    Button& button;
    Image& name;
    Label& description;
    Image& mark;
    Image& gradeName;
  };

  struct View {
    Popup& objRankSelectPopup;
    Image& imageRankSelectTitleText;
    Button& closeButton;
    std::array<Card, DataMaster::rankGameCount> cards;  // By RankGameType.
  };

  explicit RankSelectPopup(MenuManager& menus);

  void OnClickedRankGameSelectButton();
  void OnClickedHideRankGameSelectButton();
  bool IsActivedRankSelectPopup() const;
  void SetLanguageUI();

  const View view;

 private:
  MenuManager& menus;
};

}  // namespace dw
