// PNG files to and from bitmaps. A palette PNG keeps its palette on the bitmap.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Bitmap.h"

namespace partivo {

// The largest picture decoded, each way; more is refused before decoding.
inline constexpr int kMaxPngSide = 8192;
// The largest PNG file read.
inline constexpr std::size_t kMaxPngBytes = 64u << 20;

std::optional<Bitmap> LoadPng(const std::filesystem::path& file, std::string* error = nullptr);
std::optional<Bitmap> DecodePng(std::string_view png, std::string* error = nullptr);
// A true-colour PNG; empty when the bitmap is.
std::string EncodePng(const Bitmap& bitmap);
// Writes a true-colour PNG; returns false (and says why) when it cannot.
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace partivo
