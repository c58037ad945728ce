#pragma once

#include <array>
#include <string>

namespace dw {

// What a publisher sets without rebuilding the game: the contents of assets/config.json.
struct Config {
  struct AdUnits {
    std::string adAppId;
    std::string bannerAdAppId;
    std::string quitBannerAdAppId;
    std::string interstitialAdAppId;
    std::string interstitialRankAdAppId;
    std::string interstitialTitleAdAppId;
    std::string rewardVideoAdAppId;
    std::string nativeAdAppId;
  };

  struct Games {
    std::string leaderboardStage;
    std::array<std::string, 16> achievements;  // Achievement 1 comes first.
  };

  struct Links {
    std::string gameStorePage;
    std::string makerStorePage;
    std::string contactMail;
  };

  AdUnits advertising;
  Games games;
  Links links;
  std::string socialAppId;
  std::array<std::string, 4> coupons;
};

}  // namespace dw
