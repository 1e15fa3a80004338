/*
 * Locates the data folder, loads pictures from it and collects what went wrong on the way. DataDir
 * starts from ExecutableDir unless SetDataDir has set an override, and the asset and document
 * folders follow from it at each call. LoadAsset hands failures to ReportDataProblem, whose list
 * waits until TakeDataProblems empties it.
 */
#include "platform/Assets.h"

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/BuildInfo.h"
#include "platform/Png.h"

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <vector>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

#include <cstdlib>

// Under node the folder of the script (its "executable"); in a browser the
// root of the embedded file system.
EM_JS(char*, partivo_script_dir, (), {
    var dir = typeof __dirname !== 'undefined' ? __dirname : '/';
    var size = lengthBytesUTF8(dir) + 1;
    var text = _malloc(size);
    stringToUTF8(dir, text, size);
    return text;
});
#endif

namespace partivo {
namespace {
std::optional<std::filesystem::path>& DirOverride() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}
}  // namespace

std::filesystem::path DataDirOf(const std::filesystem::path& executableDir) {
    return (executableDir / kDataFromExecutable).lexically_normal();
}

const std::filesystem::path& DataDir() {
    // Worked out once, at the first call, even if an override is set; later changes of the current
    // directory do not alter it.
    static const std::filesystem::path installed = DataDirOf(ExecutableDir());
    // The reference may point into the override, so copy the path if it must outlast the next
    // SetDataDir.
    return DirOverride() ? *DirOverride() : installed;
}

void SetDataDir(const std::filesystem::path& dir) {
    if (dir.empty()) {
        DirOverride().reset();
    } else {
        DirOverride() = dir;
    }
}

std::filesystem::path AssetDir() { return DataDir() / "assets"; }

std::filesystem::path DocDir() { return (DataDir() / std::string(kDocFromData)).lexically_normal(); }

Bitmap LoadAsset(std::string_view name, int expectedWidth, int expectedHeight) {
    const std::filesystem::path file = AssetDir() / std::string(name);
    std::string error;
    auto bmp = LoadPng(file, &error);
    if (bmp && bmp->Width() == expectedWidth && bmp->Height() == expectedHeight) return std::move(*bmp);
    // A bitmap at this point means the file loaded but has the wrong size, so the message is made
    // here; otherwise error keeps what LoadPng left in it.
    if (bmp) {
        error = file.string() + ": the picture is " + std::to_string(bmp->Width()) + " x " +
                std::to_string(bmp->Height()) + " pixels, not " + std::to_string(expectedWidth) +
                " x " + std::to_string(expectedHeight);
    }
    ReportDataProblem(error);
    return Bitmap(expectedWidth, expectedHeight, Rgb(255, 0, 255));
}

namespace {
struct DataProblems {
    std::set<std::string> seen;
    std::vector<std::string> unsaid;
};
DataProblems& Problems() {
    static DataProblems problems;
    return problems;
}
}  // namespace

void ReportDataProblem(const std::string& problem) {
    // The second member is true just for a new text, so a picture that fails twice in the same way
    // is queued once, even if the first report has already been taken.
    if (Problems().seen.insert(problem).second) Problems().unsaid.push_back(problem);
}

std::vector<std::string> TakeDataProblems() { return std::exchange(Problems().unsaid, {}); }

void ForgetDataProblems() { Problems() = {}; }

std::filesystem::path ExecutableDir() {
#if defined(_WIN32)
    // The call cuts the name to the buffer without saying so: grow until it fits.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return std::filesystem::current_path();
        // A result equal to the buffer size means the name was cut; 260 characters then become
        // 520, and the call is repeated.
        if (n < buffer.size())
            return std::filesystem::path(std::wstring(buffer.data(), n)).parent_path();
        buffer.resize(buffer.size() * 2);
    }
#elif defined(__APPLE__)
    char buffer[4096];
    uint32_t size = sizeof buffer;
    if (_NSGetExecutablePath(buffer, &size) == 0) {
        return std::filesystem::weakly_canonical(buffer).parent_path();
    }
    return std::filesystem::current_path();
#elif defined(__EMSCRIPTEN__)
    char* dir = partivo_script_dir();
    std::filesystem::path path(dir);
    // The script allocated the text with _malloc, and path already holds its own copy.
    std::free(dir);
    return path;
#else
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
#endif
}

std::string ScaledName(std::string_view name, int scale) {
    if (scale == 1) return std::string(name);
    const std::size_t dot = name.rfind('.');
    return std::string(name.substr(0, dot)) + "@" + std::to_string(scale) + "x" +
           std::string(name.substr(dot));
}

}  // namespace partivo
