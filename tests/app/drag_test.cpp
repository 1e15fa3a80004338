// The drag over the display: which model turns in which view, by how much
// per pixel, and that nothing turns without a button or outside the model views.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/Globali.h"
#include "layout/Layout.h"
#include "app/World.h"

namespace partivo {
namespace {

using Coordinates = std::vector<std::array<Real, 3>>;

Coordinates CoordinatesOf(const TMolekula& m) {
    Coordinates c;
    for (int i = 0; i < m.Count(); ++i) c.push_back({m.Atom(i).X, m.Atom(i).Y, m.Atom(i).Z});
    return c;
}

constexpr ModelId kAllModels[] = {ModelId::Water,       ModelId::Methane,     ModelId::Ethane,
                                  ModelId::Benzene,     ModelId::SimpleCubic, ModelId::BodyCentred,
                                  ModelId::FaceCentred, ModelId::NaCl};

template <class T>
std::unique_ptr<TMolekula> Make(World& w) {
    return TMolekula::Create<T>(w.Display, w.Sheet, w.Formulas, w.Metrics());
}

// The class of each model, in ModelId order, written out independently of the set-up's table.
constexpr std::unique_ptr<TMolekula> (*kTwins[])(World&) = {
    Make<TMolekulaVoda>, Make<TMolekulaMetan>,  Make<TMolekulaEtan>,   Make<TMolekulaBenzen>,
    Make<TStrukturaEKM>, Make<TStrukturaPrCKM>, Make<TStrukturaPlCKM>, Make<TMolekulaNaCl>};

class Drag : public ::testing::Test {
  protected:
    void SetUp() override {
        world.CreateObjects(LayoutForScreen(1024, 768), 1, 0);
    }
    void View(int chapter, int molecule, int lattice) {
        ASSERT_TRUE(world.SetChapter(chapter));
        ASSERT_TRUE(world.PickMolecule(molecule));
        ASSERT_TRUE(world.PickLattice(lattice));
    }
    std::vector<Coordinates> Snapshot() const {
        std::vector<Coordinates> all;
        for (ModelId id : kAllModels) all.push_back(CoordinatesOf(world.Model(id)));
        return all;
    }
    // A fresh model of the class the set-up builds for `id`: the same history.
    std::unique_ptr<TMolekula> Twin(ModelId id) {
        if (id == ModelId::None) return nullptr;
        return kTwins[static_cast<std::size_t>(Index(id))](world);
    }
    static void ExpectSame(const Coordinates& got, const Coordinates& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[i][k], want[i][k], 1e-9) << i << "," << k;
        }
    }
    World world;
};

struct DragCase {
    std::string name;
    int chapter, molecule, lattice;
    ModelId model;        // the one that must turn, None for none
    int dx, dy;           // mouse travel in pixels (y grows downward)
    Real aboutZ, aboutX;  // the turn it must give
    friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
};

class DragTurn : public Drag, public ::testing::WithParamInterface<DragCase> {};

// The view decides the model and the speed: 0.05 rad/px for water and NaCl,
// 0.02 for the others; a drag of (dx, dy) turns by (dx * k, -dy * k), right
// and up being positive. Every other model stays as it was; the overview of
// chapter 8 and every chapter without a model turn nothing.
TEST_P(DragTurn, TurnsOnlyTheShownModelByTheTravel) {
    const DragCase& c = GetParam();
    View(c.chapter, c.molecule, c.lattice);
    const std::vector<Coordinates> before = Snapshot();
    std::unique_ptr<TMolekula> twin = Twin(c.model);
    if (twin) twin->Rotate(c.aboutZ, c.aboutX);

    world.MouseDown(200, 200);
    EXPECT_EQ(world.MouseMove(200 + c.dx, 200 + c.dy), c.model != ModelId::None);
    EXPECT_EQ(world.LastMouse(), (Point{200 + c.dx, 200 + c.dy}));

    const std::vector<Coordinates> after = Snapshot();
    for (std::size_t i = 0; i < std::size(kAllModels); ++i) {
        if (kAllModels[i] == c.model) {
            ExpectSame(after[i], CoordinatesOf(*twin));
        } else {
            EXPECT_EQ(after[i], before[i]) << "model " << i << " turned";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, DragTurn,
    ::testing::Values(DragCase{"WaterTenRight", 2, 1, 0, ModelId::Water, 10, 0, 0.5, 0},
                      DragCase{"MethaneTenRight", 2, 2, 0, ModelId::Methane, 10, 0, 0.2, 0},
                      DragCase{"EthaneUp", 2, 3, 0, ModelId::Ethane, 0, -10, 0, 0.2},
                      DragCase{"BenzeneDown", 2, 4, 0, ModelId::Benzene, 0, 5, 0, -0.1},
                      DragCase{"WaterUpTurnsFrontUp", 2, 1, 0, ModelId::Water, 0, -10, 0, 0.5},
                      // The lattice choice does not matter in chapter 2.
                      DragCase{"WaterWithLatticeSet", 2, 1, 3, ModelId::Water, 4, 0, 0.2, 0},
                      DragCase{"SimpleCubic", 8, 1, 1, ModelId::SimpleCubic, 10, 0, 0.2, 0},
                      DragCase{"BodyCentred", 8, 1, 2, ModelId::BodyCentred, 30, -10, 0.6, 0.2},
                      DragCase{"FaceCentredLeftAndDown", 8, 4, 3, ModelId::FaceCentred, -7, 4,
                               -0.14, -0.08},
                      DragCase{"NaClDiagonal", 9, 3, 2, ModelId::NaCl, 6, -3, 0.3, 0.15},
                      DragCase{"LatticeOverview", 8, 1, 0, ModelId::None, 10, 10, 0, 0},
                      DragCase{"Classification", 1, 1, 1, ModelId::None, 10, 10, 0, 0},
                      DragCase{"Brownian", 3, 1, 1, ModelId::None, 10, 10, 0, 0},
                      DragCase{"Motion", 4, 1, 1, ModelId::None, 10, 10, 0, 0},
                      DragCase{"Pressure", 5, 1, 1, ModelId::None, 10, 10, 0, 0},
                      DragCase{"Diffusion", 6, 1, 1, ModelId::None, 10, 10, 0, 0},
                      DragCase{"Aggregation", 7, 2, 3, ModelId::None, 10, 10, 0, 0}),
    [](const auto& info) { return info.param.name; });

struct KeyTurnCase {
    std::string name;
    int chapter, molecule, lattice;
    ModelId model;
    int dragX, dragY;     // the key's drag in pixels (y grows downward)
    Real aboutZ, aboutX;  // the turn it must give
    friend void PrintTo(const KeyTurnCase& c, std::ostream* os) { *os << c.name; }
};

class KeyTurn : public Drag, public ::testing::WithParamInterface<KeyTurnCase> {};

// An arrow key turns the shown model as a drag of its pixels would, at the
// model's own speed, and leaves the mouse's drag as it was.
TEST_P(KeyTurn, TurnsLikeADragOfItsPixels) {
    const KeyTurnCase& c = GetParam();
    View(c.chapter, c.molecule, c.lattice);
    world.MouseMove(120, 80);
    std::unique_ptr<TMolekula> twin = Twin(c.model);
    twin->Rotate(c.aboutZ, c.aboutX);
    EXPECT_TRUE(world.Turn(c.dragX, c.dragY));
    ExpectSame(CoordinatesOf(world.Model(c.model)), CoordinatesOf(*twin));
    EXPECT_EQ(world.LastMouse(), (Point{120, 80}));
    EXPECT_FALSE(world.Dragging());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTurn,
    ::testing::Values(KeyTurnCase{"WaterRight", 2, 1, 0, ModelId::Water, 5, 0, 0.25, 0},
                      KeyTurnCase{"MethaneLeft", 2, 2, 0, ModelId::Methane, -5, 0, -0.1, 0},
                      KeyTurnCase{"NaClShiftUp", 9, 1, 0, ModelId::NaCl, 0, -20, 0, 1.0},
                      KeyTurnCase{"FaceCentredDown", 8, 1, 3, ModelId::FaceCentred, 0, 5, 0,
                                  -0.1}),
    [](const auto& info) { return info.param.name; });

TEST_F(Drag, KeyTurnsNothingWithoutAModel) {
    const auto before = Snapshot();
    for (int chapter : {1, 3, 4, 5, 6, 7}) {
        View(chapter, 1, 1);
        EXPECT_FALSE(world.Turn(5, 0)) << chapter;
    }
    View(8, 1, 0);
    EXPECT_FALSE(world.Turn(0, -20));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Drag, MoveWithoutButtonOnlyRemembersThePosition) {
    // Otherwise the next press-and-drag would jump by the travel made
    // while no button was held.
    View(2, 1, 0);
    const auto before = Snapshot();
    EXPECT_FALSE(world.MouseMove(50, 60));
    EXPECT_FALSE(world.MouseMove(300, 20));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(world.LastMouse(), (Point{300, 20}));
    EXPECT_FALSE(world.Dragging());
}

TEST_F(Drag, ReleaseEndsTheDrag) {
    View(9, 1, 0);
    world.MouseDown(10, 10);
    EXPECT_TRUE(world.Dragging());
    world.MouseMove(20, 10);
    const auto turned = Snapshot();
    world.MouseUp();
    EXPECT_FALSE(world.Dragging());
    world.MouseMove(90, 50);
    EXPECT_EQ(Snapshot(), turned);
}

TEST_F(Drag, PressRestartsFromThePressPoint) {
    // The travel counts from where the button went down, not from the last
    // position seen before it.
    View(2, 1, 0);
    world.MouseMove(0, 0);
    world.MouseDown(400, 300);
    const auto before = Snapshot();
    world.MouseMove(400, 300);
    EXPECT_EQ(Snapshot()[1], before[1]);  // methane untouched
    ExpectSame(Snapshot()[0], before[0]);
}

TEST(DragBeforeTheSetUp, RecordsTheMouseAndTurnsNothing) {
    World world;
    world.SetChapter(2);
    world.MouseDown(5, 5);
    EXPECT_FALSE(world.MouseMove(40, 30));
    EXPECT_EQ(world.LastMouse(), (Point{40, 30}));
}

}  // namespace
}  // namespace partivo
