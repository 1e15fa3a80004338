#include "tools/render/Output.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "platform/Files.h"
#include "platform/Png.h"

namespace partivo::render {
namespace fs = std::filesystem;

bool WriteOutput(const std::string& file, std::string_view bytes, std::string& error) {
    if (file == "-") {
        std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::cout.flush();
        if (std::cout) return true;
        error = "cannot write to standard output";
        return false;
    }
    std::string reason;
    if (WriteWholeFile(file, bytes, reason)) return true;
    error = "cannot write " + file + ": " + reason;
    return false;
}

bool WritePngFile(const std::string& file, const Image& image, std::string& error) {
    const std::string png = EncodePng(image.GetBitmap());
    if (png.empty()) {
        error = "cannot write " + file + ": the picture is empty";
        return false;
    }
    return WriteOutput(file, png, error);
}

std::string SiblingPath(const std::string& file, const std::string& suffix) {
    fs::path p(file);
    const std::string stem = p.stem().string();
    const std::string ext = p.has_extension() ? p.extension().string() : std::string(".png");
    return (p.parent_path() / (stem + "-" + suffix + ext)).string();
}

}  // namespace partivo::render
