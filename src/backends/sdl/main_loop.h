#pragma once

namespace dw {

class Engine;
class SdlSound;
class SdlWindow;

// Feeds the engine input and time, 60 frames a second, until the game quits, its window is closed
// or the process gets SIGINT or SIGTERM. While the window is minimised the game stands still.
void RunMainLoop(Engine& engine, SdlWindow& window, SdlSound& sound);

}  // namespace dw
