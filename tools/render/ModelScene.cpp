// The model chapters of partivo-render: chapter 2 (a molecule), 8 (a lattice)
// and 9 (NaCl), turned by press/move/release actions like a mouse drag.
#include <array>
#include <memory>
#include <string_view>

#include "drawing/PalFunc.h"
#include "drawing/Pomozno.h"
#include "models/Mol3D.h"
#include "models/Rotation.h"
#include "platform/Assets.h"
#include "shell/Globali.h"
#include "tools/render/Output.h"
#include "tools/render/Scene.h"

namespace partivo::render {

namespace {

constexpr std::array<std::string_view, 6> kExperimentActions = {"steps",  "up",      "down",
                                                                "volume", "barrier", "gravity"};

// A position in display pixels; generous, as a captured mouse may leave the image.
constexpr long kMaxCoordinate = 100000;

class ModelScene : public Scene {
  public:
    explicit ModelScene(const Options& options)
        : sheet_(LoadAsset("sprites.png", 289, 556)),
          formulas_(LoadAsset("formulas.png", 721, 149)),
          display_(DisplayWidth, DisplayHeight) {
        CopyPalette(display_.GetBitmap(), sheet_.GetBitmap());
        CurrentChapter = options.chapter;
        if (options.chapter == 2) SelectedMolecule = options.molecule;
        if (options.chapter == 8) SelectedLattice = options.lattice;

        // The order and formula indices of the main window's set-up.
        methane_ = std::make_unique<TMolekulaMetan>(display_, sheet_, formulas_, 3);
        ethane_ = std::make_unique<TMolekulaEtan>(display_, sheet_, formulas_, 1);
        benzene_ = std::make_unique<TMolekulaBenzen>(display_, sheet_, formulas_, 0);
        water_ = std::make_unique<TMolekulaVoda>(display_, sheet_, formulas_, 2);
        simpleCubic_ = std::make_unique<TStrukturaEKM>(display_, sheet_, formulas_, 4);
        bodyCentred_ = std::make_unique<TStrukturaPrCKM>(display_, sheet_, formulas_, 5);
        faceCentred_ = std::make_unique<TStrukturaPlCKM>(display_, sheet_, formulas_, 6);
        nacl_ = std::make_unique<TMolekulaNaCl>(display_, sheet_, formulas_, 7);
        models_ = {water_.get(),       methane_.get(),     ethane_.get(),      benzene_.get(),
                   simpleCubic_.get(), bodyCentred_.get(), faceCentred_.get(), nacl_.get()};
        ClearImage(display_);
        shown_ = ModelForDrag(models_).model;
        shown_->Draw();
    }

    std::string Apply(const Action& action) override {
        for (std::string_view name : kExperimentActions) {
            if (action.name == name) {
                return action.name + " is an experiment action; chapter " +
                       std::to_string(CurrentChapter) + " shows a model";
            }
        }
        if (action.name == "press" || action.name == "move") {
            if (action.args.size() != 2) return action.name + " expects X:Y";
            const auto x = ParseInt(action.args[0], -kMaxCoordinate, kMaxCoordinate);
            const auto y = ParseInt(action.args[1], -kMaxCoordinate, kMaxCoordinate);
            if (!x || !y) {
                return action.name + ": expected whole pixel positions, got \"" + action.args[0] +
                       ":" + action.args[1] + "\"";
            }
            if (action.name == "press") {
                DisplayMouseDown(static_cast<int>(*x), static_cast<int>(*y));
            } else {
                DisplayMouseMove(models_, static_cast<int>(*x), static_cast<int>(*y));
            }
            return {};
        }
        if (action.name == "release") {
            if (!action.args.empty()) return "release takes no value";
            DisplayMouseUp();
            return {};
        }
        return "unknown action \"" + action.name + "\"";
    }

    void SetLook(bool look3D) override {
        Look3D = look3D;
        shown_->Draw();
    }

    const Image& Display() const override { return display_; }

    void WriteJson(std::ostream& out) const override {
        const TMolekula& m = *shown_;
        out << "{\"chapter\":" << CurrentChapter;
        if (CurrentChapter == 2) out << ",\"molecule\":" << SelectedMolecule;
        if (CurrentChapter == 8) out << ",\"lattice\":" << SelectedLattice;
        out << ",\"display\":[" << display_.Width() << "," << display_.Height() << "]"
            << ",\"look3d\":" << (Look3D ? "true" : "false")
            << ",\"formulaIndex\":" << m.FormulaIndex << ",\"origin\":[" << m.OriginX << ","
            << m.OriginY << "]"
            << ",\"maxRadius\":" << JsonNumber(m.MaxRadius) << ",\"atoms\":[";
        for (int i = 0; i < m.Count(); ++i) {
            const TAtom& a = m.Atom(i);
            const Point p = a.PixelCentre();
            out << (i ? "," : "") << "{\"x\":" << JsonNumber(a.X) << ",\"y\":" << JsonNumber(a.Y)
                << ",\"z\":" << JsonNumber(a.Z) << ",\"px\":" << p.x << ",\"py\":" << p.y
                << ",\"sizeClass\":" << a.SizeClass(m.MaxRadius) << ",\"size\":" << a.Style.Size
                << ",\"colour\":" << a.Style.Colour << "}";
        }
        out << "]}";
    }

  private:
    Image sheet_;
    Image formulas_;
    Image display_;
    std::unique_ptr<TMolekula> methane_, ethane_, benzene_, water_;
    std::unique_ptr<TMolekula> simpleCubic_, bodyCentred_, faceCentred_, nacl_;
    ModelSet models_;
    TMolekula* shown_ = nullptr;
};

}  // namespace

std::unique_ptr<Scene> MakeModelScene(const Options& options, std::string& error) {
    const int c = options.chapter;
    if (c != 2 && c != 8 && c != 9) {
        error = "--chapter: chapter " + std::to_string(c) + " shows no model";
        return nullptr;
    }
    return std::make_unique<ModelScene>(options);
}

}  // namespace partivo::render
