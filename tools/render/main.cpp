// partivo-render: draws a chapter's experiment or model without a window and
// writes the picture as PNG and the state as JSON.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "base/Globali.h"
#include "drawing/Pomozno.h"
#include "platform/Assets.h"
#include "platform/BuildInfo.h"
#include "platform/Font.h"
#include "platform/Terminal.h"
#include "text/Translation.h"
#include "tools/render/Options.h"
#include "tools/render/Output.h"
#include "tools/render/Progress.h"
#include "tools/render/Scene.h"

using namespace partivo;
using namespace partivo::render;

namespace {

// Messages quote arguments and file names: nothing in them reaches the
// terminal as a control sequence.
int Fail(const std::string& message) {
    std::cerr << "partivo-render: " << ForTerminal(message) << "\n";
    return 2;
}

// Everything of the program's data that a scene could not use, in one
// message: a picture drawn from a missing sprite sheet would be boxes, text
// without its font blank.
int FailOnData(const std::vector<std::string>& problems) {
    std::cerr << "partivo-render: cannot draw: the program's pictures and fonts are missing or damaged:\n";
    for (const std::string& problem : problems) std::cerr << "  " << ForTerminal(problem) << "\n";
    return 2;
}

// Chapters 2, 8 and 9 fall through to the model maker, and so would any number outside 1..9.
std::unique_ptr<Scene> MakeScene(const Options& options, std::string& error) {
    if (options.chapter == 1) return MakeSubstanceScene(options, error);
    if (options.chapter >= 3 && options.chapter <= 7) return MakeExperimentScene(options, error);
    return MakeModelScene(options, error);
}

// Steps are made a slice at a time so that a long run can say how far it is.
constexpr std::int64_t kSlice = 1000;

std::string Run(Scene& scene, const Action& action, Progress& progress) {
    std::int64_t count = -1;  // not a count the slices could take
    if (action.name == "steps" && action.args.size() == 1) {
        if (auto n = ParseInt(action.args[0], 0, kMaxStepsPerRun)) count = *n;
    }
    if (count <= kSlice) {
        std::string problem = scene.Apply(action);
        if (problem.empty() && count > 0) progress.Advance(count);
        return problem;
    }
    for (std::int64_t done = 0; done < count;) {
        const std::int64_t slice = std::min(kSlice, count - done);
        if (std::string problem = scene.Apply({"steps", {std::to_string(slice)}});
            !problem.empty()) {
            return problem;
        }
        done += slice;
        progress.Advance(slice);
    }
    return {};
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

    std::string note;
    const std::vector<OutputFile> outputs = PlanOutputs(*options, note);
    if (const std::string problem = CheckOutputs(outputs, options->force); !problem.empty())
        return Fail(problem);

    // Without its pictures and fonts a render would be magenta boxes: say where
    // they were looked for instead.
    std::error_code ec;
    if (!std::filesystem::is_directory(AssetDir(), ec)) {
        return Fail("cannot find the pictures and fonts: no folder " + AssetDir().string());
    }
    const Language* language = FindLanguage(options->language);
    if (language == nullptr) return Fail("--lang: expected one of " + LanguageCodes());
    for (const PoError& e : UseLanguage(*language)) {
        std::cerr << "partivo-render: " << ForTerminal(CatalogueMessage(*language, e)) << "\n";
    }
    auto scene = MakeScene(*options, error);
    if (!scene) return Fail(error);
    MissingFontFaces();
    if (const std::vector<std::string> problems = TakeDataProblems(); !problems.empty())
        return FailOnData(problems);
    if (!note.empty() && !options->quiet) std::cerr << "partivo-render: " << note << "\n";

    Progress progress(TotalSteps(options->actions), options->quiet ? nullptr : &std::cerr);
    for (const Action& action : options->actions) {
        if (const std::string problem = Run(*scene, action, progress); !problem.empty()) {
            return Fail("--do: " + problem);
        }
    }
    progress.Finish();

    for (const OutputFile& output : outputs) {
        bool written = false;
        switch (output.what) {
            case OutputFile::What::Display:
                written = WritePngFile(output.file, scene->Display(), options->force, error);
                break;
            case OutputFile::What::Manometer:
                for (const auto& [suffix, image] : scene->ExtraImages()) {
                    if (suffix == "manometer") written = WritePngFile(output.file, *image, options->force, error);
                }
                break;
            case OutputFile::What::Graph: {
                const Image* graph = scene->Graph();
                if (!graph) return Fail("--graph: only the experiments of chapters 3..7 have a graph");
                written = WritePngFile(output.file, *graph, options->force, error);
                break;
            }
            case OutputFile::What::Json: {
                std::ostringstream json;
                scene->WriteJson(json);
                json << "\n";
                written = WriteOutput(output.file, json.str(), options->force, error);
                break;
            }
            case OutputFile::What::Describe:
                written = WriteOutput(output.file, scene->Describe() + "\n", options->force, error);
                break;
            case OutputFile::What::Csv:
                written = WriteOutput(output.file, scene->Csv(), options->force, error);
                break;
        }
        if (!written) return Fail(output.option + ": " + error);
    }
    return 0;
}
