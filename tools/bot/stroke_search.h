#pragma once

#include <functional>
#include <vector>

#include "board/board_state.h"

namespace dw {

// Goes through the strokes that can be drawn over some pieces, the way a person does: from each
// piece it follows the most promising ways for a while, rather than trying them all.
class StrokeSearch {
 public:
  // Gets the stroke, as pieces and as their places in the searched list.
  using Judge = std::function<float(const BallList& stroke, const std::vector<int>& places)>;

  struct Best {
    BallList stroke;  // Empty when there is none.
    float worth = 0;
  };

  // `reach` is the longest step that it risks.
  StrokeSearch(const BallList& pieces, float reach);

  // Only strokes that are long enough to clear are judged.
  Best Find(const Judge& judge);

 private:
  void Visit(int place, const Judge& judge);
  std::vector<int> WaysOn(int place) const;

  const BallList& pieces;
  std::vector<std::vector<int>> neighbours;
  std::vector<char> isTaken;
  BallList stroke;
  std::vector<int> places;
  int patience = 0;
  Best best;
};

}  // namespace dw
