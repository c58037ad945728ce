/*
 * Runs coroutine sequences on a small node tree and reads what they did from one shared log. A
 * sequence writes a letter whenever it gets to run, so the order of the letters is the order of
 * execution. The sequences belong to owner, and the tests end them by stopping them or by hiding
 * or destroying the parent node.
 */
#include <string>

#include "platform/bare_engine.h"

namespace dw {
namespace {

class SequenceTest : public testing::Test, public BareEngine {
 protected:
  Sequence Write(std::string letters, Wait between) {
    for (const char letter : letters) {
      log += letter;
      co_await between;
    }
  }

  Sequence WriteInSteps() {
    co_await Write("ab", NextFrame());
    // An empty text never waits, so this step costs no frame: a is written at the start, b in
    // frame 1 and c in frame 2.
    co_await Write("", NextFrame());
    co_await Write("cd", NextFrame());
  }

  Sequence StopOwnerThenStartAnother() {
    co_await NextFrame();
    const std::string keptOnTheFrame(100, 's');
    owner.StopSequences();
    owner.Start(Write("new", NextFrame()));
    // Reading the string here shows that a sequence's frame stays alive after the sequence has
    // stopped itself.
    log += keptOnTheFrame.back();
    co_await NextFrame();
    log += "resumed";
  }

  Node& parent = scene.canvas.Add();
  Node& owner = parent.Add();
  std::string log;
};

TEST_F(SequenceTest, RunsToItsFirstWaitAtOnceAndThenByTheClock) {
  owner.Start(Write("abc", Seconds(0.5f)));
  EXPECT_EQ(log, "a");
  RunFrames(29);
  EXPECT_EQ(log, "a");
  RunFrames(1);
  EXPECT_EQ(log, "ab");
}

TEST_F(SequenceTest, AStallPassesInRealTimeButHardlyInGameTime) {
  owner.Start(Write("gG", Seconds(1)));
  owner.Start(Write("rR", RealSeconds(1)));
  // A single frame of five real seconds moves game time by less than one, so R is written and G is
  // not.
  engine.Frame(5);
  EXPECT_EQ(log, "grR");
}

TEST_F(SequenceTest, AwaitsOtherSequencesAsItsStepsAndStopsInsideOne) {
  const SequenceId id = owner.Start(WriteInSteps());
  RunFrames(2);
  EXPECT_EQ(log, "abc");
  owner.StopSequence(id);
  RunFrames(5);
  EXPECT_EQ(log, "abc");
}

TEST_F(SequenceTest, MayStopAllOfItsOwnersSequencesItselfIncluded) {
  owner.Start(StopOwnerThenStartAnother());
  owner.Start(Write("123", NextFrame()));
  RunFrames(5);
  EXPECT_EQ(log, "1nsew");
}

TEST_F(SequenceTest, EndsForGoodWhenItsOwnerIsHiddenMidWait) {
  const SequenceId id = owner.Start(Write("abc", Seconds(0.1f)));
  parent.SetActive(false);
  // Started under a hidden parent, this does not even write its h.
  owner.Start(Write("hidden", NextFrame()));
  parent.SetActive(true);
  RunFrames(30);
  EXPECT_EQ(log, "a");
  EXPECT_FALSE(owner.IsRunning(id));
}

TEST_F(SequenceTest, AHandleGoesStaleWithANewLifeOrTheEndOfItsNode) {
  const Handle<Node> firstLife = owner;
  owner.BeginNewLife();
  const Handle<Node> secondLife = owner;
  EXPECT_FALSE(firstLife);
  EXPECT_EQ(secondLife.Get(), &owner);

  owner.Start(Write("abc", NextFrame()));
  parent.Destroy();
  RunFrames(1);
  // These take over the counters of the two that are gone.
  scene.canvas.Add().Add();
  EXPECT_FALSE(secondLife);
  EXPECT_EQ(log, "a");
  EXPECT_DEATH(secondLife->SetActive(true), "");
}

}  // namespace
}  // namespace dw
