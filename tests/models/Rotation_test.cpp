// The drag handler: which model turns in which view, by how much per pixel,
// and that nothing turns without a button or outside the model views.
#include "models/Rotation.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "models/Mol3D.h"

namespace partivo {
namespace {

using testing::ModelImages;
using testing::PrepareDisplay;

using Coordinates = std::vector<std::array<Real, 3>>;

Coordinates CoordinatesOf(const TMolekula& m) {
    Coordinates c;
    for (int i = 0; i < m.Count(); ++i) c.push_back({m.Atom(i).X, m.Atom(i).Y, m.Atom(i).Z});
    return c;
}

// Display and globals first: the models below read them when built.
struct Globals860 {
    Globals860() { PrepareDisplay(860, 620); }
};

// All eight models, created as the main window creates them.
class DragFixture : public ::testing::Test {
  protected:
    Globals860 globals;
    ModelImages images{860, 620};
    TMolekulaMetan methane{images.display, images.sheet, images.formulas, 3};
    TMolekulaEtan ethane{images.display, images.sheet, images.formulas, 1};
    TMolekulaBenzen benzene{images.display, images.sheet, images.formulas, 0};
    TMolekulaVoda water{images.display, images.sheet, images.formulas, 2};
    TStrukturaEKM simple{images.display, images.sheet, images.formulas, 4};
    TStrukturaPrCKM body{images.display, images.sheet, images.formulas, 5};
    TStrukturaPlCKM face{images.display, images.sheet, images.formulas, 6};
    TMolekulaNaCl nacl{images.display, images.sheet, images.formulas, 7};
    ModelSet set{&water, &methane, &ethane, &benzene, &simple, &body, &face, &nacl};

    std::vector<Coordinates> Snapshot() const {
        std::vector<Coordinates> all;
        const std::array<const TMolekula*, 8> models = {&water,  &methane, &ethane, &benzene,
                                                        &simple, &body,    &face,   &nacl};
        for (const TMolekula* m : models) {
            all.push_back(CoordinatesOf(*m));
        }
        return all;
    }
};

struct ViewCase {
    std::string name;
    int chapter, molecule, lattice;
    int model;  // index into the ModelSet order, -1 for none
    Real factor;
};

class ModelForDragTest : public DragFixture, public ::testing::WithParamInterface<ViewCase> {};

// The view decides the model and the speed: 0.05 rad/px for water and NaCl,
// 0.02 for the others; the overview of chapter 8 and every chapter without
// a model give nothing.
TEST_P(ModelForDragTest, PicksTheShownModel) {
    const ViewCase& c = GetParam();
    CurrentChapter = c.chapter;
    SelectedMolecule = c.molecule;
    SelectedLattice = c.lattice;
    const std::array<TMolekula*, 8> order = {set.Water,       set.Methane,     set.Ethane,
                                             set.Benzene,     set.SimpleCubic, set.BodyCentred,
                                             set.FaceCentred, set.NaCl};
    const DragTarget t = ModelForDrag(set);
    if (c.model < 0) {
        EXPECT_EQ(t.model, nullptr);
    } else {
        EXPECT_EQ(t.model, order[static_cast<std::size_t>(c.model)]);
        EXPECT_DOUBLE_EQ(t.factor, c.factor);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, ModelForDragTest,
    ::testing::Values(
        ViewCase{"Water", 2, 1, 0, 0, 0.05}, ViewCase{"Methane", 2, 2, 0, 1, 0.02},
        ViewCase{"Ethane", 2, 3, 0, 2, 0.02}, ViewCase{"Benzene", 2, 4, 0, 3, 0.02},
        // The lattice choice does not matter in chapter 2.
        ViewCase{"WaterWithLatticeSet", 2, 1, 3, 0, 0.05},
        ViewCase{"SimpleCubic", 8, 1, 1, 4, 0.02}, ViewCase{"BodyCentred", 8, 1, 2, 5, 0.02},
        ViewCase{"FaceCentred", 8, 4, 3, 6, 0.02}, ViewCase{"LatticeOverview", 8, 1, 0, -1, 0},
        ViewCase{"NaCl", 9, 3, 2, 7, 0.05}, ViewCase{"Classification", 1, 1, 1, -1, 0},
        ViewCase{"Brownian", 3, 1, 1, -1, 0}, ViewCase{"Motion", 4, 1, 1, -1, 0},
        ViewCase{"Pressure", 5, 1, 1, -1, 0}, ViewCase{"Diffusion", 6, 1, 1, -1, 0},
        ViewCase{"Aggregation", 7, 2, 3, -1, 0}),
    [](const auto& info) { return info.param.name; });

struct DragCase {
    std::string name;
    int chapter, molecule, lattice;
    int dx, dy;           // mouse travel in pixels (y grows downward)
    Real aboutZ, aboutX;  // the turn it must give
};

class DragTurnTest : public DragFixture, public ::testing::WithParamInterface<DragCase> {};

// A drag of (dx, dy) turns the shown model by (dx * k, -dy * k): right and up
// are positive. A twin model turned directly must end up identical.
TEST_P(DragTurnTest, TurnsTheShownModelByTheTravel) {
    const DragCase& c = GetParam();
    CurrentChapter = c.chapter;
    SelectedMolecule = c.molecule;
    SelectedLattice = c.lattice;
    TMolekula* shown = ModelForDrag(set).model;
    ASSERT_NE(shown, nullptr);

    // The twin has the same class and history as the shown model.
    std::unique_ptr<TMolekula> twin;
    if (shown == &water)
        twin = std::make_unique<TMolekulaVoda>(images.display, images.sheet, images.formulas, 2);
    if (shown == &methane)
        twin = std::make_unique<TMolekulaMetan>(images.display, images.sheet, images.formulas, 3);
    if (shown == &face)
        twin = std::make_unique<TStrukturaPlCKM>(images.display, images.sheet, images.formulas, 6);
    if (shown == &nacl)
        twin = std::make_unique<TMolekulaNaCl>(images.display, images.sheet, images.formulas, 7);
    ASSERT_NE(twin, nullptr);
    twin->Rotate(c.aboutZ, c.aboutX);

    DisplayMouseDown(200, 200);
    DisplayMouseMove(set, 200 + c.dx, 200 + c.dy);
    const Coordinates got = CoordinatesOf(*shown);
    const Coordinates want = CoordinatesOf(*twin);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[i][k], want[i][k], 1e-9) << i << "," << k;
    }
    EXPECT_EQ(DragLastX, 200 + c.dx);
    EXPECT_EQ(DragLastY, 200 + c.dy);
}

INSTANTIATE_TEST_SUITE_P(Drags, DragTurnTest,
                         ::testing::Values(DragCase{"WaterTenRight", 2, 1, 0, 10, 0, 0.5, 0},
                                           DragCase{"MethaneTenRight", 2, 2, 0, 10, 0, 0.2, 0},
                                           DragCase{"WaterUpTurnsFrontUp", 2, 1, 0, 0, -10, 0, 0.5},
                                           DragCase{"FaceCentredLeftAndDown", 8, 1, 3, -7, 4, -0.14,
                                                    -0.08},
                                           DragCase{"NaClDiagonal", 9, 1, 0, 6, -3, 0.3, 0.15}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DragFixture, MoveWithoutButtonOnlyRemembersThePosition) {
    // Otherwise the next press-and-drag would jump by the travel made
    // while no button was held.
    CurrentChapter = 2;
    SelectedMolecule = 1;
    const auto before = Snapshot();
    DisplayMouseMove(set, 50, 60);
    DisplayMouseMove(set, 300, 20);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(DragLastX, 300);
    EXPECT_EQ(DragLastY, 20);
    EXPECT_FALSE(DragActive);
}

TEST_F(DragFixture, ReleaseEndsTheDrag) {
    CurrentChapter = 9;
    DisplayMouseDown(10, 10);
    EXPECT_TRUE(DragActive);
    DisplayMouseMove(set, 20, 10);
    const auto turned = Snapshot();
    DisplayMouseUp();
    EXPECT_FALSE(DragActive);
    DisplayMouseMove(set, 90, 50);
    EXPECT_EQ(Snapshot(), turned);
}

TEST_F(DragFixture, PressRestartsFromThePressPoint) {
    // The travel counts from where the button went down, not from the last
    // position seen before it.
    CurrentChapter = 2;
    SelectedMolecule = 1;
    DisplayMouseMove(set, 0, 0);
    DisplayMouseDown(400, 300);
    const auto before = Snapshot();
    DisplayMouseMove(set, 400, 300);
    EXPECT_EQ(Snapshot()[1], before[1]);  // methane untouched
    for (std::size_t i = 0; i < before[0].size(); ++i) {
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(Snapshot()[0][i][k], before[0][i][k], 1e-9);
    }
}

TEST_F(DragFixture, NothingTurnsOutsideTheModelViews) {
    const auto before = Snapshot();
    for (int chapter : {1, 3, 4, 5, 6, 7, 8}) {
        CurrentChapter = chapter;
        SelectedLattice = 0;
        DisplayMouseDown(100, 100);
        DisplayMouseMove(set, 180, 40);
        DisplayMouseUp();
        EXPECT_EQ(DragLastX, 180);
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(DragFixture, OnlyTheShownModelTurns) {
    CurrentChapter = 8;
    SelectedLattice = 2;
    const auto before = Snapshot();
    DisplayMouseDown(100, 100);
    DisplayMouseMove(set, 130, 90);
    const auto after = Snapshot();
    for (std::size_t m = 0; m < before.size(); ++m) {
        if (m == 5) {
            EXPECT_NE(after[m], before[m]);
        } else {
            EXPECT_EQ(after[m], before[m]) << m;
        }
    }
}

}  // namespace
}  // namespace partivo
