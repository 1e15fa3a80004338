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
    const Options& o = *options;
    if (o.chapter < 1 || o.chapter > 9 || o.molecule < 1 || o.molecule > 4 || o.lattice < 1 ||
        o.lattice > 3) {
        std::abort();
    }
    if (o.screenWidth < 320 || o.screenHeight < 240 || o.screenWidth * o.scale > kMaxDrawnSide ||
        o.screenHeight * o.scale > kMaxDrawnSide) {
        std::abort();
    }
    if (TotalSteps(o.actions) > kMaxStepsPerRun) std::abort();
    // No file option takes an option for its name, and no picture goes to standard output.
    for (const std::string* file : {&o.pngFile, &o.graphFile, &o.manometerFile, &o.jsonFile, &o.describeFile}) {
        if (file->size() > 1 && (*file)[0] == '-') std::abort();
    }
    if (o.pngFile == "-" || o.graphFile == "-" || o.manometerFile == "-") std::abort();
    if (!o.manometerFile.empty() && o.chapter != 5) std::abort();
    for (const Action& a : o.actions) {
        if (a.name.empty() || a.name.find(',') != std::string::npos) std::abort();
    }
    return 0;
}
