/*
 * Searches relative to the program's folder, or to the working directory if SDL cannot name that,
 * and settles for the first place that contains an art folder.
 */
#include "backends/sdl/asset_folder.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace dw {

std::filesystem::path FindAssetFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  const std::filesystem::path programFolder = base ? base.get() : ".";
  for (const char* place : {"assets", "../share/drizzlewick"}) {
    if (is_directory(programFolder / place / "art")) return canonical(programFolder / place);
  }
  throw std::runtime_error("the game's pictures are not beside " + programFolder.string());
}

}  // namespace dw
