// Command line of partivo-render.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Actions.h"

namespace partivo::render {

// The action list, its limits and the quoting of values in messages are the
// core's (shell/Actions.h): the desktop's --do and a page's ?do= take the same.
using partivo::Action;
using partivo::kMaxPressesPerRun;
using partivo::kMaxStepsPerRun;
using partivo::ParseActions;
using partivo::ParseInt;
using partivo::Quoted;
using partivo::Shortened;
using partivo::TotalSteps;

// The largest picture a run draws, each way: the screen's size times the
// scale. At the limit a run takes under a second and some 200 MB, and every
// picture it writes is one the program's own PNG reader takes.
inline constexpr int kMaxDrawnSide = 8192;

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
    std::string manometerFile;  // empty: beside an ordinary --png file; chapter 5 only
    bool force = false;  // replace output files that are read-only or someone else's
    // The readings recorded as CSV; empty: none; "-": standard output.
    // Chapters 3..7 only: a row every `sample` steps through the whole run.
    std::string csvFile;
    int sample = 10;
};

// Parses argv; on failure returns nullopt and a one-line message naming the
// argument, or the message "help" or "version" when that was asked for. A
// value a message quotes is cut short and shown as the terminal would not act on it.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

std::string UsageText();

}  // namespace partivo::render
