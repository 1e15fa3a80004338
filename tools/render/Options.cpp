/*
 * Turns the arguments of partivo-render into an Options, or into a message that says why it
 * cannot. ParseOptions goes through them once and checks each value by itself; what depends on
 * several options, such as a molecule and its chapter, is checked after the loop, so these checks
 * do not depend on the order of the arguments. The first problem found ends the parsing. The
 * actions of --do and the count of --steps end up in one list, whose totals are checked last.
 */
#include "tools/render/Options.h"

#include <charconv>
#include <limits>
#include <set>

#include "platform/Terminal.h"

namespace partivo::render {

namespace {

// Why `file` cannot be an output's name, or empty: an option, most likely,
// whose file name was left out.
std::string FileValueProblem(const std::string& file, bool standardOutput) {
    // Tested first, since file[0] below needs at least one character.
    if (file.empty()) return standardOutput ? "expected a file name or -" : "expected a file name";
    // A lone "-" has to be dealt with before the test for a leading "-", or standard output would
    // be refused as an option.
    if (file == "-") return standardOutput ? std::string() : "expected a file name; - (standard output) takes no picture";
    // For "--png --json out.json" the value of --png is "--json", and it is caught here before a
    // file of that name can be written.
    if (file[0] == '-') {
        return "expected a file name, got " + Quoted(file) +
               ", which looks like an option; a file of that name is written as " + Quoted("./" + file);
    }
    return {};
}

}  // namespace

namespace {

// The --graph check and MakeExperimentScene spell out the same range, so the three must change
// together.
bool IsExperimentChapter(int c) { return c >= 3 && c <= 7; }

}  // namespace

// The limits and defaults are typed into this text, so a change to kMaxStepsPerRun, kMaxDrawnSide
// or the default of sample has to be made here as well.
std::string UsageText() {
    return "usage: partivo-render [--screen WxH] [--scale 1..3] [--seed N] --chapter 1..9\n"
           "                      [--molecule 1..4] [--lattice 1..3] [--do ACTIONS] [--steps N]\n"
           "                      [--quiet] [--lang CODE] [--png FILE] [--json FILE|-]\n"
           "                      [--describe FILE|-] [--graph FILE] [--manometer FILE] [--force]\n"
           "                      [--csv FILE|-] [--sample K]\n"
           "       partivo-render --version | --help\n"
           "  --molecule goes with chapter 2, --lattice with chapter 8, --steps with 3..7,\n"
           "  --manometer with 5 (else it is written beside an ordinary --png file), --csv\n"
           "  with 3..7 (the readings, a row every K steps of --sample, 10 unless given);\n"
           "  each option at most once; at most 1000000 steps and 1000000 presses in all;\n"
           "  the screen times the scale at most 8192 pixels each way; each output its own\n"
           "  file; a read-only file or another user's is replaced only with --force.\n" +
           ActionsUsage();
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    // Kept apart from o.actions until the end, so that these steps come after the actions of --do
    // even when --steps is given first.
    std::optional<std::int64_t> steps;
    // Holds the arguments that begin with "--", both to refuse a second one and to tell later
    // whether --sample was given, which its default of 10 would hide.
    std::set<std::string> seen;
    // The fields of Options have defaults, so they cannot show whether an option was given:
    // "--molecule 1" with chapter 4 must be refused though 1 is the default.
    bool moleculeGiven = false;
    bool latticeGiven = false;
    bool chapterGiven = false;
    const auto fail = [&](std::string message) {
        error = std::move(message);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument, whatever it looks like, and moves i past it, so the loop does
        // not read a value as an option. With nothing left it sets error itself, and callers only
        // return nullopt.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = arg + ": missing value";
                return false;
            }
            v = args[++i];
            return true;
        };
        if (arg.rfind("--", 0) == 0 && !seen.insert(arg).second) {
            return fail(arg + ": given twice; give each option once");
        }
        std::string v;
        // Returns at once: later arguments are not looked at and --chapter is not asked for, but a
        // mistake before --help is reported instead.
        if (arg == "--help" || arg == "-h") {
            error = "help";
            return std::nullopt;
        } else if (arg == "--version") {
            error = "version";
            return std::nullopt;
        } else if (arg == "--screen") {
            if (!value(v)) return std::nullopt;
            // "1920x1080" is split at the first x into 1920 and 1080. Without an x both halves
            // stay empty and the message below is given. The upper bound is only a first one, as
            // the scale may still follow.
            const auto x = v.find('x');
            auto w = x == std::string::npos ? std::nullopt : ParseInt(v.substr(0, x), 320, 16384);
            auto h = x == std::string::npos ? std::nullopt : ParseInt(v.substr(x + 1), 240, 16384);
            if (!w || !h)
                return fail("--screen: expected WxH (at least 320x240), got " + Quoted(v));
            o.screenWidth = static_cast<int>(*w);
            o.screenHeight = static_cast<int>(*h);
        } else if (arg == "--scale") {
            if (!value(v)) return std::nullopt;
            auto k = ParseInt(v, 1, 3);
            if (!k) return fail("--scale: expected 1, 2 or 3, got " + Quoted(v));
            o.scale = static_cast<int>(*k);
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            // The bound is the largest 32-bit unsigned number, so the cast below loses nothing.
            auto s = ParseInt(v, 0, 4294967295);
            if (!s) return fail("--seed: expected a whole number 0..4294967295, got " + Quoted(v));
            o.seed = static_cast<std::uint32_t>(*s);
        } else if (arg == "--chapter") {
            if (!value(v)) return std::nullopt;
            auto c = ParseInt(v, 1, 9);
            if (!c) return fail("--chapter: expected 1..9, got " + Quoted(v));
            o.chapter = static_cast<int>(*c);
            chapterGiven = true;
        } else if (arg == "--molecule") {
            if (!value(v)) return std::nullopt;
            auto m = ParseInt(v, 1, 4);
            if (!m) return fail("--molecule: expected 1..4, got " + Quoted(v));
            o.molecule = static_cast<int>(*m);
            moleculeGiven = true;
        } else if (arg == "--lattice") {
            if (!value(v)) return std::nullopt;
            auto l = ParseInt(v, 1, 3);
            if (!l) return fail("--lattice: expected 1..3, got " + Quoted(v));
            o.lattice = static_cast<int>(*l);
            latticeGiven = true;
        } else if (arg == "--do") {
            if (!value(v)) return std::nullopt;
            // ParseActions is handed error to fill in, so fail is not used here.
            if (!ParseActions(v, o.actions, error)) return std::nullopt;
        } else if (arg == "--steps") {
            if (!value(v)) return std::nullopt;
            steps = ParseInt(v, 0, kMaxStepsPerRun);
            // Parsing again with a far higher bound tells a number that is too large from text
            // that is no such number: 2000000 gets the message about the limit, "abc" or "-5" the
            // one below.
            if (!steps && ParseInt(v, 0, std::numeric_limits<std::int64_t>::max())) {
                return fail("--steps: one run makes at most " + std::to_string(kMaxStepsPerRun) +
                            " steps (almost three hours of the window's animation), got " + Quoted(v));
            }
            if (!steps) {
                return fail("--steps: expected a whole number 0.." +
                            std::to_string(kMaxStepsPerRun) + ", got " + Quoted(v));
            }
        } else if (arg == "--lang") {
            // Taken as it stands; whether there is such a language is not decided here.
            if (!value(o.language)) return std::nullopt;
        } else if (arg == "--png" || arg == "--graph" || arg == "--manometer") {
            // The reference picks the field, so value() writes straight into the Options.
            std::string& file = arg == "--png" ? o.pngFile : arg == "--graph" ? o.graphFile : o.manometerFile;
            if (!value(file)) return std::nullopt;
            if (std::string why = FileValueProblem(file, false); !why.empty()) return fail(arg + ": " + why);
        } else if (arg == "--json" || arg == "--describe") {
            std::string& file = arg == "--json" ? o.jsonFile : o.describeFile;
            if (!value(file)) return std::nullopt;
            if (std::string why = FileValueProblem(file, true); !why.empty()) return fail(arg + ": " + why);
        } else if (arg == "--csv") {
            if (!value(o.csvFile)) return std::nullopt;
            if (std::string why = FileValueProblem(o.csvFile, true); !why.empty()) return fail(arg + ": " + why);
        } else if (arg == "--sample") {
            if (!value(v)) return std::nullopt;
            auto k = ParseInt(v, 1, kMaxStepsPerRun);
            if (!k) {
                return fail("--sample: expected a number of steps 1.." +
                            std::to_string(kMaxStepsPerRun) + ", got " + Quoted(v));
            }
            o.sample = static_cast<int>(*k);
        } else if (arg == "--quiet" || arg == "-q") {
            o.quiet = true;
        } else if (arg == "--force") {
            o.force = true;
        } else if (arg.empty()) {
            return fail("an empty argument; --help lists the options");
        } else if (const auto eq = arg.find('=');
                   arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            return fail("unknown argument " + Quoted(arg) + "; give the value after a space: " +
                        Shortened(arg.substr(0, eq)) + " " + Shortened(arg.substr(eq + 1)));
        } else {
            return fail("unknown argument " + Quoted(arg) + "; --help lists the options");
        }
    }
    // The default chapter in Options does not stand in for a missing --chapter.
    if (!chapterGiven) return fail("--chapter: missing (1..9)");
    const std::string chapter = "chapter " + std::to_string(o.chapter);
    if (moleculeGiven && o.chapter != 2) {
        return fail("--molecule: only for chapter 2, the molecules; " + chapter + " has none");
    }
    if (latticeGiven && o.chapter != 8) {
        return fail("--lattice: only for chapter 8, the cubic lattices; " + chapter + " has none");
    }
    // Tests whether --steps was given, not its number, so "--steps 0" is refused for chapter 2
    // too.
    if (steps && !IsExperimentChapter(o.chapter)) {
        return fail("--steps: only for the experiments, chapters 3..7; " + chapter +
                    " does not move");
    }
    if (!o.graphFile.empty() && (o.chapter < 3 || o.chapter > 7)) {
        error = "--graph: only the experiments of chapters 3..7 have a graph";
        return std::nullopt;
    }
    if (!o.csvFile.empty() && !IsExperimentChapter(o.chapter)) {
        return fail("--csv: only the experiments of chapters 3..7 record readings");
    }
    if (seen.count("--sample") && o.csvFile.empty()) {
        return fail("--sample: goes with --csv, the file the rows are written to");
    }
    if (!o.manometerFile.empty() && o.chapter != 5) {
        return fail("--manometer: only chapter 5, the gas pressure, has a manometer; " + chapter +
                    " has none");
    }
    // Checked after the loop, when both the screen and the scale are known. A width of 4096 at
    // scale 2 gives 8192 and passes; at scale 3 it gives 12288 and is refused.
    const std::int64_t drawnWidth = std::int64_t{o.screenWidth} * o.scale;
    const std::int64_t drawnHeight = std::int64_t{o.screenHeight} * o.scale;
    if (drawnWidth > kMaxDrawnSide || drawnHeight > kMaxDrawnSide) {
        return fail("--screen " + std::to_string(o.screenWidth) + "x" + std::to_string(o.screenHeight) +
                    (o.scale > 1 ? " --scale " + std::to_string(o.scale) : std::string()) +
                    " would draw " + std::to_string(drawnWidth) + " x " + std::to_string(drawnHeight) +
                    " pixels; at most " + std::to_string(kMaxDrawnSide) +
                    " each way (the screen's size times the scale)");
    }
    // From here on --steps is an action like those of --do, added as the last one.
    if (steps) o.actions.push_back({"steps", {std::to_string(*steps)}});
    // Must follow the line above, so that the steps of --steps and those within --do are counted
    // together.
    if (std::string problem = CheckTotals(o.actions); !problem.empty()) return fail(problem);
    return o;
}

}  // namespace partivo::render
