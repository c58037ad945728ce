#pragma once

#include <chrono>
#include <string>

namespace dw {

class Calendar;

// A moment as the player's calendar and clock show it.
class LocalTime {
 public:
  LocalTime(const Calendar& calendar, std::chrono::sys_seconds moment);
  static LocalTime Now(const Calendar& calendar);

  int DayNumber() const;         // 20240302
  std::string DayText() const;   // "2024-03-02"
  std::string TimeText() const;  // "07:05"

 private:
  int year;
  int month;
  int day;
  int minuteOfDay;
};

}  // namespace dw
