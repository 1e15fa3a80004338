// Fuzz target: partivo-render's command line and its --do lists. The input
// is the arguments, one a line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/render/Options.h"

using namespace partivo::render;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    // The <= lets an empty input give one empty argument, and a closing newline a last empty one:
    // "a\n" becomes "a" and "". Start moves past end each time, so the loop ends.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::string error;
    const auto options = ParseOptions(args, error);
    if (!options) {
        // A refusal is one line that says something.
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    // From here on the options were accepted, so a value outside its range means the parser let it
    // through; abort is what the fuzzer records as a crash.
    const Options& o = *options;
    if (o.chapter < 1 || o.chapter > 9 || o.molecule < 1 || o.molecule > 4 || o.lattice < 1 ||
        o.lattice > 3) {
        std::abort();
    }
    if (o.screenWidth < 320 || o.screenHeight < 240 || o.screenWidth > 16384 ||
        o.screenHeight > 16384) {
        std::abort();
    }
    // The limit holds for the steps of all actions together, not for each action alone.
    if (TotalSteps(o.actions) > kMaxStepsPerRun) std::abort();
    if (o.pngFile == "-") std::abort();
    for (const Action& a : o.actions) {
        if (a.name.empty() || a.name.find(',') != std::string::npos) std::abort();
    }
    return 0;
}
