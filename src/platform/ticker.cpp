/*
 * A ticker at work knows its slot in the list, so it can leave by emptying that slot. Nothing
 * shifts while `Run` is looping; the gaps are closed afterwards.
 */
#include "platform/ticker.h"

namespace dw {

Ticker::~Ticker() {
  if (slot) list.tickers[*slot] = nullptr;
}

void Ticker::SetEnabled(bool isOn) {
  isEnabled = isOn;
  Ticker::OnShownChanged();
}

void Ticker::OnShownChanged() {
  const bool isAtWork = isEnabled && node.IsShown();
  if (isAtWork && !slot) {
    slot = list.tickers.size();
    list.tickers.push_back(this);
  } else if (!isAtWork && slot) {
    list.tickers[*slot] = nullptr;
    slot.reset();
  }
}

void TickList::Run(float seconds) {
  // Those that join meanwhile have their first turn in the next run.
  const std::size_t count = tickers.size();
  for (std::size_t index = 0; index < count; ++index) {
    // An earlier ticker may have made this one leave.
    if (tickers[index]) tickers[index]->Tick(seconds);
  }
  if (std::erase(tickers, nullptr) == 0) return;
  // Closing gaps shifts the rest: if slot 1 of three empties, slot 2 becomes 1.
  for (std::size_t index = 0; index < tickers.size(); ++index) tickers[index]->slot = index;
}

}  // namespace dw
