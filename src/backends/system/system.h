#pragma once

#include <filesystem>
#include <string>

#include "platform/devices.h"

// What the desktop knows about its user.
namespace dw {

class SystemCalendar : public Calendar {
 public:
  std::chrono::sys_seconds Now() const override;
  std::chrono::local_seconds ToLocal(std::chrono::sys_seconds moment) const override;
};

// The BCP 47 tag for a locale name such as "pt_BR.UTF-8": its language, with the script for
// Chinese.
std::string LanguageOfLocale(std::string_view locale);
std::string SystemLanguage();

// Where an application's saves belong.
std::filesystem::path UserDataFolder(std::string_view application);

}  // namespace dw
