/*
 * Reads a comma-separated list of actions into names and arguments and carries them out on the
 * world. ParseActions checks the shape of the list alone; whether a name, a count or a value fits
 * is decided by ApplyAction, against the chapter the world is in. CheckTotals adds up the counts
 * of the whole list and is to be called between the two, since ApplyActions does not do it. The
 * checks and handlers report through a string that is empty on success, so a caller tests it for
 * being empty.
 */
#include "app/Actions.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "platform/Terminal.h"
#include "navigation/Navigation.h"
#include "app/World.h"
#include "simulation/Controls.h"

namespace partivo {

std::optional<std::int64_t> ParseInt(const std::string& text, std::int64_t lo, std::int64_t hi) {
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars accepts a minus but no plus, so a leading plus is stepped over by hand.
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // A number too large for 64 bits sets ec, and ptr != end refuses anything left over, as in
    // "12x". An empty text or a lone "+" leaves nothing to read and is refused too.
    if (ec != std::errc() || ptr != end || begin == end || value < lo || value > hi) {
        return std::nullopt;
    }
    return value;
}

std::string Shortened(std::string_view value) {
    constexpr std::size_t kShown = 60;
    std::string shown(value);
    if (shown.size() > kShown) {
        // shown[cut] is the first byte to be dropped. If it continues a UTF-8 character, the loop
        // goes back to that character's first byte: with a two-byte character at 59 and 60, cut
        // becomes 59 and the character is left out whole.
        std::size_t cut = kShown;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
        shown = shown.substr(0, cut) + "...";
    }
    // Comes after the cut, so the limit of 60 counts the bytes of the value itself, not those of
    // what ForTerminal makes of it.
    return ForTerminal(shown);
}

std::string Quoted(std::string_view value) {
    // Built up rather than "\"" + ...: GCC 12 at -O3 warns falsely of an
    // overlapping copy in that.
    std::string quoted(1, '"');
    quoted += Shortened(value);
    quoted += '"';
    return quoted;
}

bool ParseActions(const std::string& list, std::vector<Action>& out, std::string& error) {
    if (list.empty()) {
        error = "--do: no actions given";
        return false;
    }
    std::size_t pos = 0;
    std::string previous;
    // The test is <= so that a comma at the end is noticed. In "steps:3," the comma is at 7, pos
    // becomes 8, equal to the size, and one more turn finds an empty item. Without that comma pos
    // becomes size + 1 and the loop ends.
    for (int number = 1; pos <= list.size(); ++number) {
        std::size_t comma = list.find(',', pos);
        if (comma == std::string::npos) comma = list.size();
        const std::string item = list.substr(pos, comma - pos);
        if (item.empty()) {
            // number == 1 means that nothing stood before the first comma. Later an empty item
            // lies either at the end of the list or between two commas, and the item before it is
            // quoted to help find the spot.
            error = "--do: action " + std::to_string(number) + " is empty (" +
                    (number == 1 ? std::string("a comma at the start")
                                 : (comma == list.size() ? "a comma at the end, after "
                                                         : "two commas, after ") +
                                       Quoted(previous)) +
                    ")";
            return false;
        }
        Action action;
        std::size_t start = 0;
        std::size_t colon = item.find(':');
        action.name = item.substr(0, colon);
        // Each colon begins an argument: "press:10:20" gives the arguments "10" and "20". "up:"
        // gives one empty argument, which Count refuses later, while "up" gives none.
        while (colon != std::string::npos) {
            start = colon + 1;
            colon = item.find(':', start);
            action.args.push_back(
                item.substr(start, colon == std::string::npos ? colon : colon - start));
        }
        if (action.name.empty()) {
            error = "--do: action " + std::to_string(number) + " has no name: " + Quoted(item);
            return false;
        }
        // Appended to whatever out holds, and the entries before a bad one stay in it when false
        // is returned. A caller that goes on after an error must clear the list.
        out.push_back(std::move(action));
        previous = item;
        pos = comma + 1;
    }
    return true;
}

namespace {

// Counts of the named counted actions, in all; a count that does not parse
// is left to ApplyAction, which says what is wrong with it.
std::int64_t Total(const std::vector<Action>& actions, std::initializer_list<const char*> names) {
    std::int64_t total = 0;
    for (const Action& a : actions) {
        for (const char* name : names) {
            // An entry with no argument or several adds nothing to the total; Count refuses it
            // when its turn comes.
            if (a.name != name || a.args.size() != 1) continue;
            // Saturates: one count past the limit is enough to refuse the run.
            if (auto n = ParseInt(a.args[0], 0, kMaxStepsPerRun + 1)) {
                // Each count is at most 1000001 here and the total is held at 2000002, so the sum
                // cannot overflow however long the list is.
                total = std::min(total + *n, 2 * (kMaxStepsPerRun + 1));
            } else if (ParseInt(a.args[0], 0, std::numeric_limits<std::int64_t>::max())) {
                // A count above that limit which still fits 64 bits sets the total to its ceiling:
                // "up:5000000" gives 2000002, which CheckTotals refuses before any press is made.
                total = 2 * (kMaxStepsPerRun + 1);
            }
        }
    }
    return total;
}

constexpr std::int64_t kMaxCount = kMaxStepsPerRun;

// A position in display pixels; generous, as a captured mouse may leave the image.
constexpr std::int64_t kMaxCoordinate = 100000;

// Used by ApplyToModel to word its refusal. An experiment action added here is told to belong to
// an experiment instead of being called unknown.
constexpr std::string_view kExperimentActions[] = {"steps",  "up",      "down",
                                                   "volume", "barrier", "gravity"};

// Returns a message, or an empty string with the number in count; on failure count is left as it
// was.
std::string Count(const Action& action, std::int64_t& count) {
    if (action.args.size() != 1)
        return action.name + ": expected one count, e.g. " + action.name + ":10";
    const auto n = ParseInt(action.args[0], 0, kMaxCount);
    if (!n)
        return action.name + ": expected a count 0.." + std::to_string(kMaxCount) + ", got " +
               Quoted(action.args[0]);
    count = *n;
    return {};
}

std::string ApplyToExperiment(World& world, const Action& action) {
    const int chapter = world.Chapter();
    const ExperimentId experiment = ExperimentOfChapter(chapter);
    const std::string& name = action.name;
    if (name == "steps" || name == "up" || name == "down") {
        std::int64_t count = 0;
        // Checked before the loop, so a refused action has not changed the world. A count of 0 is
        // accepted and does nothing.
        if (std::string e = Count(action, count); !e.empty()) return e;
        for (std::int64_t i = 0; i < count; ++i) {
            if (name == "steps") {
                world.Tick();
            } else if (name == "up") {
                world.TemperatureUp(experiment);
            } else {
                world.TemperatureDown(experiment);
            }
        }
        return {};
    }
    if (name == "volume") {
        if (chapter != 5) return "volume: only in chapter 5";
        // The upper end depends on the display's metrics, so the range in the messages is made
        // anew each time.
        const int maximum = VolumeMaximum(world.Metrics());
        const std::string range = std::to_string(kVolumeMinimum) + ".." + std::to_string(maximum);
        if (action.args.size() != 1) return "volume: expected one position " + range;
        const auto p = ParseInt(action.args[0], kVolumeMinimum, maximum);
        if (!p) return "volume: expected a position " + range + ", got " + Quoted(action.args[0]);
        world.VolumeChange(static_cast<int>(*p));
        return {};
    }
    if (name == "barrier") {
        if (chapter != 6) return "barrier: only in chapter 6";
        if (!action.args.empty()) return "barrier takes no value";
        world.ToggleBarrier();
        return {};
    }
    if (name == "gravity") {
        if (chapter != 7) return "gravity: only in chapter 7";
        // Checked like volume: the window's field has its own, forgiving rule.
        if (action.args.size() != 1) return "gravity: expected one value, a whole number 0..10";
        const auto g = ParseInt(action.args[0], 0, 10);
        if (!g) return "gravity: expected a whole number 0..10, got " + Quoted(action.args[0]);
        // The handler takes text, as from the input field. Writing the parsed number back gives it
        // a plain form: "+7" and "007" both arrive as "7".
        world.GravityText(std::to_string(*g));
        return {};
    }
    if (name == "values") {
        if (!action.args.empty()) return "values takes no value";
        world.ShowValues(true);
        return {};
    }
    // Known names in the wrong chapter get a message of their own, so that they are not taken for
    // misspellings.
    if (name == "press" || name == "move" || name == "release") {
        return name + ": only in chapters 2, 8 and 9";
    }
    return "unknown action " + Quoted(name);
}

std::string ApplyToModel(World& world, const Action& action) {
    for (std::string_view name : kExperimentActions) {
        if (action.name == name) {
            return action.name + " is an experiment action; chapter " +
                   std::to_string(world.Chapter()) + " shows a model";
        }
    }
    // Press, move and release are separate calls, so a drag is written as several entries:
    // "press:10:10,move:40:10,release".
    if (action.name == "press" || action.name == "move") {
        if (action.args.size() != 2) return action.name + " expects X:Y";
        const auto x = ParseInt(action.args[0], -kMaxCoordinate, kMaxCoordinate);
        const auto y = ParseInt(action.args[1], -kMaxCoordinate, kMaxCoordinate);
        if (!x || !y) {
            return action.name + ": expected whole pixel positions, got " +
                   Quoted(action.args[0] + ":" + action.args[1]);
        }
        if (action.name == "press") {
            world.MouseDown(static_cast<int>(*x), static_cast<int>(*y));
        } else {
            world.MouseMove(static_cast<int>(*x), static_cast<int>(*y));
        }
        return {};
    }
    if (action.name == "release") {
        if (!action.args.empty()) return "release takes no value";
        world.MouseUp();
        return {};
    }
    return "unknown action " + Quoted(action.name);
}

}  // namespace

std::int64_t TotalSteps(const std::vector<Action>& actions) { return Total(actions, {"steps"}); }
// Both directions count towards one limit: "up:600000,down:600000" makes 1200000 and is refused,
// though each count alone would pass.
std::int64_t TotalPresses(const std::vector<Action>& actions) { return Total(actions, {"up", "down"}); }

std::string CheckTotals(const std::vector<Action>& actions) {
    if (TotalSteps(actions) > kMaxStepsPerRun) {
        return "--do: more than " + std::to_string(kMaxStepsPerRun) +
               " steps in all; one run makes at most that many (almost three hours of the "
               "window's animation)";
    }
    if (TotalPresses(actions) > kMaxPressesPerRun) {
        return "--do: more than " + std::to_string(kMaxPressesPerRun) +
               " presses of the temperature arrows in all; one run makes at most that many";
    }
    return {};
}

std::string ApplyAction(World& world, const Action& action) {
    const ChapterView view = world.View();
    // Handled before the chapter is looked at, so that both looks can be chosen in every chapter,
    // including the first, which refuses all else.
    if (action.name == "flat" || action.name == "3d") {
        if (!action.args.empty()) return action.name + " takes no value";
        // A model shows the look at once, an experiment with its next step.
        world.SetLook3D(action.name == "3d");
        if (view.model != ModelId::None) world.DrawModel(view.model);
        return {};
    }
    if (world.Chapter() == 1) {
        return Quoted(action.name) + ": chapter 1 shows the substance classes and takes no actions";
    }
    if (view.experiment != ExperimentId::None) return ApplyToExperiment(world, action);
    return ApplyToModel(world, action);
}

std::string ApplyActions(World& world, const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        // The first failure ends the list. What the earlier actions did stays in the world, and
        // HoldFrame below is not reached.
        if (std::string problem = ApplyAction(world, action); !problem.empty()) {
            return "--do: " + problem;
        }
    }
    // Shown as the renderer writes it, whatever the last action was.
    world.HoldFrame();
    return {};
}

// The reverse of ParseActions: the name "press" with the arguments "10" and "20" gives
// "press:10:20". An empty list gives an empty text, which ParseActions would refuse.
std::string ActionsText(const std::vector<Action>& actions) {
    std::string text;
    for (const Action& action : actions) {
        if (!text.empty()) text += ',';
        text += action.name;
        for (const std::string& arg : action.args) text += ':' + arg;
    }
    return text;
}

std::string ActionsUsage() {
    return "actions (comma-separated): steps:K up:K down:K volume:P barrier gravity:0..10\n"
           "                           press:X:Y move:X:Y release flat 3d values\n";
}

}  // namespace partivo
