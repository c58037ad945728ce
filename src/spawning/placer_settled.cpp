/*
 * Finishes the opening on top of what the earlier waves left. Reapers are new pieces put at the
 * spot their type number gives, webs and boxes change balls that the sweep picks, and bombs depend
 * on the items in the player's profile. The colour boxes, covered saucers and covered jails go on
 * from the distances of their plain kinds, so this wave has to run after the other two.
 */
#include <algorithm>

#include "board/well.h"
#include "spawning/fixed_boards.h"
#include "spawning/placer.h"
#include "spawning/reaper_code.h"

namespace dw {
namespace {

constexpr int reaperLookCount = 3;
constexpr int lessonWebBall = 4;

// The pre-stage items that are bombs, by their index.
constexpr std::pair<int, BombType> readyBombs[] = {{1, BombType::BombM}, {2, BombType::BombL}};

}  // namespace

void Placer::PlaceSettled() {
  PlaceReapers();
  PlaceWebs();
  PlaceReadyBombs();
  PlaceColorBoxes();
  PlaceUFOCovers();
  PlaceJailCovers();
}

void Placer::PlaceReapers() {
  // One reader serves all the reapers, so a type number too short to give locks repeats those of
  // the reaper before.
  ReaperCode code;
  for (int i = 0; i < std::min<int>(stage.reaperCount, stage.reaperTypes.size()); ++i) {
    // 101003 marks the first and third colours; its last digit 3 gives place 2, which is x = 0 in
    // the upper row at y = -0.5.
    code.Read(stage.reaperTypes[i]);
    const int look = board.rand.Next(reaperLookCount);
    Ball* reaper = well.specials.CreateReaperBall(code.isMarked, stage.reaperLockCounts[i], look);
    if (!reaper) return;
    reaper->MoveTo(code.position);
    // The reaper goes into no other list here, as CreateReaperBall leaves the listing to its
    // caller.
    board.reaperList.push_back(reaper);
  }
}

void Placer::PlaceWebs() {
  PlacementSweep sweep(board, PlacementSweep::longGap);
  std::array<int, 2> left = stage.webCounts;
  const auto convert = [&](Ball& ball, Phase) {
    ball.AddWeb(TakeFirst(left) + 1);
    board.webList.push_back(&ball);
    return true;
  };
  // The lesson's web goes through the same conversion, so it is counted off before Sum(left) sets
  // the size of the sweep. With left[0] above 0 it is sure to be a web of 1.
  if (board.stageNum == FixedBoard::webStage && left[0] > 0) {
    if (Ball* ball = FindBall(lessonWebBall)) convert(*ball, Phase::Anywhere);
  }
  int distance = 0;
  sweep.Place({Sum(left), distance, InSector(SectorKind::Web), convert});
}

void Placer::PlaceReadyBombs() {
  for (const auto& [item, size] : readyBombs) {
    if (!well.profile.TakeReadyItem(item)) continue;
    // Null means an empty board, as PickBombSite otherwise settles for some ball.
    if (Ball* site = well.specials.PickBombSite()) well.bombs.CreateBomb(*site, size, true);
  }
}

void Placer::PlaceColorBoxes() {
  const auto place = [&](PerColor<LevelCounts> counts, SectorKind sector, auto setUp) {
    for (int color = 0; color < DataMaster::colorCount; ++color) {
      // Each colour gets a sweep of its own, but boxDist runs on from one colour to the next.
      PlaceLevels(PlacementSweep::shortGap, counts[color], InSector(sector),
                  [&](Ball& ball, int hp) { setUp(ball, hp, static_cast<BallType>(color)); });
    }
  };
  place(stage.colorBox, SectorKind::ColorBox,
        [](Ball& ball, int hp, BallType color) { ball.InitColorBoxBall(hp, color); });
  place(stage.colorBat, SectorKind::ColorBat,
        [](Ball& ball, int hp, BallType color) { ball.InitColorBatBoxBall(hp, Bat, color); });
  place(stage.colorGhost, SectorKind::ColorGhost,
        [](Ball& ball, int hp, BallType color) { ball.InitColorBatBoxBall(hp, Ghost, color); });
}

void Placer::PlaceUFOCovers() {
  SpecialPieces& specials = well.specials;
  const auto convert = [&](Ball& ball, Phase) {
    if (specials.ufoCoverEntry.empty()) return false;
    Ball* cover = specials.CreateUFOCoverBall(TakeFront(specials.ufoCoverEntry));
    if (cover) cover->MoveTo(ball.Pos());
    return cover != nullptr;
  };
  const int count = StartCount(stage.ufoCoverStart, stage.GetUFOCoverGoalCount());
  PlacementSweep(board, PlacementSweep::longGap)
      .Place({count, ufoDist, InSector(SectorKind::UFOCover), convert});
}

void Placer::PlaceJailCovers() {
  GroupCounts left = stage.jailCover;
  const auto convert = [&](Ball& ball, Phase) {
    MakeJail(ball, TakeFirst(left), stage.jailCoverHps);
    ball.AddJailCover();
    return true;
  };
  PlacementSweep(board, PlacementSweep::longGap)
      .Place({Sum(left), jailBallDist, InSector(SectorKind::JailCover), convert});
}

}  // namespace dw
