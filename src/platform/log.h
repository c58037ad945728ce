/*
 * The templates turn the arguments into one finished message, so that WriteLogLine, which adds the
 * level and writes the line, need not be a template.
 */
#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

namespace dw {

void WriteLogLine(std::string_view level, std::string_view message);

// One line on the standard error stream.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLogLine("info", fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLogLine("error", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace dw
