/*
 * Splits a moment, converted by the calendar to local time, into a date and a minute of the day.
 */
#include "platform/local_time.h"

#include <fmt/core.h>

#include "platform/devices.h"

namespace dw {

LocalTime::LocalTime(const Calendar& calendar, std::chrono::sys_seconds moment) {
  using namespace std::chrono;
  const local_seconds local = calendar.ToLocal(moment);
  const local_days midnight = floor<days>(local);
  const year_month_day date(midnight);
  year = static_cast<int>(date.year());
  month = static_cast<int>(static_cast<unsigned>(date.month()));
  day = static_cast<int>(static_cast<unsigned>(date.day()));
  // Seconds are dropped: 07:05:59 is stored as 425, which TimeText splits into 7 and 5.
  minuteOfDay = static_cast<int>(floor<minutes>(local - midnight).count());
}

LocalTime LocalTime::Now(const Calendar& calendar) { return {calendar, calendar.Now()}; }

// Sorts like the dates, but differences are not day counts: 20240301 - 20240229 is 72.
int LocalTime::DayNumber() const { return year * 10000 + month * 100 + day; }

std::string LocalTime::DayText() const {
  return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

std::string LocalTime::TimeText() const {
  return fmt::format("{:02}:{:02}", minuteOfDay / 60, minuteOfDay % 60);
}

}  // namespace dw
