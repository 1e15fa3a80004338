// Command line of partivo-render.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/Actions.h"

namespace partivo::render {

// The action list and its limits are the core's (shell/Actions.h): the
// desktop's --do and a page's ?do= take the same.
using partivo::Action;
using partivo::kMaxPressesPerRun;
using partivo::kMaxStepsPerRun;

struct Options {
    int screenWidth = 1920;
    int screenHeight = 1080;
    // Pixels drawn for each of the layout's: 2 or 3 as on a high-DPI screen.
    int scale = 1;
    std::optional<std::uint32_t> seed;
    int chapter = 4;
    int molecule = 1;  // chapter 2
    int lattice = 1;   // chapter 8
    std::vector<Action> actions;
    std::string language = "en";  // --lang: English unless asked, so a picture is everyone's
    std::string pngFile;   // empty: none
    std::string jsonFile;  // empty: none; "-": standard output
    bool quiet = false;    // no progress report
    std::string describeFile;  // the screen reader's text; empty: none; "-": standard output
    std::string graphFile;  // empty: none; chapters 3..7 only
};

// Parses argv; on failure returns nullopt and a one-line message naming the
// argument, or the message "help" or "version" when that was asked for.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

std::string UsageText();

}  // namespace partivo::render
