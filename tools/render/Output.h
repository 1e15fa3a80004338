// Writing results whole or not at all.
#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "platform/Image.h"

namespace partivo::render {

// Writes `bytes` to `file`; "-" is standard output. A regular file is
// replaced whole or left as it was; a device, a pipe or the target of a
// symbolic link is written through (see WriteWholeFile). On failure `error`
// says "cannot write FILE: why".
bool WriteOutput(const std::string& file, std::string_view bytes, std::string& error);
bool WritePngFile(const std::string& file, const Image& image, std::string& error);
// "out.png" + "manometer" -> "out-manometer.png"
std::string SiblingPath(const std::string& file, const std::string& suffix);

}  // namespace partivo::render
