// The desktop program's command line: where it opens (chapter, molecule or
// lattice, language), full screen, and an exact state (the renderer's seed
// and action list). Parsed without a window, so that --help and a wrong
// option are answered without a display.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Actions.h"
#include "app/World.h"

namespace partivo {

// Where a window opens: what the desktop's options and a page's address give.
struct StartState {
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
    std::optional<StartState> options;  // none: end with `status`
    int status = 0;        // 0 --help and --version, 2 a wrong option
    std::string output;    // for standard output (usage, version)
    std::string error;     // for standard error, "partivo: ..." (one line)
};

// argv without the program's name. Qt's own options (-platform NAME,
// -style NAME, -display NAME, -reverse ...) are passed over for the toolkit.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string DesktopUsage();

// A page's address: the values of its parameters chapter, molecule, lattice,
// seed and do, each empty when absent (the others, the language among them,
// are not this one's). A value that is wrong is named in `error`: the place
// keeps what could be read, an exact state is refused whole.
StartState ParseAddress(const std::string& chapter, const std::string& molecule,
                        const std::string& lattice, const std::string& seed,
                        const std::string& actions, std::string& error);

// Brings a world just set up (from the start's seed) to the start: the
// chapter, molecule and lattice, the actions, and paused for an exact state.
// Returns the actions' problem (empty: none); the world is then at the place,
// without the rest of the list.
std::string EnterStart(World& world, const StartState& start);

}  // namespace partivo
