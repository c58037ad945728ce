#pragma once

#include <functional>
#include <initializer_list>

namespace dw {

class Ball;
struct BoardState;

// The one rule by which the opening spreads a kind of piece over the balls in the well. It first
// tries to keep the pieces apart, then takes any ball in the kind's sectors, then any ball at all.
// What is still unplaced after that is dropped.
class PlacementSweep {
 public:
  enum class Phase { Spaced, Unspaced, Anywhere };

  struct Kind {
    int count;  // Pieces still to place.
    // Counted balls since the last piece. Some kinds carry on where another left off.
    int& distance;
    // Whether the ball counts toward the spacing, and may be chosen.
    std::function<bool(const Ball&, Phase)> counts;
    // Makes a piece of the chosen ball, or beside it. False when the ball turns out not to suit.
    std::function<bool(Ball&, Phase)> convert;
    int spacedSweeps = 33;
  };

  // One past the largest first gap.
  static constexpr int shortGap = 18;
  static constexpr int longGap = 22;

  // Draws the first gap and the spacing, whether or not anything is then placed.
  PlacementSweep(BoardState& board, int gapEnd);

  // Only a live colour ball without a cover can become something else.
  static bool IsEligible(const Ball& ball);

  // All three phases.
  void Place(Kind kind);

  // The first phase alone. Kinds that share it try each ball in turn, and a sweep begins only
  // while all of them have pieces left.
  void PlaceSpaced(std::initializer_list<Kind*> kinds);
  // The other two phases, the first of them from list position `start`.
  void PlaceRest(Kind& kind, int start = 0);

  int FirstGap() const { return firstGap; }

 private:
  void Sweep(std::initializer_list<Kind*> kinds, Phase phase, int start);
  bool Visit(Kind& kind, Ball& ball, Phase phase) const;

  BoardState& board;
  int firstGap;  // in list positions
  int spacing;   // in counted balls
};

}  // namespace dw
