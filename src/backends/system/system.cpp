/*
 * Asks the C library and the environment for the time, the user's language and the folder for
 * saves.
 */
#include "backends/system/system.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace dw {
namespace {

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::chrono::sys_seconds SystemCalendar::Now() const {
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::chrono::local_seconds SystemCalendar::ToLocal(std::chrono::sys_seconds moment) const {
  const std::time_t time = moment.time_since_epoch().count();
  std::tm local{};
  localtime_r(&time, &local);
  // The offset is the one in force at that moment, summer time included: 7200 seconds turn 10:00
  // UTC into 12:00.
  return std::chrono::local_seconds(std::chrono::seconds(time + local.tm_gmtoff));
}

std::string LanguageOfLocale(std::string_view locale) {
  // "pt_BR.UTF-8" gives "pt". The colon cuts a LANGUAGE list such as "de:en" to its first entry,
  // and a name without separators is kept whole.
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@:"));
  if (language.empty() || language == "C" || language == "POSIX") return "en";
  if (language != "zh") return std::string(language);
  const bool isTraditional =
      locale.starts_with("zh_TW") || locale.starts_with("zh_HK") || locale.starts_with("zh_MO");
  return isTraditional ? "zh-Hant" : "zh-Hans";
}

std::string SystemLanguage() {
  // The first variable that is not empty decides, even if it is "C", which gives "en".
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (!Environment(variable).empty()) return LanguageOfLocale(Environment(variable));
  }
  return "en";
}

std::filesystem::path UserDataFolder(std::string_view application) {
  const std::filesystem::path dataHome = Environment("XDG_DATA_HOME"), home = Environment("HOME");
  // A relative XDG_DATA_HOME is passed over like an unset one.
  if (dataHome.is_absolute()) return dataHome / application;
  if (home.empty()) throw std::runtime_error("there is no home folder to save in");
  return home / ".local/share" / application;
}

}  // namespace dw
