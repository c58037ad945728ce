/*
 * Counts down the wait between videos in steps of one real second and shows it on each registered
 * button. SetAdTimer picks the wait and sees that one countdown runs; each step redraws the
 * displays, and some also store the time left with the current date and time.
 */
#include "profile/video_cooldown.h"

#include <fmt/core.h>

#include <array>

#include "data/store_keys.h"
#include "platform/engine.h"
#include "platform/local_time.h"
#include "widgets/panels.h"

namespace dw {
namespace {

// The seconds to wait after the first video, the second, and so on.
constexpr std::array waits{31, 61, 91, 91, 121, 151, 181, 301, 601,
                           31, 61, 91, 91, 121, 151, 181, 301};
constexpr int secondsBetweenSaves = 5;
constexpr Color greyed{0.5f, 0.5f, 0.5f};

}  // namespace

void VideoCooldown::ShowOn(Node& videoButton) {
  Label& timer =
      AddLabel(*videoButton.Parent(), videoButton.position, {120, 44}, Styles::Outlined(32));
  timer.SetActive(false);
  displays.push_back({&videoButton, &timer});
}

void VideoCooldown::SetAdTimer(int adRewardCount) {
  // Counts from 1: the first video gives waits[0], 31 seconds. A count of 0 or beyond the table
  // gives no wait.
  const bool hasWait = adRewardCount >= 1 && adRewardCount <= std::ssize(waits);
  leftAdTime = hasWait ? waits[adRewardCount - 1] : 0;
  StoreTimeLeft();
  Redraw();
  // A countdown already running picks up the new leftAdTime by itself; a second one would make the
  // time pass twice as fast.
  if (!IsStartTimer()) countdown = owner.Start(PlayAdTimer());
}

void VideoCooldown::MinusAdTimer(int seconds) {
  leftAdTime = std::max(leftAdTime - seconds, 0);
  // From 31, the time is stored at 30, 25 and so on down to 0, which is a multiple too, so the end
  // is stored as well.
  if (leftAdTime % secondsBetweenSaves == 0) StoreTimeLeft();
  Redraw();
}

bool VideoCooldown::IsStartTimer() const { return owner.IsRunning(countdown); }

Sequence VideoCooldown::PlayAdTimer() {
  while (leftAdTime > 0) {
    co_await RealSeconds(1);
    MinusAdTimer(1);
  }
}

void VideoCooldown::Redraw() {
  for (const auto& [icon, timer] : displays) {
    icon->color = leftAdTime > 0 ? greyed : Palette::white;
    timer->SetActive(leftAdTime > 0);
    timer->SetText(fmt::format("{:02}:{:02}", leftAdTime / 60, leftAdTime % 60));
  }
}

void VideoCooldown::StoreTimeLeft() {
  Store& store = owner.scene.store;
  const LocalTime now = LocalTime::Now(owner.scene.engine.devices.calendar);
  store.SetInt(StoreKeys::adTimerLeft, leftAdTime);
  store.SetString(StoreKeys::adTimerTemp, now.DayText() + ' ' + now.TimeText());
  store.Save();
}

}  // namespace dw
