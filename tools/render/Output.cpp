#include "tools/render/Output.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/Png.h"

namespace partivo::render {
namespace fs = std::filesystem;

bool WriteTextFile(const std::string& file, const std::string& text, std::string& error) {
    if (file == "-") {
        std::cout << text;
        std::cout.flush();
        return static_cast<bool>(std::cout);
    }
    const fs::path target(file);
    fs::path temp = target;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary);
        out << text;
        if (!out) {
            error = "cannot write " + file;
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        error = "cannot write " + file + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool WritePngFile(const std::string& file, const Image& image, std::string& error) {
    const fs::path target(file);
    fs::path temp = target;
    temp += ".tmp";
    if (!SavePng(image.GetBitmap(), temp, &error)) {
        std::error_code ec;
        fs::remove(temp, ec);
        error = "cannot write " + file + (error.empty() ? "" : ": " + error);
        return false;
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        error = "cannot write " + file + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::string SiblingPath(const std::string& file, const std::string& suffix) {
    fs::path p(file);
    const std::string stem = p.stem().string();
    const std::string ext = p.has_extension() ? p.extension().string() : std::string(".png");
    return (p.parent_path() / (stem + "-" + suffix + ext)).string();
}

std::string JsonNumber(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

}  // namespace partivo::render
