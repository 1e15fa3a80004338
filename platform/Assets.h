// Where the program's pictures and fonts are, and loading them.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/Bitmap.h"

namespace partivo {

// The folder holding the images and fonts/. Front ends set it once (the
// folder "assets" beside the executable); until then the source tree's.
void SetAssetDir(const std::filesystem::path& dir);
const std::filesystem::path& AssetDir();
// "assets" beside the executable when that exists, else the source tree's.
std::filesystem::path FindAssetDir(const std::filesystem::path& executableDir);

// Loads assets/<name>; a missing or broken file gives a magenta bitmap of the
// expected size so the program still shows something.
Bitmap LoadAsset(std::string_view name, int expectedWidth, int expectedHeight);

// The folder of the running executable.
std::filesystem::path ExecutableDir();

}  // namespace partivo
