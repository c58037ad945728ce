#pragma once

#include <filesystem>

#include "platform/drawing.h"

namespace dw {

// Both throw if the file cannot be used.
Bitmap ReadPng(const std::filesystem::path& file);
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace dw
