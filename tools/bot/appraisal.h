#pragma once

#include "board/board_state.h"
#include "data/stage_info.h"

namespace dw {

class Well;

// What each possible move is worth to the open goals, judged by what a player can see. The unit is
// one ball of a wanted colour.
class Appraisal {
 public:
  // What a stroke or a blast would do.
  struct Outcome {
    PerColor<int> cleared{};
    float hits = 0;  // The worth of all else that it does to pieces.
  };

  // `pieces` are the live pieces in view.
  Appraisal(const Well& well, const BallList& pieces);

  // Of one piece: taken into a stroke that clears `length` balls of `color`; lying next to a stroke
  // that began on `first`; caught in a blast.
  float Linked(const Ball& piece, int length, BallType color) const;
  float Brushed(const Ball& piece, const Ball& first) const;
  float Blasted(const Ball& piece) const;
  // Of making room where this piece lies: under a drop, or around something hard to get at.
  float Room(const Ball& piece) const;

  float Chain(const Outcome& outcome) const;
  float Blast(const Ball& bomb) const;
  // Whether a bomb that would do no good now may do some later.
  bool IsWorthKeepingBombs() const;

 private:
  bool IsOpen(GoalType goal) const;
  float IfOpen(GoalType goal, float worth) const;
  bool MustVanish(BallType color) const;
  float Cover(const Ball& ball) const;
  float Block(const Ball& block) const;
  float Saucer(const Ball& saucer, int damage) const;
  float Boss(BombType size) const;
  float Colors(const PerColor<int>& cleared) const;
  float Points(int score) const;
  float NewBomb(BombType size) const;
  bool IsWantedSize(BombType size) const;
  float LongLink(int length) const;
  void ChooseSavedColors();

  const Well& well;
  const BallList& pieces;
  BallList targets;             // The pieces that a goal wants hit.
  PerColor<int> colorCounts{};  // In view.
  PerColor<float> thrift{};     // What it costs to spend a ball that a long chain will need.
  float wholeWell = 0;          // The worth of a blast that reaches everything.
};

}  // namespace dw
