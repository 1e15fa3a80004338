// PNG files to and from bitmaps. A palette PNG keeps its palette on the bitmap.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Bitmap.h"

namespace partivo {

std::optional<Bitmap> LoadPng(const std::filesystem::path& file, std::string* error = nullptr);
// Writes a true-colour PNG; returns false (and says why) when it cannot.
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace partivo
