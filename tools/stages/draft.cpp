#include "stages/draft.h"

#include <algorithm>
#include <cmath>

namespace dw {
namespace {

// Masks, by rows from the top: 1 is in, 2 is out.
constexpr int highShapes[] = {
    111'222'222,  // lid
    222'111'222,  // belt
    111'111'222,  // upper half
    212'212'222,  // spire
    121'212'222,  // vee
    222'212'222,  // heart
};
constexpr int lowShapes[] = {
    222'222'111,  // floor
    121'121'121,  // pillars
    212'212'212,  // trunk
    122'122'122,  // left bank
    221'221'221,  // right bank
    122'212'221,  // stairs down
    221'212'122,  // stairs up
    222'212'111,  // mound
    222'121'111,  // bowl
    121'222'121,  // corners
    212'111'212,  // cross
    StageInfo::everySector,
};

// How much more a move clears with this many colours than with five.
constexpr float flowByColorCount[] = {0, 4, 4, 3, 1.55f, 1};

}  // namespace

int Draft::Scaled(float amount, int low, int high) const {
  return std::clamp(static_cast<int>(std::lround(amount * size)), std::min(low, high), high);
}

float Draft::Flow() const { return flowByColorCount[ColorCount()]; }

int Draft::ColorCount() const {
  return DataMaster::colorCount - static_cast<int>(std::ranges::count(info.starPers, 0));
}

std::vector<int> Draft::Colors(int count) {
  std::vector<int> colors;
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    if (info.starPers[color] == 0) continue;
    colors.insert(colors.begin() + Between(0, static_cast<int>(colors.size())), color);
  }
  colors.resize(std::min<std::size_t>(count, colors.size()));
  return colors;
}

void Draft::Deal(std::span<int> counts, const std::vector<int>& colors, int total) {
  for (int i = 0; i < total; ++i) ++counts[colors[i % colors.size()]];
}

LevelCounts Draft::Levels(int total, float strength) {
  LevelCounts levels{};
  for (int i = 0; i < total; ++i) {
    // Evenly spread around the mean, so that most boards show two strengths.
    const float offset = (static_cast<float>(i) + 0.5f) / static_cast<float>(total);
    ++levels[std::clamp(static_cast<int>(strength + offset), 0, 2)];
  }
  return levels;
}

void Draft::Shape(SectorKind kind) {
  if (Chance(30)) return HighShape(kind);
  info.blockSectors[Index(kind)] = lowShapes[rand.Next(std::ssize(lowShapes))];
}

void Draft::HighShape(SectorKind kind) {
  info.blockSectors[Index(kind)] = highShapes[rand.Next(std::ssize(highShapes))];
}

std::vector<int> Draft::TakeCells(std::vector<std::vector<int>> patterns) {
  const auto isTaken = [&](int cell) { return std::ranges::count(freeCells, cell) == 0; };
  std::erase_if(patterns, [&](const auto& cells) { return std::ranges::any_of(cells, isTaken); });
  if (patterns.empty()) return {};
  const std::vector<int> cells = patterns[rand.Next(static_cast<int>(patterns.size()))];
  for (int cell : cells) std::erase(freeCells, cell);
  return cells;
}

}  // namespace dw
