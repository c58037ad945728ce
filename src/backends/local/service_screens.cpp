/*
 * Draws the leaderboard and the achievement list as popups on an overlay, and announces an
 * achievement in a toast. OpenScreen builds the frame that both screens share and returns the
 * popup's body, which they fill row by row. The rows are drawn once from what the caller passes,
 * so later changes appear when the screen is opened again. If an overlay is already open, both
 * screens give up without a sign.
 */
#include "backends/local/service_screens.h"

#include <fmt/core.h>

#include <algorithm>

#include "backends/local/toast.h"
#include "platform/engine.h"
#include "platform/scroll_view.h"
#include "sprites/icons.h"
#include "sprites/trophies.h"
#include "widgets/popup.h"

namespace dw::ServiceScreens {
namespace {

struct Achievement {
  std::string_view name;
  std::string_view feat;
};

// The index ties everything together: an entry, its picture in achievementSprites, its flag in
// `isUnlocked` and its id in the configuration must share one position.
constexpr std::array<Achievement, achievementCount> achievements{{
    {"Helping Hand", "Rescue 100 Wobblins"},
    {"Good Neighbour", "Rescue 500 Wobblins"},
    {"Lantern Bearer", "Rescue 1,000 Wobblins"},
    {"Village Hero", "Rescue 5,000 Wobblins"},
    {"Friend of All", "Rescue 10,000 Wobblins"},
    {"First Puddles", "Clear stage 10"},
    {"Wet Boots", "Clear stage 50"},
    {"Crooked Lane", "Clear stage 100"},
    {"Candle Keeper", "Clear stage 200"},
    {"Night Owl", "Clear stage 300"},
    {"Storm Chaser", "Clear stage 700"},
    {"Halfway Home", "Clear stage 1000"},
    {"Marble Mage", "Clear stage 1300"},
    {"Moon Gazer", "Clear stage 1500"},
    {"Last Raindrop", "Clear stage 1700"},
    {"Drizzlewick Legend", "Clear stage 2000"},
}};

constexpr float rowWidth = 570;
constexpr Color unearned{0.5f, 0.45f, 0.62f};

constexpr TextStyle Left(TextStyle style) { return Styles::Aligned(style, Align::Left); }

Node& OpenScreen(Engine& engine, Hue hue, std::string_view title) {
  Scene& front = engine.OpenOverlay();
  auto& popup = front.canvas.Add<Popup>(PopupLook{
      .size = {660, 960}, .at = {0, -70}, .layer = CanvasLayer::fullScreenAd, .ribbon = hue});
  // Set before the close button is added, because the button is given the same function. It
  // captures the engine rather than the popup, which goes away with the overlay.
  front.onBackKey = [&engine] { engine.CloseOverlay(); };
  popup.AddCloseButton(front.onBackKey);
  popup.title.SetText(title);
  popup.Open();
  return popup.body;
}

// `place` counts from 0, and a null score draws an empty place. Rows are 112 apart and 102 high,
// which leaves a gap of 10.
void AddScoreRow(Node& body, int place, const Score* score) {
  const Vec2 at{0, 68 - 112 * static_cast<float>(place)};
  const Vec2 size{rowWidth, 102};
  Image& row = score ? body.AddAt<Image>(at, ResourceManager::serviceRowSprite, size)
                     : AddInset(body, at, size);
  // Cups go to taken places for as long as there are sprites. Other places show their number, so
  // an empty first place reads 1.
  if (score && place < std::ssize(ResourceManager::leaderboardCupSprites)) {
    row.AddAt<Image>({-226, 0}, ResourceManager::leaderboardCupSprites[place]);
  } else {
    AddLabel(row, {-226, 0}, {80, 70}, Styles::Outlined(40, Palette::lilac)).SetNumber(place + 1);
  }
  if (!score) return;
  AddLabel(row, {-50, 17}, {240, 44}, Left(Styles::Outlined(32)), "You");
  AddLabel(row, {-50, -22}, {240, 34}, Left(Styles::Plain(22, Palette::lilac)), score->day);
  AddLabel(row, {166, 0}, {190, 70},
           Styles::Aligned(Styles::Outlined(48, Palette::gold), Align::Right),
           std::to_string(score->value));
}

// `index` is not checked and must be below achievementCount. Name and feat are shown for locked
// achievements too; colours, background and icon tell them apart.
void AddAchievementRow(Node& list, Vec2 at, int index, bool isUnlocked) {
  const Vec2 size{rowWidth, 124};
  Image& row = isUnlocked ? list.AddAt<Image>(at, ResourceManager::serviceRowSprite, size)
                          : AddInset(list, at, size);
  row.AddAt<Image>({-216, 0}, ResourceManager::achievementSprites[index]).color =
      isUnlocked ? Palette::white : unearned;
  const TextStyle name = Styles::Outlined(32, isUnlocked ? Palette::gold : Palette::lilac);
  AddLabel(row, {24, 20}, {344, 46}, Left(name), achievements[index].name);
  AddLabel(row, {24, -22}, {344, 38}, Left(Styles::Plain(24, Palette::cream)),
           achievements[index].feat);
  AddIcon(row, {234, 0}, isUnlocked ? ResourceManager::checkIcon : ResourceManager::lockIcon,
          isUnlocked ? 72 : 56);
}

}  // namespace

void ShowLeaderboard(Engine& engine, std::span<const Score> scores) {
  if (engine.HasOverlay()) return;
  Node& body = OpenScreen(engine, Hue::Gold, "Leaderboard");
  body.AddAt<Image>({0, 312}, ResourceManager::leaderboardCrestSprite);
  AddLabel(body, {0, 164}, {rowWidth, 60}, Styles::Outlined(30, Palette::lilac),
           scores.empty() ? "Clear a stage to get on the board!" : "Highest stages cleared");
  // Draws all five places whatever the number of scores: with two scores, places 2 to 4 get a null
  // pointer. Scores beyond the fifth are ignored.
  for (int place = 0; place < leaderboardLength; ++place) {
    AddScoreRow(body, place, place < std::ssize(scores) ? &scores[place] : nullptr);
  }
}

void ShowAchievements(Engine& engine, const std::array<bool, achievementCount>& isUnlocked) {
  if (engine.HasOverlay()) return;
  // Rows are 124 high, so this leaves 10 between them. Sixteen rows make a content height of 2144,
  // seen through a window of 770.
  constexpr float pitch = 134;
  Node& body = OpenScreen(engine, Hue::Green, "Achievements");
  body.AddAt<Counter>({0, 378}, ResourceManager::trophyIcon, 220)
      .label.SetText(
          fmt::format("{} / {}", std::ranges::count(isUnlocked, true), achievementCount));
  auto& list = body.AddAt<ScrollView>({0, -52}, Vec2{rowWidth + 10, 770}, achievementCount * pitch);
  for (int i = 0; i < achievementCount; ++i) {
    // Content hangs down from y = 0. The half pitch centres each row in its slot: the first lies
    // at -67, the last at -2077.
    AddAchievementRow(list.content, {0, -pitch * (static_cast<float>(i) + 0.5f)}, i, isUnlocked[i]);
  }
}

// The toast goes on the game's scene, not on an overlay. `index` must be a valid place in the
// table above.
void AnnounceAchievement(Engine& engine, int index) {
  ShowToast(engine.GetScene(), ResourceManager::achievementSprites[index],
            fmt::format("Achievement: {}", achievements[index].name));
}

}  // namespace dw::ServiceScreens
