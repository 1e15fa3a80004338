// Writing results whole or not at all, each to a file of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "platform/Image.h"
#include "tools/render/Options.h"

namespace partivo::render {

// One file a run writes: the option that asks for it and the file's name
// ("-" is standard output).
struct OutputFile {
    enum class What { Display, Manometer, Graph, Json, Describe, Csv };
    What what;
    std::string option;
    std::string file;
};

// The files the options ask for, in the order they are written. In chapter 5
// the manometer goes to --manometer, or else beside an ordinary --png file
// (out.png: out-manometer.png); beside a device or a pipe it is not written,
// and `note` says so.
std::vector<OutputFile> PlanOutputs(const Options& options, std::string& note);

// Why the outputs cannot be written, before anything is: two of them at one
// file (the same file by whatever name, standard output and devices too), or
// an existing file that should not be replaced (ReplaceRefusal) unless
// `force`. Empty when they can.
std::string CheckOutputs(const std::vector<OutputFile>& outputs, bool force);

// Writes `bytes` to `file`; "-" is standard output. A regular file is
// replaced whole or left as it was, and one that should not be replaced is
// left alone unless `force`; a device, a pipe or the target of a symbolic
// link is written through (see WriteWholeFile). On failure `error` says
// "cannot write FILE: why".
bool WriteOutput(const std::string& file, std::string_view bytes, bool force, std::string& error);
bool WritePngFile(const std::string& file, const Image& image, bool force, std::string& error);
// "out.png" + "manometer" -> "out-manometer.png"
std::string SiblingPath(const std::string& file, const std::string& suffix);

}  // namespace partivo::render
