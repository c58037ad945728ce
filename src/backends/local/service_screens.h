#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace dw {

class Engine;

// The screens of the local games service. They open in front of the game.
namespace ServiceScreens {

inline constexpr int leaderboardLength = 5;
inline constexpr int achievementCount = 16;

struct Score {
  std::int64_t value = 0;
  std::string day;
};

// The best score comes first.
void ShowLeaderboard(Engine& engine, std::span<const Score> scores);
void ShowAchievements(Engine& engine, const std::array<bool, achievementCount>& isUnlocked);
void AnnounceAchievement(Engine& engine, int index);

}  // namespace ServiceScreens

}  // namespace dw
