#pragma once

#include <array>

#include "data/data_master.h"
#include "widgets/buttons.h"
#include "widgets/panels.h"

namespace dw {

// The three boosters on offer before a stage or a retry, 500 by 190 units. Each is switched on for
// gold, which the stage takes when it starts, or for a video when the gold is short.
class ReadyItemRow : public Node {
 public:
  struct Offer {
    PushButton& button;
    Image& image;
    Counter& price;
    Node& videoMark;  // Shown while the offer is paid for by a video.
  };

  explicit ReadyItemRow(Node& parent);

  // Switches all off, for the profile's stage. On the stages that allow none, the row hides.
  void ResetReadyItems();
  void OnClickedBuyReadyItemButton(int index);
  void SetReadyItemButton(int index, bool isOn);
  void OnRewardedAdRewardReadyItem(int index);

  std::array<Offer, DataMaster::readyItemCount> offers;

 private:
  Offer AddOffer(int index);
  void Switch(int index, bool isOn);
  int CommittedGold() const;

  std::array<bool, DataMaster::readyItemCount> isChosen{};
  bool isTimeLimited = false;
};

}  // namespace dw
