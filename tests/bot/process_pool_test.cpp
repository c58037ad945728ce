/*
 * Runs nine jobs, two of which die, and checks that every index is still reported in order.
 */
#include "bot/process_pool.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <vector>

namespace dw {
namespace {

TEST(ProcessPool, ReportsInOrderAndOutlivesJobsThatDie) {
  // Larger than a socket's buffer.
  const auto answerOf = [](int index) { return std::string(index * 100'000, 'a' + index); };
  const auto job = [&](int index) {
    if (index == 2) std::raise(SIGKILL);
    if (index == 5) throw std::runtime_error("job 5 fails on purpose");
    return answerOf(index);
  };
  std::vector<int> answered;
  int reported = 0;
  const auto onDone = [&](int index, const std::optional<std::string>& answer) {
    EXPECT_EQ(index, reported++);
    // A missing answer equals no string, not even an empty one, so job 0, whose answer is empty,
    // still counts as answered.
    if (answer == answerOf(index)) answered.push_back(index);
  };
  RunInProcesses(9, job, onDone, 3);
  EXPECT_EQ(reported, 9);
  EXPECT_EQ(answered, (std::vector{0, 1, 3, 4, 6, 7, 8}));
}

}  // namespace
}  // namespace dw
