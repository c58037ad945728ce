#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/data_master.h"
#include "driver/headless_game.h"

namespace dw {

// Leads the game to each of its screens and popups, in one language and at one size, and shows
// them to a viewer: the `shots` command, which takes a picture, or a test, which checks the layout.
class Studio {
 public:
  using Viewer = std::function<void(std::string_view name, HeadlessGame& game)>;
  using Script = std::function<void(HeadlessGame& game)>;

  struct Settings {
    LanguageType language = LanguageType::English;
    PixelSize size{720, 1280};
    std::string only;  // Scripts whose names don't contain this are passed over.
  };

  Studio(Settings settings, Viewer viewer)
      : settings(std::move(settings)), viewer(std::move(viewer)) {}

  void RunAll();

  // Runs the script on a new game in the studio's language and size, then shows it as `name`.
  void Shot(std::string_view name, HeadlessGame::Options options, const Script& script);
  // For a script that passes more sights on its way; shown as "<script's name>-<step>".
  void Show(std::string_view step, HeadlessGame& game) const;

 private:
  Settings settings;
  Viewer viewer;
  std::string current;
};

// The scripts, by area.
void ShootHud(Studio& studio);
void ShootLessons(Studio& studio);
void ShootMenus(Studio& studio);
void ShootProfile(Studio& studio);
void ShootServices(Studio& studio);
void ShootWell(Studio& studio);

// The game's own stages from `first` to `last`, taking one in `every`, as each opens: "opening-N".
void ShootOpenings(Studio& studio, int first, int last, int every);

}  // namespace dw
