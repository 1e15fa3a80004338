// The model chapters of partivo-render: chapter 2 (a molecule), 8 (a lattice)
// and 9 (NaCl), turned by press/move/release actions like a mouse drag.
#include <array>
#include <memory>
#include <string_view>

#include "base/Json.h"
#include "models/Mol3D.h"
#include "app/Actions.h"
#include "navigation/Navigation.h"
#include "access/Describe.h"
#include "app/World.h"
#include "tools/render/Output.h"
#include "tools/render/Scene.h"

namespace partivo::render {

namespace {

// Shows one model that the actions can turn. Apply works on the world, while WriteJson reads the
// atoms through shown_, so the JSON gives the model as the actions left it.
class ModelScene : public Scene {
  public:
    // The options are checked: a chapter with a model, its molecule or lattice.
    explicit ModelScene(const Options& options) {
        // The chapter and its molecule or lattice are chosen before CreateWorld, and the model is
        // looked up after all of these, so that shown_ is the one chosen.
        world_.SetChapter(options.chapter);
        if (options.chapter == 2) world_.PickMolecule(options.molecule);
        if (options.chapter == 8) world_.PickLattice(options.lattice);
        CreateWorld(world_, options);
        shown_ = &world_.Model(world_.View().model);
        shown_->Draw();
    }

    std::string Apply(const Action& action) override { return ApplyAction(world_, action); }

    const Image& Display() const override { return world_.Display; }

    void WriteJson(std::ostream& out) const override {
        const TMolekula& m = *shown_;
        Json j;
        j.Object().Key("chapter").Int(world_.Chapter());
        // Chapter 2 names its molecule and chapter 8 its lattice; chapter 9 has neither key.
        if (world_.Chapter() == 2) j.Key("molecule").Int(world_.Molecule());
        if (world_.Chapter() == 8) j.Key("lattice").Int(world_.Lattice());
        j.Key("display").Array().Int(world_.Display.Width()).Int(world_.Display.Height()).EndArray()
            .Key("look3d").Bool(world_.Metrics().look3D)
            .Key("formulaIndex").Int(m.FormulaIndex)
            .Key("origin").Array().Int(m.OriginX).Int(m.OriginY).EndArray()
            .Key("maxRadius").Number(m.MaxRadius)
            .Key("atoms").Array();
        // Each atom is given twice: x, y and z are its place in the model, px and py the pixel
        // PixelCentre works out for it.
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
    // Not owned: it is got from world_ in the constructor and is not set again, so it must not
    // outlive world_.
    TMolekula* shown_ = nullptr;
};

}  // namespace

// Chapters other than 2, 8 and 9 are refused here, with nullptr and a message, because the
// constructor looks up a model without checking that there is one.
std::unique_ptr<Scene> MakeModelScene(const Options& options, std::string& error) {
    const int c = options.chapter;
    if (c != 2 && c != 8 && c != 9) {
        error = "--chapter: chapter " + std::to_string(c) + " shows no model";
        return nullptr;
    }
    return std::make_unique<ModelScene>(options);
}

}  // namespace partivo::render
