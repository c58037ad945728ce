/*
 * Runs the scripts of every area, giving each one a new game and passing its sights to the viewer.
 */
#include "shots/studio.h"

#include <fmt/core.h>

#include "data/store_keys.h"

namespace dw {

void Studio::RunAll() {
  ShootHud(*this);
  ShootMenus(*this);
  ShootProfile(*this);
  ShootServices(*this);
  ShootLessons(*this);
  ShootWell(*this);
}

void Studio::Shot(std::string_view name, HeadlessGame::Options options, const Script& script) {
  if (name.find(settings.only) == std::string_view::npos) return;
  // Show builds its names from this, so it must be set before the script runs.
  current = name;
  options.size = settings.size;
  // try_emplace keeps a language that the script has chosen itself.
  options.profile.try_emplace(std::string(StoreKeys::language.name), Index(settings.language));
  HeadlessGame game(std::move(options));
  script(game);
  viewer(name, game);
}

void Studio::Show(std::string_view step, HeadlessGame& game) const {
  viewer(fmt::format("{}-{}", current, step), game);
}

}  // namespace dw
