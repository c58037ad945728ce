/*
 * Checks that a pool hides what is pushed, shows what is popped, and answers null once empty
 * instead of making more.
 */
#include "data/object_pool.h"

#include "platform/bare_engine.h"

namespace dw {
namespace {

TEST(ObjectPool, NeverGrowsAndNeverHandsOutOneObjectTwice) {
  BareEngine game;
  auto& pool = game.scene.world.Add<ObjectPool<Node>>(2);
  Node* first = pool.Pop();
  Node* second = pool.Pop();
  ASSERT_TRUE(first && second && first != second);
  EXPECT_EQ(pool.Pop(), nullptr);

  pool.Push(*second);
  pool.Push(*first);
  // This one is already in the pool, so the push must not add a second entry: two pops empty the
  // pool again.
  pool.Push(*second);
  EXPECT_FALSE(first->IsShown());
  EXPECT_EQ(pool.Pop(), first);
  EXPECT_TRUE(first->IsShown());
  EXPECT_EQ(pool.Pop(), second);
  EXPECT_EQ(pool.Pop(), nullptr);
}

TEST(ObjectPool, AnEmptyPoolHandsOutOnlyWhatIsGivenToIt) {
  BareEngine game;
  auto& pool = game.scene.world.Add<ObjectPool<Node>>(0);
  EXPECT_EQ(pool.Pop(), nullptr);
  Node& stranger = game.scene.world.Add<Node>();
  pool.Push(stranger);
  EXPECT_FALSE(stranger.IsShown());
  EXPECT_EQ(pool.Pop(), &stranger);
  EXPECT_TRUE(stranger.IsShown());
  EXPECT_EQ(pool.Pop(), nullptr);
}

}  // namespace
}  // namespace dw
