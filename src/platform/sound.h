#pragma once

#include <string_view>

namespace dw {

// Plays the clips of the asset folder. A voice that has ended is passed over.
class SoundDevice {
 public:
  using Voice = int;

  virtual ~SoundDevice() = default;

  // `clip` names the file sound/<clip>.ogg; `volume` runs from 0 to 1.
  virtual Voice Play(std::string_view clip, float volume, bool isLooped) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
};

}  // namespace dw
