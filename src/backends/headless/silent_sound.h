#pragma once

#include <map>
#include <string>

#include "platform/sound.h"

namespace dw {

// A sound device that only takes notes. A loop plays until it is stopped; all else ends at once.
class SilentSound : public SoundDevice {
 public:
  Voice Play(std::string_view clip, float volume, bool isLooped) override;
  bool IsPlaying(Voice voice) const override { return loops.contains(voice); }
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override { loops.erase(voice); }

  // These two tell what a listener would have heard: volume 0 does not count.
  int TimesPlayed(std::string_view clip) const;
  bool IsLooping(std::string_view clip) const;

 private:
  struct Loop {
    std::string clip;
    float volume;
  };

  std::map<std::string, int, std::less<>> playCounts;
  std::map<Voice, Loop> loops;
  Voice lastVoice = 0;
};

}  // namespace dw
