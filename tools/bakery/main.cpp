// Turns the SVG sheets into atlas pages and the code that names their pictures. cmake/Art.cmake
// runs its steps.

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "bakery/contact_sheet.h"
#include "bakery/png.h"
#include "bakery/registry.h"

namespace dw::bakery {
namespace {

constexpr const char* usage =
    "usage: bakery declare HEADER_FOLDER SHEET...\n"
    "       bakery render SHEET PICTURES CONTACT_SHEET SHARED_SVG...\n"
    "       bakery pack ATLAS PAGE_SIZE ASSET_FOLDER SOURCE_FILE PICTURES...\n"
    "       bakery icon SHEET PNG SHARED_SVG...";

void RenderSheet(const Path& sheet, const Path& picturesFile, const Path& contactSheet,
                 const std::vector<Path>& sharedFiles) {
  // The pictures file is both input and output: the pictures of the last run are loaded before
  // SavePictures replaces them, so Render can reuse their pixels.
  const auto pictures = Render(Sheet(sheet), sharedFiles, LoadPictures(picturesFile));
  const bool isNew = SavePictures(pictures, picturesFile);
  // An unchanged pictures file leaves the contact sheet alone, unless that has been deleted.
  if (isNew || !exists(contactSheet)) WriteContactSheet(pictures, contactSheet);
}

void Pack(const std::string& name, int pageSize, const Path& assetFolder, const Path& sourceFile,
          const std::vector<Path>& picturesFiles) {
  std::vector<Picture> pictures;
  for (const Path& file : picturesFiles) {
    std::ranges::move(LoadPictures(file), std::back_inserter(pictures));
  }
  // The atlas takes the pictures over, so the vector must not be used after this.
  const Atlas atlas(name, std::move(pictures), pageSize);
  atlas.WritePages(assetFolder);
  WriteDefinitions(atlas, sourceFile);
}

void RenderIcon(const Path& sheet, const Path& file, const std::vector<Path>& sharedFiles) {
  // An icon starts from no earlier pictures, and only the first symbol is kept. A sheet without
  // symbols makes at() throw.
  Picture icon = Render(Sheet(sheet), sharedFiles, {}).at(0);
  // Rendering leaves premultiplied pixels, but WritePng expects straight alpha.
  std::ranges::transform(icon.pixels, icon.pixels.begin(), Unpremultiplied);
  WritePng(icon.pixels, icon.width, file);
}

// Expects the words after the program's name. Each size test covers the fixed words of its
// command, so the indexing stays in range; the list at the end may be empty.
void Run(const std::vector<Path>& words) {
  const auto from = [&](int first) { return std::vector(words.begin() + first, words.end()); };
  if (words.size() >= 2 && words[0] == "declare") {
    WriteDeclarations(from(2), words[1]);
  } else if (words.size() >= 4 && words[0] == "render") {
    RenderSheet(words[1], words[2], words[3], from(4));
  } else if (words.size() >= 5 && words[0] == "pack") {
    // A page size that is not a number makes stoi throw, which main reports like any other
    // failure.
    Pack(words[1], std::stoi(words[2]), words[3], words[4], from(5));
  } else if (words.size() >= 3 && words[0] == "icon") {
    RenderIcon(words[1], words[2], from(3));
  } else {
    throw std::runtime_error(usage);
  }
}

}  // namespace
}  // namespace dw::bakery

int main(int argc, char** argv) {
  try {
    dw::bakery::Run({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
