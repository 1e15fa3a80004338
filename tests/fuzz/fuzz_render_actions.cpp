// Fuzz target: partivo-render's actions run on a chapter. The first line is
// the chapter (and the model, a digit each), the second the --do list;
// a list that is refused says so in a line, one that is taken runs to its
// end and the state is written out. Steps are few, to keep runs quick.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tools/render/Options.h"
#include "tools/render/Scene.h"

using namespace partivo;
using namespace partivo::render;

namespace {

// Counts of the named actions, each count as far as it parses.
std::int64_t Counted(const std::vector<Action>& actions, const char* name) {
    std::int64_t total = 0;
    for (const Action& a : actions) {
        if (a.name == name && a.args.size() == 1) {
            if (auto n = ParseInt(a.args[0], 0, 1 << 20)) total += *n;
            else if (ParseInt(a.args[0], 0, INT64_MAX)) total += 1 << 20;
        }
    }
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = text.find('\n');
    if (newline == std::string::npos || newline < 1) return 0;
    const std::string head = text.substr(0, newline);
    std::vector<std::string> args = {"--seed", "1", "--screen", "640x480", "--chapter", head.substr(0, 1),
                                     "--do", text.substr(newline + 1)};
    if (head.size() > 1 && head[0] == '2') args.insert(args.end(), {"--molecule", head.substr(1, 1)});
    if (head.size() > 1 && head[0] == '8') args.insert(args.end(), {"--lattice", head.substr(1, 1)});
    std::string error;
    const auto options = ParseOptions(args, error);
    if (!options) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    if (Counted(options->actions, "steps") > 300 || Counted(options->actions, "up") + Counted(options->actions, "down") > 2000)
        return 0;
    std::unique_ptr<Scene> scene;
    if (options->chapter == 1) {
        scene = MakeSubstanceScene(*options, error);
    } else if (options->chapter >= 3 && options->chapter <= 7) {
        scene = MakeExperimentScene(*options, error);
    } else {
        scene = MakeModelScene(*options, error);
    }
    if (!scene) {
        // Refused, as chapter 1 refuses actions: in a line.
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    for (const Action& action : options->actions) {
        if ((action.name == "flat" || action.name == "3d") && action.args.empty()) {
            scene->SetLook(action.name == "3d");
            continue;
        }
        const std::string problem = scene->Apply(action);
        // One short line: what it quotes is cut and escaped.
        if (problem.find('\n') != std::string::npos || problem.size() > 300) std::abort();
        if (!problem.empty()) return 0;
    }
    std::ostringstream json;
    scene->WriteJson(json);
    if (json.str().empty()) std::abort();
    (void)scene->Describe();
    if (const Image* graph = scene->Graph(); graph && graph->Width() <= 0) std::abort();
    return 0;
}
