#include "bot/planner.h"

#include "board/well.h"
#include "bot/appraisal.h"
#include "bot/stroke_search.h"
#include "platform/physics.h"

namespace dw {
namespace {

// The lower edge of the goal bar.
constexpr float topOfView = 3.05f;
// A little under the longest step, for pieces that shift while the stroke is drawn.
constexpr float calmReach = DataMaster::connectDistanceCol - 0.01f;
constexpr float hurriedReach = DataMaster::connectDistanceCol - 0.1f;
constexpr float stillSpeed = 1.5f;

// A bomb is kept for later if it would do less than this, but no more than a few at a time.
constexpr float worthFiring = 3;
constexpr int mostBombsKept = 2;
// A move this bad would put a goal out of reach; a shake is better.
constexpr float ruinous = -10;

// Works out what a stroke would do to the pieces in it and beside it.
class StrokeJudge {
 public:
  StrokeJudge(const Appraisal& appraisal, const BallList& linkable, const BallList& inView)
      : appraisal(appraisal) {
    for (const Ball* piece : linkable) {
      rooms.push_back(appraisal.Room(*piece));
      BallList& beside = brushed.emplace_back();
      for (Ball* other : inView) {
        const bool isHit =
            other->BallType() == BallType::Rock || other->BallType() == BallType::Boss;
        if (isHit && other->Overlaps(piece->Pos(), DataMaster::connectDistance)) {
          beside.push_back(other);
        }
      }
    }
  }

  float operator()(const BallList& stroke, const std::vector<int>& places) {
    const int length = CountClearing(stroke);
    const auto firstColorBall = std::ranges::find_if(stroke, &Ball::IsColorBall);
    const BallType color =
        firstColorBall == stroke.end() ? BallType::End : (*firstColorBall)->BallType();
    Appraisal::Outcome outcome;
    counted.clear();
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      if (stroke[i]->IsBareColorBall()) {
        ++outcome.cleared[Index(stroke[i]->BallType())];
        outcome.hits += rooms[places[i]];
      } else {
        outcome.hits += appraisal.Linked(*stroke[i], length, color);
      }
      outcome.hits += Brush(places[i], *stroke.front());
    }
    return appraisal.Chain(outcome);
  }

 private:
  float Brush(int place, const Ball& first) {
    float worth = 0;
    for (Ball* piece : brushed[place]) {
      if (Contains(counted, *piece)) continue;
      counted.push_back(piece);
      worth += appraisal.Brushed(*piece, first);
    }
    return worth;
  }

  const Appraisal& appraisal;
  std::vector<float> rooms;       // By place.
  std::vector<BallList> brushed;  // By place: the blocks and the boss within its reach.
  BallList counted;
};

struct BombChoice {
  Ball* bomb = nullptr;
  float worth = 0;
  int count = 0;
};

BombChoice BestBomb(const Appraisal& appraisal, const BallList& pieces) {
  BombChoice best;
  for (Ball* piece : pieces) {
    if (piece->BallType() != BallType::Bomb) continue;
    const float worth = appraisal.Blast(*piece);
    if (best.count++ > 0 && worth <= best.worth) continue;
    best.bomb = piece;
    best.worth = worth;
  }
  return best;
}

// Firing costs no turn, so the only reasons to wait are a better use later, and a stroke that makes
// another bomb and that the blast would spoil.
bool ShouldFire(const BombChoice& choice, const StrokeSearch::Best& best,
                const Appraisal& appraisal) {
  if (!choice.bomb || choice.worth < ruinous) return false;
  if (best.stroke.empty()) return true;
  const bool isCrowded = choice.count > mostBombsKept;
  if (choice.worth < worthFiring && appraisal.IsWorthKeepingBombs()) {
    return isCrowded && choice.worth >= 0;
  }
  const bool makesBomb = CountClearing(best.stroke) >= DataMaster::bombSChain;
  return isCrowded || !makesBomb || choice.worth >= best.worth;
}

}  // namespace

BallList PiecesInView(const Well& well) {
  BallList pieces;
  well.board.ForEachPiece([&](Ball& piece) {
    if (!piece.IsDead() && piece.IsActive() && piece.Pos().y < topOfView) pieces.push_back(&piece);
  });
  return pieces;
}

BallList PlanMove(const Well& well, bool isHurried) {
  const BallList inView = PiecesInView(well);
  BallList still = inView;
  std::erase_if(still, [](const Ball* p) { return Length(p->Rigid().Velocity()) > stillSpeed; });

  const Appraisal appraisal(well, inView);
  StrokeSearch::Best best = StrokeSearch(still, isHurried ? hurriedReach : calmReach)
                                .Find(StrokeJudge(appraisal, still, inView));
  if (best.worth < ruinous) best = {};
  const BombChoice choice = BestBomb(appraisal, still);
  return ShouldFire(choice, best, appraisal) ? BallList{choice.bomb} : best.stroke;
}

BallList PlanLessonStroke(const Well& well) {
  BallList pieces = PiecesInView(well);
  if (std::ranges::any_of(pieces, &Ball::IsGlowing)) {
    std::erase_if(pieces, [](const Ball* piece) { return !piece->IsGlowing(); });
  }
  // The saucer or reaper is what the lesson is about, so it matters more than one more ball.
  const auto judge = [](const BallList& stroke, const std::vector<int>&) {
    const bool holdsSpecial = CountLinkable(stroke) < std::ssize(stroke);
    return static_cast<float>(stroke.size()) + (holdsSpecial ? 100.0f : 0.0f);
  };
  return StrokeSearch(pieces, calmReach).Find(judge).stroke;
}

}  // namespace dw
