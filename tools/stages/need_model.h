#pragma once

#include <span>

namespace dw {

// One play of a stage under a limit far beyond the real one.
struct Trial {
  bool isWon = false;
  int needed = 0;  // The smallest limit, in turns or seconds, that would have been enough.
  int score = 0;   // When the last goal was met.
};

// How much limit a stage needs, fitted to a few trials. The need is taken to be log-normal, which
// gets more out of a dozen plays than counting them would.
class NeedModel {
 public:
  explicit NeedModel(std::span<const Trial> trials);

  // The share of plays that this limit lets win.
  float WinRate(float limit) const;
  // The limit, up to `ceiling`, that gives this share of wins; as near as the stage allows.
  float LimitFor(float winRate, float ceiling) const;
  // The standard deviation of the need's logarithm: about its relative spread.
  float Scatter() const { return scatter; }
  // The share of plays that are won at all.
  float Reach() const { return reach; }

 private:
  float reach = 0;
  float logMean = 0;
  float scatter = 0;
};

}  // namespace dw
