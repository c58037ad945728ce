/*
 * Opens one stage that holds a saucer, a time bomb and a reaper, and checks the number that rides
 * on each. A Digits looks up the marker among the children of its piece once and then reads the
 * live images through it, so the same object can be asked again after the number has changed.
 */
#include <gmock/gmock.h>

#include "spawning/marker_views.h"
#include "spawning/opened_stage.h"
#include "sprites/markers.h"

namespace dw {
namespace {

// The digits that ride on a piece: the tens, then the ones.
struct Digits {
  // The marker stays null when the piece has no such child. The other methods dereference it, so
  // the test asserts all three first.
  explicit Digits(const Ball& piece) {
    for (const auto& child : piece.Children()) {
      if (const auto* found = dynamic_cast<const NumberMarker*>(child.get())) marker = found;
    }
  }
  // The first child of the marker is skipped: place 0, the tens, is child 1 and place 1, the ones,
  // is child 2.
  const Image& At(int place) const {
    return dynamic_cast<const Image&>(*marker->Children().at(1 + place));
  }
  // Below 10 the tens are hidden and the ones sit in the middle at 0. For 25 the tens show sprite
  // 2, and the ones show sprite 5 at 0.08.
  bool Shows(int number) const {
    const bool hasTens = number >= 10;
    return At(0).IsActive() == hasTens &&
           (!hasTens || At(0).Shows(ResourceManager::countSprites[number / 10])) &&
           At(1).Shows(ResourceManager::countSprites[number % 10]) &&
           At(1).position.x == (hasTens ? 0.08f : 0);
  }
  Color Tint() const { return At(1).color; }

  // Not owned: the marker belongs to the piece and has to stay on it while this is used.
  const NumberMarker* marker = nullptr;
};

TEST(Markers, ShowTwoDigitsInTheColourOfThePiecesState) {
  OpenedStage stage(
      "ufoGoals=1 ufoHps=25 ufoStart=1 timeBombCounts=1 timeBombHps=7 timeBombStart=1 "
      "timeBombGoal=1 reaperCount=1 reaperTypes=110103 reaperLockCounts=3 scoreGoal=9999");
  Markers& markers = stage.well.markers;
  Ball& saucer = *stage.Find([](const Ball& b) { return b.BallType() == BallType::UFO; }).at(0);
  Ball& timeBomb = *stage.board.tBombList.at(0);
  Ball& reaper = *stage.board.reaperList.at(0);
  const Digits saucerDigits(saucer), bombDigits(timeBomb), reaperDigits(reaper);
  ASSERT_TRUE(saucerDigits.marker && bombDigits.marker && reaperDigits.marker);

  EXPECT_TRUE(saucerDigits.Shows(25));
  EXPECT_TRUE(bombDigits.Shows(7));
  EXPECT_TRUE(reaperDigits.Shows(3));
  markers.ChangeUFOHpUI(saucer, 9);
  EXPECT_TRUE(saucerDigits.Shows(9));
  // Three digits do not fit: 120 is expected to read 90, with a 9 for the tens and the true 0 for
  // the ones.
  markers.ChangeUFOHpUI(saucer, 120);
  EXPECT_TRUE(saucerDigits.Shows(90));

  // A free saucer is green, a counting time bomb black, and a lock red.
  EXPECT_GT(saucerDigits.Tint().g, saucerDigits.Tint().r);
  EXPECT_EQ(bombDigits.Tint().r + bombDigits.Tint().g + bombDigits.Tint().b, 0);
  EXPECT_GT(reaperDigits.Tint().r, reaperDigits.Tint().g);
}

}  // namespace
}  // namespace dw
