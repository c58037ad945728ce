#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "stages/workshop.h"

namespace dw {

struct Tally {
  int plays = 0;
  int wins = 0;
  int stuck = 0;

  float WinRate() const { return static_cast<float>(wins) / static_cast<float>(plays); }
};

// How the bot fared on each normal stage that it played.
using Pace = std::map<int, Tally>;

// Adds the lines that `play` prints.
void AddPlays(Pace& pace, std::string_view jsonLines);

// The mean share of wins of the stages `first` to `last`, each stage counting once. Negative when
// none of them was played.
float MeasuredWinRate(const Pace& pace, int first, int last);

// The mean of each hundred stages, and every stage whose share of wins is out of its bounds.
std::string DescribePace(const Pace& pace, const Workshop& workshop);

// The same as an SVG chart.
std::string PlotPace(const Pace& pace);

}  // namespace dw
