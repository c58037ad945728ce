#include "platform/log.h"

#include <cstdio>

namespace dw {

void WriteLogLine(std::string_view level, std::string_view message) {
  // A log that cannot be written is no reason to stop the game.
  std::fputs(fmt::format("{}: {}\n", level, message).c_str(), stderr);
}

}  // namespace dw
