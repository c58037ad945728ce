#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/sound.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace dw {

// Plays through the machine's sound device, or silently if it has none. Effects are decoded when
// they are first played; music is streamed, one piece at a time.
class SdlSound : public SoundDevice {
 public:
  explicit SdlSound(const std::filesystem::path& assetFolder) : folder(assetFolder / "sound") {}
  SdlSound(const SdlSound&) = delete;
  ~SdlSound() override;

  Voice Play(std::string_view clip, float volume, bool isLooped) override;
  bool IsPlaying(Voice voice) const override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;

  // Holds everything that plays where it is, and lets it go on.
  void SetPaused(bool isPaused);

 private:
  enum class Device { Untried, Open, Absent };
  // One of the two, or neither if the file is unusable.
  struct Clip {
    std::shared_ptr<Mix_Chunk> effect;
    std::shared_ptr<_Mix_Music> music;
  };

  static constexpr int channelCount = 64;
  static constexpr Voice noVoice = 0;

  bool Open();
  const Clip& Load(std::string_view name);
  // Negative if the voice has no channel.
  int ChannelOf(Voice voice) const;
  bool IsMusic(Voice voice) const { return voice != noVoice && voice == musicVoice; }

  std::filesystem::path folder;
  Device device = Device::Untried;
  std::map<std::string, Clip, std::less<>> clips;
  std::array<Voice, channelCount> channelVoices{};
  Voice musicVoice = noVoice;
  Voice lastVoice = noVoice;
};

}  // namespace dw
