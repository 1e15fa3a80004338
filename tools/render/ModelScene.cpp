// The model chapters of partivo-render: chapter 2 (a molecule), 8 (a lattice)
// and 9 (NaCl), turned by press/move/release actions like a mouse drag.
#include <array>
#include <memory>
#include <string_view>

#include "base/Json.h"
#include "models/Mol3D.h"
#include "navigation/Navigation.h"
#include "access/Describe.h"
#include "app/World.h"
#include "tools/render/Output.h"
#include "tools/render/Scene.h"

namespace partivo::render {

namespace {

constexpr std::array<std::string_view, 6> kExperimentActions = {"steps",  "up",      "down",
                                                                "volume", "barrier", "gravity"};

// A position in display pixels; generous, as a captured mouse may leave the image.
constexpr std::int64_t kMaxCoordinate = 100000;

class ModelScene : public Scene {
  public:
    // The options are checked: a chapter with a model, its molecule or lattice.
    explicit ModelScene(const Options& options) {
        world_.SetChapter(options.chapter);
        if (options.chapter == 2) world_.PickMolecule(options.molecule);
        if (options.chapter == 8) world_.PickLattice(options.lattice);
        CreateWorld(world_, options);
        shown_ = &world_.Model(world_.View().model);
        shown_->Draw();
    }

    std::string Apply(const Action& action) override {
        for (std::string_view name : kExperimentActions) {
            if (action.name == name) {
                return action.name + " is an experiment action; chapter " +
                       std::to_string(world_.Chapter()) + " shows a model";
            }
        }
        if (action.name == "press" || action.name == "move") {
            if (action.args.size() != 2) return action.name + " expects X:Y";
            const auto x = ParseInt(action.args[0], -kMaxCoordinate, kMaxCoordinate);
            const auto y = ParseInt(action.args[1], -kMaxCoordinate, kMaxCoordinate);
            if (!x || !y) {
                return action.name + ": expected whole pixel positions, got " +
                       Quoted(action.args[0] + ":" + action.args[1]);
            }
            if (action.name == "press") {
                world_.MouseDown(static_cast<int>(*x), static_cast<int>(*y));
            } else {
                world_.MouseMove(static_cast<int>(*x), static_cast<int>(*y));
            }
            return {};
        }
        if (action.name == "release") {
            if (!action.args.empty()) return "release takes no value";
            world_.MouseUp();
            return {};
        }
        return "unknown action " + Quoted(action.name);
    }

    void SetLook(bool look3D) override {
        world_.SetLook3D(look3D);
        shown_->Draw();
    }

    const Image& Display() const override { return world_.Display; }

    void WriteJson(std::ostream& out) const override {
        const TMolekula& m = *shown_;
        Json j;
        j.Object().Key("chapter").Int(world_.Chapter());
        if (world_.Chapter() == 2) j.Key("molecule").Int(world_.Molecule());
        if (world_.Chapter() == 8) j.Key("lattice").Int(world_.Lattice());
        j.Key("display").Array().Int(world_.Display.Width()).Int(world_.Display.Height()).EndArray()
            .Key("look3d").Bool(world_.Metrics().look3D)
            .Key("formulaIndex").Int(m.FormulaIndex)
            .Key("origin").Array().Int(m.OriginX).Int(m.OriginY).EndArray()
            .Key("maxRadius").Number(m.MaxRadius)
            .Key("atoms").Array();
        for (int i = 0; i < m.Count(); ++i) {
            const TAtom& a = m.Atom(i);
            const Point p = m.PixelCentre(a);
            j.Object()
                .Key("x").Number(a.X)
                .Key("y").Number(a.Y)
                .Key("z").Number(a.Z)
                .Key("px").Int(p.x)
                .Key("py").Int(p.y)
                .Key("sizeClass").Int(m.SizeClass(a))
                .Key("size").Int(a.Style.Size)
                .Key("colour").Int(a.Style.Colour)
                .EndObject();
        }
        j.EndArray().EndObject();
        out << j.Text();
    }

    std::string Describe() const override {
        return DescribeDisplay(world_, world_.Chapter(), world_.Molecule(), world_.Lattice());
    }

  private:
    World world_;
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
