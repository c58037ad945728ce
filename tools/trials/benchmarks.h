#pragma once

namespace dw {

// Prints a "name value" line for each measure.
void RunBenchmarks();

// What `RunBenchmarks` starts as a new process: the game in a real window, or in one off the screen
// where there is no display. It prints one byte after its first frame, and its peak memory at the
// end.
void PlayInWindow();

}  // namespace dw
