// partivo-render: draws a chapter's experiment or model without a window and
// writes the picture as PNG and the state as JSON.
#include <filesystem>
#include <iostream>
#include <sstream>

#include "base/Globali.h"
#include "drawing/Pomozno.h"
#include "platform/Assets.h"
#include "platform/BuildInfo.h"
#include "tools/render/Options.h"
#include "tools/render/Output.h"
#include "tools/render/Scene.h"

using namespace partivo;
using namespace partivo::render;

namespace {
int Fail(const std::string& message) {
    std::cerr << "partivo-render: " << message << "\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseOptions(args, error);
    if (!options) {
        if (error == "help") {
            std::cout << UsageText();
            return 0;
        }
        if (error == "version") {
            std::cout << "partivo-render " << kVersion << "\n";
            return 0;
        }
        return Fail(error);
    }

    // Without its pictures and fonts a render would be magenta boxes: say where
    // they were looked for instead.
    std::error_code ec;
    if (!std::filesystem::is_directory(AssetDir(), ec)) {
        return Fail("cannot find the pictures and fonts: no folder " + AssetDir().string());
    }
    PrepareWorld(*options);
    const bool experiment = options->chapter >= 3 && options->chapter <= 7;
    auto scene = experiment ? MakeExperimentScene(*options, error) : MakeModelScene(*options, error);
    if (!scene) return Fail(error);

    for (const Action& action : options->actions) {
        std::string problem;
        if (action.name == "flat" || action.name == "3d") {
            if (!action.args.empty()) problem = action.name + " takes no value";
            scene->SetLook(action.name == "3d");
        } else {
            problem = scene->Apply(action);
        }
        if (!problem.empty()) return Fail("--do: " + problem);
    }

    if (!options->pngFile.empty()) {
        if (!WritePngFile(options->pngFile, scene->Display(), error)) return Fail("--png: " + error);
        for (const auto& [suffix, image] : scene->ExtraImages()) {
            if (!WritePngFile(SiblingPath(options->pngFile, suffix), *image, error)) {
                return Fail("--png: " + error);
            }
        }
    }
    if (!options->graphFile.empty()) {
        const Image* graph = scene->Graph();
        if (!graph) return Fail("--graph: only the experiments of chapters 3..7 have a graph");
        if (!WritePngFile(options->graphFile, *graph, error)) return Fail("--graph: " + error);
    }
    if (!options->jsonFile.empty()) {
        std::ostringstream json;
        scene->WriteJson(json);
        json << "\n";
        if (!WriteTextFile(options->jsonFile, json.str(), error)) return Fail("--json: " + error);
    }
    return 0;
}
