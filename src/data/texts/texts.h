#pragma once

#include <span>
#include <string_view>

#include "data/text_code.h"

// The built-in texts, one file for each language. A table lists only the codes for which its
// language has a text of its own; text_master.cpp says which table serves which language.
namespace dw::texts {

struct Entry {
  TextCode code;
  std::string_view text;
};

using Table = std::span<const Entry>;

extern const Table defaults;
extern const Table english;
extern const Table korean;
extern const Table chineseSimplified;
extern const Table chineseTraditional;
extern const Table japanese;
extern const Table spanish;
extern const Table portuguese;
extern const Table russian;
extern const Table italian;
extern const Table german;
extern const Table french;
extern const Table indonesian;
extern const Table thai;
extern const Table arabic;
extern const Table vietnamese;
extern const Table hindi;

}  // namespace dw::texts
