/*
 * Remembers the voices it has started, so that they can be stopped or made louder together. While
 * the node is hidden, nothing new starts.
 */
#include "platform/sound_source.h"

#include "platform/engine.h"

namespace dw {

void SoundSource::Play(std::string_view clip, bool isLooped) {
  Stop();
  if (IsShown()) voices.push_back({scene.engine.devices.sound.Play(clip, volume, isLooped), 1});
}

void SoundSource::PlayOneShot(std::string_view clip, float scale) {
  if (!IsShown()) return;
  SoundDevice& device = scene.engine.devices.sound;
  // Ended voices are dropped here, or a source that only plays one-shots would gather them without
  // end.
  std::erase_if(voices, [&](const Playing& playing) { return !device.IsPlaying(playing.voice); });
  voices.push_back({device.Play(clip, volume * scale, false), scale});
}

void SoundSource::Stop() {
  for (const Playing& playing : voices) scene.engine.devices.sound.Stop(playing.voice);
  voices.clear();
}

void SoundSource::SetVolume(float value) {
  volume = value;
  for (const Playing& playing : voices) {
    // `scale` keeps one-shots in proportion: at 0.4, a volume of 0.5 gives 0.2.
    scene.engine.devices.sound.SetVolume(playing.voice, volume * playing.scale);
  }
}

}  // namespace dw
