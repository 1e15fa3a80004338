/*
 * Turns a command line or the parts of a page's address into a StartState, and puts a world into
 * that state. ParseCommandLine gives up at the first mistake with status 2 and a message, whereas
 * ParseAddress goes on, collects the problems and still returns a state that can be opened. Both
 * read numbers with ParseInt and lists with ParseActions, and check CheckTotals before accepting
 * the actions. EnterStart then sets the chapter and its choices and runs the actions.
 */
#include "app/CommandLine.h"

#include <array>
#include <set>
#include <string_view>

#include "i18n/Language.h"
#include "platform/BuildInfo.h"
#include "text/Translation.h"

namespace partivo {
namespace {

// The toolkit's options that the program leaves to it, with a value or without.
constexpr std::array<std::string_view, 8> kToolkitWithValue = {
    "-platform", "-style", "-display", "-qwindowgeometry", "-geometry", "-title", "-stylesheet",
    "-platformpluginpath"};
// These stand alone, while each name in the table above also takes the argument after it. An
// option in the wrong table would make the parser swallow or misread its neighbour.
constexpr std::array<std::string_view, 3> kToolkitFlags = {"-reverse", "-sync", "-nograb"};

template <std::size_t N>
bool In(const std::array<std::string_view, N>& names, std::string_view arg) {
    for (std::string_view name : names) {
        if (name == arg) return true;
    }
    return false;
}

}  // namespace

std::string DesktopUsage() {
    return "usage: partivo [--chapter 1..9] [--molecule 1..4] [--lattice 0..3] [--lang CODE]\n"
           "               [--fullscreen] [--seed N] [--do ACTIONS]\n"
           "       partivo --version | --help\n"
           "  --chapter     open this chapter (1 the substance classes .. 9 NaCl)\n"
           "  --molecule    chapter 2's molecule: 1 water, 2 methane, 3 ethane, 4 benzene\n"
           "  --lattice     chapter 8's view: 0 the overview, 1 simple, 2 body-centred,\n"
           "                3 face-centred cubic\n"
           "  --lang        the language: " +
           LanguageCodes() +
           "\n"
           "  --fullscreen  fill the screen (F11 switches)\n"
           "  --seed, --do  open paused in the state partivo-render draws for the same\n"
           "                chapter, seed and actions\n" +
           ActionsUsage();
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    StartState o;
    std::set<std::string> seen;
    bool moleculeGiven = false, latticeGiven = false;
    // Sets status and error and returns the result. The options parsed so far are in o and reach
    // the result at the very end, so a failed parse hands back none of them.
    const auto fail = [&](std::string message) {
        result.status = 2;
        result.error = "partivo: " + message;
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;  // --name=value
        // Split at the first equals sign, so a value may contain others. "--seed=5" leaves
        // "--seed" in arg and "5" in inlineValue.
        if (const std::size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg.resize(eq);
        }
        if (In(kToolkitWithValue, arg)) {
            // Steps over the toolkit option's value, which would otherwise be taken for an unknown
            // option.
            ++i;
            continue;
        }
        if (In(kToolkitFlags, arg)) continue;
        // The name is compared without its "=value", so "--seed=1 --seed 2" is caught as well.
        if (arg.rfind("--", 0) == 0 && !seen.insert(arg).second) {
            return fail(arg + ": given twice; give each option once");
        }
        // Takes the value after the equals sign, or else the next argument, and then moves i past
        // it; it must be called no more than once per option. "--seed=" yields an empty value, not
        // a missing one, and the number check refuses it.
        const auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        const auto flag = [&]() { return !inlineValue; };
        if (arg == "--help" || arg == "-h") {
            result.output = DesktopUsage();
            // Returns at once: arguments after it are not looked at, but a mistake before it has
            // already been reported.
            return result;
        }
        if (arg == "--version") {
            result.output = "partivo " + std::string(kVersion) + "\n";
            return result;
        }
        if (arg == "--fullscreen") {
            if (!flag()) return fail("--fullscreen takes no value");
            o.fullscreen = true;
            continue;
        }
        const bool known = arg == "--chapter" || arg == "--molecule" || arg == "--lattice" ||
                           arg == "--lang" || arg == "--seed" || arg == "--do";
        if (!known) {
            if (arg.empty()) return fail("an empty argument; --help lists the options");
            // Quotes args[i] because arg has lost its "=value" by now.
            return fail("unknown option \"" + args[i] + "\"; --help lists the options");
        }
        const std::optional<std::string> v = value();
        if (!v) return fail(arg + ": missing value");
        if (arg == "--chapter") {
            const auto c = ParseInt(*v, 1, 9);
            if (!c) return fail("--chapter: expected 1..9, got \"" + *v + "\"");
            o.chapter = static_cast<int>(*c);
        } else if (arg == "--molecule") {
            const auto m = ParseInt(*v, 1, 4);
            if (!m) return fail("--molecule: expected 1..4, got \"" + *v + "\"");
            o.molecule = static_cast<int>(*m);
            moleculeGiven = true;
        } else if (arg == "--lattice") {
            const auto l = ParseInt(*v, 0, 3);
            if (!l) return fail("--lattice: expected 0..3, got \"" + *v + "\"");
            o.lattice = static_cast<int>(*l);
            latticeGiven = true;
        } else if (arg == "--lang") {
            if (FindLanguage(*v) == nullptr) {
                return fail("--lang: expected one of " + LanguageCodes() + ", got \"" + *v + "\"");
            }
            o.language = *v;
        } else if (arg == "--seed") {
            // The upper end is the largest 32-bit unsigned number, so the cast below loses
            // nothing.
            const auto s = ParseInt(*v, 0, 4294967295);
            if (!s) return fail("--seed: expected a whole number 0..4294967295, got \"" + *v + "\"");
            o.seed = static_cast<std::uint32_t>(*s);
        } else {  // --do
            std::string error;
            if (!ParseActions(*v, o.actions, error)) return fail(error);
        }
    }
    const std::string chapter = "chapter " + std::to_string(o.chapter);
    // Checked after the loop, as the options may come in any order: "--molecule 3 --chapter 2" is
    // as good as the other way round.
    if (moleculeGiven && o.chapter != 2) {
        return fail("--molecule: only for chapter 2, the molecules; " + chapter + " has none");
    }
    if (latticeGiven && o.chapter != 8) {
        return fail("--lattice: only for chapter 8, the cubic lattices; " + chapter + " has none");
    }
    if (std::string problem = CheckTotals(o.actions); !problem.empty()) return fail(problem);
    result.options = std::move(o);
    return result;
}

StartState ParseAddress(const std::string& chapter, const std::string& molecule,
                        const std::string& lattice, const std::string& seed,
                        const std::string& actions, std::string& error) {
    StartState start;
    std::vector<std::string> problems;
    const auto number = [&](const std::string& text, const char* name, std::int64_t lo,
                            std::int64_t hi) -> std::optional<std::int64_t> {
        // An empty text means that the address does not give this part; the default stays and
        // nothing is reported.
        if (text.empty()) return std::nullopt;
        const auto n = ParseInt(text, lo, hi);
        if (!n) {
            problems.push_back(std::string(name) + ": expected " + std::to_string(lo) + ".." +
                               std::to_string(hi) + ", got \"" + text + "\"");
        }
        return n;
    };
    if (auto c = number(chapter, "chapter", 1, 9)) start.chapter = static_cast<int>(*c);
    if (auto m = number(molecule, "molecule", 1, 4)) start.molecule = static_cast<int>(*m);
    if (auto l = number(lattice, "lattice", 0, 3)) start.lattice = static_cast<int>(*l);
    // Separates mistakes in the place from those in the state. A wrong chapter keeps its default
    // and spares the seed and actions; a problem found after this line drops both of them.
    const std::size_t placeProblems = problems.size();
    if (auto s = number(seed, "seed", 0, 4294967295)) start.seed = static_cast<std::uint32_t>(*s);
    if (!actions.empty()) {
        std::string why;
        if (!ParseActions(actions, start.actions, why)) {
            // The message begins with "--do: "; without the two dashes it reads "do: ", as the
            // address has it.
            problems.push_back(why.substr(why.rfind("--", 0) == 0 ? 2 : 0));
        } else if (std::string totals = CheckTotals(start.actions); !totals.empty()) {
            // CheckTotals begins each of its messages with "--do", so two characters can be cut
            // without a test.
            problems.push_back(totals.substr(2));
        }
    }
    if (problems.size() > placeProblems) {
        // Half a state is not the state the link names.
        start.seed.reset();
        start.actions.clear();
    }
    // Set in every case, so that a message from an earlier call does not remain; empty afterwards
    // means that all parts were accepted.
    error.clear();
    for (const std::string& p : problems) error += (error.empty() ? "" : "; ") + p;
    return start;
}

std::string EnterStart(World& world, const StartState& start) {
    // The chapter comes before the actions, which are checked against it.
    world.SetChapter(start.chapter);
    world.PickMolecule(start.molecule);
    world.PickLattice(start.lattice);
    // A link's state stays on the screen until Play.
    if (start.ExactState()) world.SetPaused(true);
    if (start.actions.empty()) return {};
    // Steps in the list are made here even though the world is paused, since each one calls Tick
    // directly. The result is empty, or the message of the first action that failed.
    return ApplyActions(world, start.actions);
}

}  // namespace partivo
