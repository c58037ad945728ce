#include <cstdint>
#include <cstdlib>

#include "data/stage_table.h"

// Any text loads without a crash, and what was loaded survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dw::StageTable table;
  (void)table.Load({reinterpret_cast<const char*>(data), size});
  dw::StageTable again;
  if (again.Load(table.Text())) std::abort();
  dw::StageTable third;
  if (third.Load(again.Text()) || third.Text() != again.Text()) std::abort();
  return 0;
}
