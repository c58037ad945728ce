#pragma once

#include "backends/box2d/box2d_dynamics.h"
#include "backends/headless/headless_display.h"
#include "backends/headless/memory_storage.h"
#include "backends/headless/silent_sound.h"
#include "backends/headless/stepped_calendar.h"
#include "backends/pango/pango_typesetter.h"
#include "backends/sdl/asset_folder.h"

namespace dw {

// A machine without a window, a speaker or a disk. Physics and text are the real ones.
struct HeadlessDevices {
  Devices ForEngine(std::uint64_t seed) {
    return {display, typesetter, sound, storage, calendar, CreateBox2DDynamics, "en", seed};
  }

  HeadlessDisplay display{FindAssetFolder(), {720, 1280}};
  PangoTypesetter typesetter;
  SilentSound sound;
  MemoryStorage storage;
  SteppedCalendar calendar;
};

}  // namespace dw
