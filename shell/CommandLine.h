// The desktop program's command line: where it opens (chapter, molecule or
// lattice, language), full screen, and an exact state (the renderer's seed
// and action list). Parsed without a window, so that --help and a wrong
// option are answered without a display.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/Actions.h"

namespace partivo {

struct DesktopOptions {
    int chapter = 1;
    int molecule = 1;  // chapter 2
    int lattice = 0;   // chapter 8: 0 the overview
    std::optional<std::string> language;  // a code FindLanguage knows
    bool fullscreen = false;
    std::optional<std::uint32_t> seed;
    std::vector<Action> actions;
    // A link's state: the world starts paused there (a seed or actions given).
    bool ExactState() const { return seed.has_value() || !actions.empty(); }
};

struct CommandLine {
    std::optional<DesktopOptions> options;  // none: end with `status`
    int status = 0;        // 0 --help and --version, 2 a wrong option
    std::string output;    // for standard output (usage, version)
    std::string error;     // for standard error, "partivo: ..." (one line)
};

// argv without the program's name. Qt's own options (-platform NAME,
// -style NAME, -display NAME, -reverse ...) are passed over for the toolkit.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string DesktopUsage();

}  // namespace partivo
