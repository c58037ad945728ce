#pragma once

#include <string_view>
#include <vector>

#include "platform/node.h"
#include "platform/sound.h"

namespace dw {

// Something in the scene that sounds. Hiding or destroying it silences it.
class SoundSource : public Node {
 public:
  explicit SoundSource(Node& parent) : Node(parent) {}
  ~SoundSource() override { Stop(); }

  // Replaces whatever plays.
  void Play(std::string_view clip, bool isLooped);
  // Adds a clip to what plays, at `scale` times the source's volume.
  void PlayOneShot(std::string_view clip, float scale);
  void Stop();
  // Also changes what already plays.
  void SetVolume(float value);

 private:
  struct Playing {
    SoundDevice::Voice voice;
    float scale;
  };

  void OnHidden() override { Stop(); }

  std::vector<Playing> voices;
  float volume = 1;
};

}  // namespace dw
