// Where the program's data is, and loading pictures from it.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/Bitmap.h"

namespace partivo {

// The data folder: the description texts (and translations in subfolders),
// and assets/ with the pictures and fonts. By default it is found from the
// executable's own folder the way the install lays it out, so an install
// works wherever it is put and the build tree runs as it is; a test may set
// another folder (an empty path goes back to the default).
const std::filesystem::path& DataDir();
void SetDataDir(const std::filesystem::path& dir);
std::filesystem::path DataDirOf(const std::filesystem::path& executableDir);
// Where the documents are installed beside the data (the teacher's guide).
std::filesystem::path DocDir();
// DataDir() / "assets".
std::filesystem::path AssetDir();

// Loads assets/<name>; a missing or broken file gives a magenta bitmap of the
// expected size so the program still shows something.
Bitmap LoadAsset(std::string_view name, int expectedWidth, int expectedHeight);

// The folder of the running executable.
std::filesystem::path ExecutableDir();

}  // namespace partivo
