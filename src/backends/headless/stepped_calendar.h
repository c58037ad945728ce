#pragma once

#include "platform/devices.h"

namespace dw {

// A calendar on universal time that moves only when it is told to.
class SteppedCalendar : public Calendar {
 public:
  std::chrono::sys_seconds Now() const override {
    return start + std::chrono::floor<std::chrono::seconds>(elapsed);
  }
  std::chrono::local_seconds ToLocal(std::chrono::sys_seconds moment) const override {
    return std::chrono::local_seconds(moment.time_since_epoch());
  }

  void Advance(double seconds) { elapsed += std::chrono::duration<double>(seconds); }

  std::chrono::sys_seconds start =
      std::chrono::sys_days(std::chrono::year(2025) / 10 / 1) + std::chrono::hours(12);

 private:
  std::chrono::duration<double> elapsed{};
};

}  // namespace dw
