#include <cstdint>
#include <cstdlib>

#include "profile/save_text.h"

// Any text is read without a crash, and a readable one survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = dw::SaveText::FromString({reinterpret_cast<const char*>(data), size});
  if (!text) return 0;
  const auto again = dw::SaveText::FromString(text->Format());
  if (!again || again->Format() != text->Format()) std::abort();
  return 0;
}
