#pragma once

#include "bakery/atlas.h"
#include "bakery/sheet.h"

// The C++ through which the game names its pictures: the namespace ResourceManager.
namespace dw::bakery {

// Writes <folder>/<sheet>.h for each sheet. Throws if two sheets share a picture's name.
void WriteDeclarations(const std::vector<Path>& sheetFiles, const Path& folder);

void WriteDefinitions(const Atlas& atlas, const Path& file);

}  // namespace dw::bakery
