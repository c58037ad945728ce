#pragma once

#include <cstddef>
#include <vector>

#include "platform/node.h"

namespace dw {

class TickList;

// An attachment that is advanced at one point of the frame, while it is enabled and its node shown.
class Ticker : public Attachment {
 public:
  ~Ticker() override;

  void SetEnabled(bool isOn);
  bool IsEnabled() const { return isEnabled; }

 protected:
  Ticker(Node& node, TickList& list) : Attachment(node), list(list) {}

 private:
  friend class TickList;

  virtual void Tick(float seconds) = 0;
  void OnShownChanged() override;

  TickList& list;
  std::optional<std::size_t> slot;
  bool isEnabled = false;
};

// The tickers that are at work. They may join and leave while the list is being run.
class TickList {
 public:
  void Run(float seconds);

 private:
  friend class Ticker;

  std::vector<Ticker*> tickers;  // Those that have left are empty until the end of the next run.
};

}  // namespace dw
