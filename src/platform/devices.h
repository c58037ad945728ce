#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace dw {

class Display;
class Dynamics;
class SoundDevice;
class Storage;
class Typesetter;

// The date and the time of day.
class Calendar {
 public:
  virtual ~Calendar() = default;

  virtual std::chrono::sys_seconds Now() const = 0;
  // What a clock on the player's wall shows at that moment.
  virtual std::chrono::local_seconds ToLocal(std::chrono::sys_seconds moment) const = 0;
};

// All that the engine knows of the machine. The same devices, seed and input give the same game.
struct Devices {
  Display& display;
  Typesetter& typesetter;
  SoundDevice& sound;
  Storage& storage;
  Calendar& calendar;
  std::function<std::unique_ptr<Dynamics>()> createDynamics;
  std::string systemLanguage = "en";  // A BCP 47 tag.
  std::uint64_t seed = 0;
};

}  // namespace dw
