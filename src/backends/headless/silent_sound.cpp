/*
 * Records the sounds asked for instead of playing them. Play hands out a new voice number at each
 * call but stores it for loops alone, so SetVolume passes over the voice of a sound that plays
 * once.
 */
#include "backends/headless/silent_sound.h"

#include <algorithm>

namespace dw {

SoundDevice::Voice SilentSound::Play(std::string_view clip, float volume, bool isLooped) {
  ++lastVoice;
  // A loop started at volume 0 is not counted here, even if it is turned up later; IsLooping does
  // report it then.
  if (volume > 0) ++playCounts[std::string(clip)];
  if (isLooped) loops[lastVoice] = {std::string(clip), volume};
  return lastVoice;
}

void SilentSound::SetVolume(Voice voice, float volume) {
  if (const auto loop = loops.find(voice); loop != loops.end()) loop->second.volume = volume;
}

int SilentSound::TimesPlayed(std::string_view clip) const {
  const auto count = playCounts.find(clip);
  return count == playCounts.end() ? 0 : count->second;
}

bool SilentSound::IsLooping(std::string_view clip) const {
  return std::ranges::any_of(
      loops, [&](const auto& loop) { return loop.second.clip == clip && loop.second.volume > 0; });
}

}  // namespace dw
