/*
 * Reads the JSON configuration into a Config and refuses one that is incomplete. LoadConfig opens
 * and parses the file, then ReadConfig asks Text and ReadTexts for one setting after another, and
 * both look it up through Setting, which throws when the path is absent. The first exception ends
 * the reading. LoadConfig catches it and throws it again with the file's name in front, so a
 * caller gets a whole Config or one message.
 */
#include "app/config_file.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>

namespace dw {
namespace {

using nlohmann::json;

// A setting is named by its path in the file, as in "/links/contactMail".
const json& Setting(const json& root, const std::string& name) {
  // The pointer's constructor itself throws when a name is not empty and lacks its leading slash.
  const json::json_pointer pointer(name);
  if (!root.contains(pointer)) throw std::runtime_error(fmt::format("{} is missing", name));
  return root.at(pointer);
}

std::string Text(const json& root, const std::string& name) {
  const json& value = Setting(root, name);
  // The type is tested first because get_ref would throw a less telling error of its own for a
  // number or a list.
  if (!value.is_string() || value.get_ref<const std::string&>().empty())
    throw std::runtime_error(fmt::format("{} must be a text that is not empty", name));
  return value;
}

void ReadTexts(const json& root, const std::string& name, std::span<std::string> texts) {
  const json& list = Setting(root, name);
  // The caller's container sets the count, so a list that is one text short or one too long is
  // refused before anything is written to it.
  if (!list.is_array() || list.size() != texts.size()) {
    throw std::runtime_error(fmt::format("{} must be a list of {} texts", name, texts.size()));
  }
  // Text gets the element's own path, such as "/coupons/0" for the first, so that an error names
  // the exact element.
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = Text(root, fmt::format("{}/{}", name, i));
}

Config ReadConfig(const json& root) {
  Config config;
  Config::AdUnits& ads = config.advertising;
  ads.adAppId = Text(root, "/advertising/adAppId");
  ads.bannerAdAppId = Text(root, "/advertising/bannerAdAppId");
  ads.quitBannerAdAppId = Text(root, "/advertising/quitBannerAdAppId");
  ads.interstitialAdAppId = Text(root, "/advertising/interstitialAdAppId");
  ads.interstitialRankAdAppId = Text(root, "/advertising/interstitialRankAdAppId");
  ads.interstitialTitleAdAppId = Text(root, "/advertising/interstitialTitleAdAppId");
  ads.rewardVideoAdAppId = Text(root, "/advertising/rewardVideoAdAppId");
  ads.nativeAdAppId = Text(root, "/advertising/nativeAdAppId");
  config.games.leaderboardStage = Text(root, "/games/leaderboardStage");
  ReadTexts(root, "/games/achievements", config.games.achievements);
  config.links.gameStorePage = Text(root, "/links/gameStorePage");
  config.links.makerStorePage = Text(root, "/links/makerStorePage");
  config.links.contactMail = Text(root, "/links/contactMail");
  config.socialAppId = Text(root, "/socialAppId");
  ReadTexts(root, "/coupons", config.coupons);
  return config;
}

}  // namespace

Config LoadConfig(const std::filesystem::path& path) {
  try {
    std::ifstream file(path);
    // Without this test, an absent file would be reported as a JSON syntax error.
    if (!file) throw std::runtime_error("the file cannot be opened");
    return ReadConfig(json::parse(file));
  } catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("Bad configuration in {}: {}", path.string(), error.what()));
  }
}

}  // namespace dw
