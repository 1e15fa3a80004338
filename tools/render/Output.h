// Writing results whole or not at all.
#pragma once

#include <string>

#include "platform/Image.h"

namespace partivo::render {

// Writes `text` to `file` ("-" is standard output) through a temporary file
// renamed into place, so a failure leaves nothing half written.
bool WriteTextFile(const std::string& file, const std::string& text, std::string& error);
bool WritePngFile(const std::string& file, const Image& image, std::string& error);
// "out.png" + "manometer" -> "out-manometer.png"
std::string SiblingPath(const std::string& file, const std::string& suffix);

// A JSON number that always reads back as the same double.
std::string JsonNumber(double v);

}  // namespace partivo::render
