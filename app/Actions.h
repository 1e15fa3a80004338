// A list of the pupil's actions, "steps:300,volume:500,barrier": what the
// renderer's --do, the desktop's --do and a page's ?do= take, parsed and
// applied to the world by the same code, so that the same seed and list give
// the same state and the same pixels everywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace partivo {

class World;

// One entry: "name" or "name:arg" or "name:arg:arg".
struct Action {
    std::string name;
    std::vector<std::string> args;
};

// One run makes at most this many steps, and at most this many presses of the
// temperature arrows: 10^6 steps are almost three hours of the window's
// animation (about 100 steps a second) and a minute or two of rendering.
inline constexpr std::int64_t kMaxStepsPerRun = 1000000;
inline constexpr std::int64_t kMaxPressesPerRun = 1000000;

// "steps:200,up:10" -> actions; false and a message on a malformed list.
bool ParseActions(const std::string& list, std::vector<Action>& out, std::string& error);

// A value as a message shows it: at most 60 bytes of it, cut between
// characters, and nothing in it a terminal would act on.
std::string Shortened(std::string_view value);
// A value as a message quotes it: in quotes, at most 60 bytes of it (cut
// between characters), and nothing in it a terminal would act on.
std::string Quoted(std::string_view value);

// Whole number in [lo, hi], or nullopt. 64 bits wide: `long` has 32 in WebAssembly.
std::optional<std::int64_t> ParseInt(const std::string& text, std::int64_t lo, std::int64_t hi);

// The steps ("steps:K") of a list of actions, in all; the presses of the
// temperature arrows ("up:K", "down:K").
std::int64_t TotalSteps(const std::vector<Action>& actions);
std::int64_t TotalPresses(const std::vector<Action>& actions);

// The list's limits in all; empty, or the message that refuses the list.
std::string CheckTotals(const std::vector<Action>& actions);

// Applies one action to the world's chapter through the handlers the windows
// call ("steps:K" makes K steps, drawn, whatever the clock says); returns an
// empty string, or a one-line message and nothing done. After the set-up.
std::string ApplyAction(World& world, const Action& action);

// The actions of the list in turn, up to the first that fails; empty or
// that one's message, prefixed "--do: " as the renderer says it. The display
// then keeps the picture the list left until the next step (HoldFrame).
std::string ApplyActions(World& world, const std::vector<Action>& actions);

// The list written back ("steps:300,volume:500").
std::string ActionsText(const std::vector<Action>& actions);

// The action names, for a usage text.
std::string ActionsUsage();

}  // namespace partivo
