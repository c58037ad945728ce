/*
 * Searches for the best stroke by walking from piece to piece, depth first and with a limited
 * number of steps. The constructor links the pieces that lie close enough and might match; Find
 * starts once from each linked piece, and Visit extends the stroke, has it judged at every
 * sufficient length, and takes its changes back on return.
 */
#include "bot/stroke_search.h"

#include "board/ball.h"
#include "board/match_finder.h"
#include "board/stroke.h"

namespace dw {
namespace {

// Steps tried from each first piece.
constexpr int patiencePerStart = 36;

// Looks at two pieces alone; whether a step fits the whole stroke so far is left to
// Stroke::MayFollow.
bool MightLink(const Ball& a, const Ball& b) {
  const auto isWild = [](const Ball& ball) { return ball.BallType() == BallType::Link; };
  const auto isLinkable = [&](const Ball& ball) {
    return isWild(ball) || MatchColor(ball) != BallType::End;
  };
  return isLinkable(a) && isLinkable(b) &&
         (isWild(a) || isWild(b) || MatchColor(a) == MatchColor(b));
}

}  // namespace

StrokeSearch::StrokeSearch(const BallList& pieces, float reach)
    : pieces(pieces), neighbours(pieces.size()), isTaken(pieces.size()) {
  for (int a = 0; a < std::ssize(pieces); ++a) {
    for (int b = 0; b < a; ++b) {
      if (LengthSquared(pieces[a]->Pos() - pieces[b]->Pos()) > reach * reach) continue;
      if (!MightLink(*pieces[a], *pieces[b])) continue;
      neighbours[a].push_back(b);
      neighbours[b].push_back(a);
    }
  }
}

StrokeSearch::Best StrokeSearch::Find(const Judge& judge) {
  best = {};
  for (int place = 0; place < std::ssize(pieces); ++place) {
    patience = patiencePerStart;
    if (!neighbours[place].empty()) Visit(place, judge);
  }
  return best;
}

void StrokeSearch::Visit(int place, const Judge& judge) {
  isTaken[place] = true;
  places.push_back(place);
  stroke.push_back(pieces[place]);
  if (CountLinkable(stroke) >= DataMaster::matchSuccessCount) {
    const float worth = judge(stroke, places);
    // The first stroke is taken even if its worth is negative, which the initial 0 would otherwise
    // shut out. Among equals the earliest stays.
    if (best.stroke.empty() || worth > best.worth) best = {stroke, worth};
  }
  for (const int next : WaysOn(place)) {
    // All depths share this count, so once it runs out every caller up the stroke stops too.
    if (--patience < 0) break;
    Visit(next, judge);
  }
  stroke.pop_back();
  places.pop_back();
  isTaken[place] = false;
}

// The pieces that would be cut off soonest come first, which is how long paths are found.
std::vector<int> StrokeSearch::WaysOn(int place) const {
  std::vector<int> ways;
  for (const int next : neighbours[place]) {
    if (!isTaken[next] && Stroke::MayFollow(stroke, *pieces[next])) ways.push_back(next);
  }
  const auto rank = [this](int way) {
    const auto exits =
        std::ranges::count_if(neighbours[way], [this](int n) { return !isTaken[n]; });
    const bool isDeadEnd = exits == 0;
    // Ways with 2, 0 and 1 exits are tried as 1, 2, 0: a dead end comes last, as it stops the
    // stroke. The place breaks ties, so the order is repeatable.
    return std::tuple(isDeadEnd, exits, way);
  };
  std::ranges::sort(ways, {}, rank);
  return ways;
}

}  // namespace dw
