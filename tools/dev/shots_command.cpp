/*
 * Writes PNG pictures of the game into a folder. TakeShots checks the size and the language, then
 * gives Studio a callback that saves each picture under its name and prints the path. From there
 * either the openings of a range of stages are taken, or all of the studio's pictures followed by
 * the sprite sheets, never both.
 */
#include <fmt/core.h>

#include <filesystem>

#include "app/size_option.h"
#include "backends/sdl/asset_folder.h"
#include "commands.h"
#include "data/language_tag.h"
#include "shots/studio.h"
#include "stage_range.h"

namespace dw {
namespace {

struct ShotsOptions {
  std::filesystem::path folder;
  std::string language = "en";
  std::string size = "720x1280";
  std::string only;
  std::string stages;  // In place of the screens, the openings of these.
  int every = 1;
};

LanguageType ParseLanguage(const std::string& tag) {
  for (int index = 0; index < DataMaster::languageCount; ++index) {
    const auto language = static_cast<LanguageType>(index);
    if (LanguageTag(language) == tag) return language;
  }
  throw CLI::ValidationError("--lang", fmt::format("the game has no language \"{}\"", tag));
}

// The bakery leaves a labelled picture of each sprite sheet in the build folder.
void CopySheets(const ShotsOptions& options) {
  for (const auto& sheet :
       std::filesystem::directory_iterator(FindAssetFolder().parent_path() / "sheets")) {
    const std::string name = "sheet-" + sheet.path().filename().string();
    // The prefix is part of what --only looks at, so `sheet` picks every sheet. An empty word is
    // found in any name and leaves nothing out.
    if (name.find(options.only) == std::string::npos) continue;
    // A second run into the same folder would throw without the overwrite.
    copy_file(sheet, options.folder / name, std::filesystem::copy_options::overwrite_existing);
  }
}

void TakeShots(const ShotsOptions& options) {
  const std::optional<PixelSize> size = ParsePixelSize(options.size);
  if (!size) throw CLI::ValidationError("--size", "expected a size such as 720x1280");
  const Studio::Settings settings{ParseLanguage(options.language), *size, options.only};

  // Comes after the checks above, so a wrong size or language leaves no folder behind.
  create_directories(options.folder);
  Studio studio(settings, [&](std::string_view name, HeadlessGame& game) {
    const std::filesystem::path file = options.folder / fmt::format("{}.png", name);
    game.Screenshot(file);
    fmt::print("{}\n", file.string());
  });
  if (!options.stages.empty()) {
    const StageRange range = ParseStageRange(options.stages);
    return ShootOpenings(studio, range.first, range.last, options.every);
  }
  studio.RunAll();
  CopySheets(options);
}

}  // namespace

void AddShotsCommand(CLI::App& app) {
  // The options are bound to fields of this object, so the callback holds a share in it: parsing
  // happens after this function has returned.
  const auto options = std::make_shared<ShotsOptions>();
  CLI::App& command = *app.add_subcommand("shots", "Picture every screen, popup and sprite sheet");
  command.add_option("--out", options->folder, "The folder for the PNG files")->required();
  command.add_option("--lang", options->language, "A language tag, such as ko or zh-Hans");
  command.add_option("--size", options->size, "The size of the display, as WxH");
  command.add_option("--only", options->only, "Only the pictures whose names hold this word");
  command.add_option("--stages", options->stages,
                     "In place of the screens, how these stages open, such as 1-2000");
  command.add_option("--every", options->every, "With --stages, one stage in so many")
      ->check(CLI::PositiveNumber);
  command.callback([options] { TakeShots(*options); });
}

}  // namespace dw
