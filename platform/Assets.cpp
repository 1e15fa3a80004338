#include "platform/Assets.h"

#include <string>

#include "platform/Png.h"

#if defined(_WIN32)
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

namespace partivo {
namespace {
std::filesystem::path& Dir() {
    static std::filesystem::path dir = PARTIVO_SOURCE_ASSET_DIR;
    return dir;
}
}  // namespace

void SetAssetDir(const std::filesystem::path& dir) { Dir() = dir; }
const std::filesystem::path& AssetDir() { return Dir(); }

std::filesystem::path FindAssetDir(const std::filesystem::path& executableDir) {
    std::error_code ec;
    const auto beside = executableDir / "assets";
    if (std::filesystem::is_directory(beside, ec)) return beside;
    return PARTIVO_SOURCE_ASSET_DIR;
}

Bitmap LoadAsset(std::string_view name, int expectedWidth, int expectedHeight) {
    if (auto bmp = LoadPng(AssetDir() / std::string(name))) return std::move(*bmp);
    return Bitmap(expectedWidth, expectedHeight, Rgb(255, 0, 255));
}

std::filesystem::path ExecutableDir() {
#if defined(_WIN32)
    wchar_t buffer[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return std::filesystem::path(std::wstring(buffer, n)).parent_path();
#elif defined(__APPLE__)
    char buffer[4096];
    uint32_t size = sizeof buffer;
    if (_NSGetExecutablePath(buffer, &size) == 0) {
        return std::filesystem::weakly_canonical(buffer).parent_path();
    }
    return std::filesystem::current_path();
#else
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
#endif
}

}  // namespace partivo
