#include "spawning/sectors.h"

#include <string>

namespace dw {
namespace {

constexpr int firstBallNum = 2;
constexpr int ballsPerRow = 7;
constexpr int sectorsPerRow = 3;

// Whether one of the allowed sectors passes both tests, each given a band from 0 to 2: from the
// left, and from the bottom.
template <class Across, class Up>
bool AnySector(Sectors::Flags allowed, Across isInColumn, Up isInRow) {
  for (int k = 0; k < Sectors::count; ++k) {
    if (allowed[k] && isInColumn(k % sectorsPerRow) && isInRow(2 - k / sectorsPerRow)) return true;
  }
  return false;
}

}  // namespace

void Sectors::Read(const StageInfo& stage) {
  for (std::size_t kind = 0; kind < convertibleSectors.size(); ++kind) {
    const int mask = stage.blockSectors[kind];
    const std::string digits = std::to_string(mask);
    if (digits.size() < count) continue;
    for (int k = 0; k < count; ++k) {
      convertibleSectors[kind][k] = mask == StageInfo::everySector || digits[k] == '1';
    }
  }
}

bool Sectors::IsInConvertibleSector(int ballNum, Flags sector) {
  if (ballNum < firstBallNum) return false;
  // A band is three balls wide and shares its last with the next band.
  const auto holds = [](int place) {
    return [place](int band) { return place >= 2 * band && place <= 2 * band + 2; };
  };
  const int index = ballNum - firstBallNum;
  return AnySector(sector, holds(index % ballsPerRow), holds(index / ballsPerRow));
}

bool Sectors::IsInConvertibleSector(Vec2 position, Flags sector) {
  const auto [x, y] = position;
  const bool columns[] = {x <= -1.2f, x >= -1.2f && x <= 1.2f, x >= 1.2f};
  const bool rows[] = {y <= -2.0f, y >= -2.5f && y <= -0.5f, y >= -1.0f};
  return AnySector(
      sector, [&](int band) { return columns[band]; }, [&](int band) { return rows[band]; });
}

}  // namespace dw
