// Where the program's data is, and loading pictures from it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

// Loads assets/<name>. A missing or damaged file, or a picture of another
// size, gives a magenta bitmap of the expected size, which no one takes for
// the real picture, and is reported as a data problem.
Bitmap LoadAsset(std::string_view name, int expectedWidth, int expectedHeight);
// The picture `name` drawn `scale` times as large: name@2x.png, name@3x.png.
std::string ScaledName(std::string_view name, int scale);
// The largest scale the artwork is drawn at.
inline constexpr int kMaxArtworkScale = 3;

// What of the program's data could not be used, each said once, as
// "PATH: why": pictures and fonts report here as they are loaded, so that a
// front end can name everything that is missing or damaged in one message.
void ReportDataProblem(const std::string& problem);
// The problems reported since the last call, in the order they were found.
std::vector<std::string> TakeDataProblems();
// Forgets every problem, said or not (for tests).
void ForgetDataProblems();

// The folder of the running executable.
std::filesystem::path ExecutableDir();

}  // namespace partivo
