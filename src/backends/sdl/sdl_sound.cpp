/*
 * Plays clips through SDL_mixer and names each start by a number from a rising counter. Play opens
 * the device if need be, fetches the clip from the cache or the disk, and notes the new voice in
 * `musicVoice` or under its channel. The other calls look a voice up there, so one whose place has
 * been taken over matches nothing and is ignored.
 */
#include "backends/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/log.h"

namespace dw {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;                 // 23 ms.
constexpr std::uintmax_t streamedBytes = 200'000;  // Decoding a larger file would drop frames.
constexpr float headroom = 0.55f;                  // A chain sounds several effects at once.

// Full volume gives 0.55 * 128 = 70.4, cut to 70.
int MixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * headroom * MIX_MAX_VOLUME);
}

}  // namespace

SdlSound::~SdlSound() {
  if (device != Device::Open) return;
  // Clips must be freed while the mixer is still open.
  clips.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Finding a device can be slow, so it waits for the first sound instead of delaying the window.
bool SdlSound::Open() {
  // A failure is remembered as Absent, so later sounds do not search again.
  if (device == Device::Untried) {
    const bool isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferFrames) == 0;
    device = isOpen ? Device::Open : Device::Absent;
    // As many as `channelVoices` has places, so that each channel number is a valid index into it.
    if (isOpen) Mix_AllocateChannels(channelCount);
    if (!isOpen) Log("playing without sound: {}", SDL_GetError());
  }
  return device == Device::Open;
}

const SdlSound::Clip& SdlSound::Load(std::string_view name) {
  if (const auto known = clips.find(name); known != clips.end()) return known->second;
  const std::filesystem::path file = folder / (std::string(name) + ".ogg");
  // Entered before loading, so an unusable file stays cached as an empty clip and is reported just
  // once.
  Clip& clip = clips[std::string(name)];
  // On an error file_size returns the largest value, so a missing file takes the music branch and
  // fails there.
  if (std::error_code ignored; file_size(file, ignored) > streamedBytes) {
    clip.music.reset(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
  } else {
    clip.effect.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
  }
  if (!clip.music && !clip.effect) LogError("cannot play {}: {}", file.string(), SDL_GetError());
  return clip;
}

SoundDevice::Voice SdlSound::Play(std::string_view name, float volume, bool isLooped) {
  if (!Open()) return noVoice;
  const Clip& clip = Load(name);
  const int loops = isLooped ? -1 : 0;
  // The volume is set first, or a muted clip could be heard for one buffer.
  if (clip.music) {
    Mix_HaltMusic();
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(clip.music.get(), loops);
    return musicVoice = ++lastVoice;
  }
  // Picks the first idle channel, or -1 if all are busy, in which case the effect is dropped.
  const int channel = Mix_GroupAvailable(-1);
  if (!clip.effect || channel < 0) return noVoice;
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, clip.effect.get(), loops);
  return channelVoices[channel] = ++lastVoice;
}

bool SdlSound::IsPlaying(Voice voice) const {
  // Paused sounds still count as playing.
  if (IsMusic(voice)) return Mix_PlayingMusic();
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel);
}

void SdlSound::SetVolume(Voice voice, float volume) {
  if (IsMusic(voice)) Mix_VolumeMusic(MixerVolume(volume));
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlSound::Stop(Voice voice) {
  if (IsMusic(voice)) Mix_HaltMusic();
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlSound::SetPaused(bool isPaused) {
  if (device != Device::Open) return;
  if (isPaused) {
    Mix_PauseMusic();
    Mix_Pause(-1);
  } else {
    Mix_ResumeMusic();
    Mix_Resume(-1);
  }
}

int SdlSound::ChannelOf(Voice voice) const {
  const auto found = std::ranges::find(channelVoices, voice);
  // Unused places hold `noVoice` as well, so the search alone would find a channel for it.
  if (voice == noVoice || found == channelVoices.end()) return -1;
  return static_cast<int>(found - channelVoices.begin());
}

}  // namespace dw
