// Command line of partivo-render.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace partivo::render {

// One entry of --do: "name" or "name:arg" or "name:arg:arg".
struct Action {
    std::string name;
    std::vector<std::string> args;
};

struct Options {
    int screenWidth = 1920;
    int screenHeight = 1080;
    std::optional<std::uint32_t> seed;
    int chapter = 4;
    int molecule = 1;  // chapter 2
    int lattice = 1;   // chapter 8
    std::vector<Action> actions;
    std::string pngFile;   // empty: none
    std::string jsonFile;  // empty: none; "-": standard output
    std::string graphFile;  // empty: none; chapters 3..7 only
};

// Parses argv; on failure returns nullopt and a one-line message naming the
// argument, or the message "help" or "version" when that was asked for.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// "steps:200,up:10" -> actions; false and a message on a malformed list.
bool ParseActions(const std::string& list, std::vector<Action>& out, std::string& error);

// Whole number in [lo, hi], or nullopt. 64 bits wide: `long` has 32 in WebAssembly.
std::optional<std::int64_t> ParseInt(const std::string& text, std::int64_t lo, std::int64_t hi);

std::string UsageText();

}  // namespace partivo::render
