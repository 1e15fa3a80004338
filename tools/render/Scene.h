// What partivo-render works on: one chapter's experiment or model, its images,
// the actions it understands and the state it writes out.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <cstdint>

#include "platform/Image.h"
#include "app/World.h"
#include "tools/render/Options.h"

namespace partivo::render {

class Scene {
public:
    virtual ~Scene() = default;
    // Applies one action (ApplyAction); returns an empty string or a one-line error.
    virtual std::string Apply(const Action& action) = 0;
    virtual const Image& Display() const = 0;
    // Further images written beside the main PNG: (suffix, image), e.g. the manometer.
    virtual std::vector<std::pair<std::string, const Image*>> ExtraImages() const { return {}; }
    // The state as one JSON object.
    virtual void WriteJson(std::ostream& out) const = 0;
    // What a screen reader hears of the display, in the current language.
    virtual std::string Describe() const = 0;

    // The readings recorded through the run as CSV (a recording is started
    // before the first action when the options ask for one); empty for a model.
    virtual std::string Csv() const { return {}; }

    // The experiment's graph as the window shows it on this screen, drawn
    // now; none for a model.
    virtual const Image* Graph() { return nullptr; }
};

// The seed the options give, or else one from the clock.
std::uint32_t SeedOf(const Options& options);

// Builds the main window's objects as its set-up does, laid out for the
// options' screen, from SeedOf(options); returns that layout.
WindowLayout CreateWorld(World& world, const Options& options);

// Chapter 1, the substance classes.
std::unique_ptr<Scene> MakeSubstanceScene(const Options& options, std::string& error);
// Chapters 3..7.
std::unique_ptr<Scene> MakeExperimentScene(const Options& options, std::string& error);
// Chapters 2, 8 (lattice 1..3) and 9.
std::unique_ptr<Scene> MakeModelScene(const Options& options, std::string& error);

}  // namespace partivo::render
