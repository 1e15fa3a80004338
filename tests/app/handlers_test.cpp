// The navigation handlers' rules, shared by the desktop window and the page:
// where the pupil is belongs to the world, whose setters refuse what lies
// outside their ranges. And the substance dialog's text.
#include "app/Handlers.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "base/Globali.h"
#include "app/World.h"

namespace partivo {
namespace {

struct Where {
    int chapter, molecule, lattice;
    friend bool operator==(const Where&, const Where&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Where& w) {
        return out << "chapter " << w.chapter << ", molecule " << w.molecule << ", lattice "
                   << w.lattice;
    }
};

Where WhereOf(const World& w) { return {w.Chapter(), w.Molecule(), w.Lattice()}; }

TEST(PupilPlace, StartsInChapterOneWithWaterAndTheOverviewAndNoDrag) {
    const World world;
    EXPECT_EQ(WhereOf(world), (Where{1, 1, 0}));
    EXPECT_FALSE(world.Dragging());
    EXPECT_EQ(world.LastMouse(), (Point{0, 0}));
    EXPECT_EQ(world.View(), DeriveChapterView(1, 1, 0));
}

// Two worlds keep their own places: nothing of one is shared with another.
TEST(PupilPlace, EachWorldHasItsOwn) {
    World a, b;
    ASSERT_TRUE(a.SetChapter(8));
    ASSERT_TRUE(a.PickLattice(2));
    a.MouseDown(4, 5);
    EXPECT_EQ(WhereOf(b), (Where{1, 1, 0}));
    EXPECT_FALSE(b.Dragging());
}

struct StepCase {
    const char* name;
    int from;
    int delta;
    bool changes;
    int to;
};

class ChapterSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(ChapterSteps, StayInsideTheNineChapters) {
    const StepCase& c = GetParam();
    World world;
    ASSERT_TRUE(world.SetChapter(c.from));
    EXPECT_EQ(world.StepChapter(c.delta), c.changes);
    EXPECT_EQ(world.Chapter(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Ends, ChapterSteps,
                         ::testing::Values(StepCase{"ForwardFromOne", 1, +1, true, 2},
                                           StepCase{"ForwardFromEight", 8, +1, true, 9},
                                           StepCase{"ForwardFromNine", 9, +1, false, 9},
                                           StepCase{"BackFromOne", 1, -1, false, 1},
                                           StepCase{"BackFromTwo", 2, -1, true, 1},
                                           StepCase{"FarForward", 5, INT_MAX, false, 5},
                                           StepCase{"FarBack", 5, INT_MIN, false, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChapterList, PicksItemIndexPlusOneAndRefusesOthers) {
    World world;
    EXPECT_TRUE(world.PickChapter(0));
    EXPECT_EQ(world.Chapter(), 1);
    EXPECT_TRUE(world.PickChapter(8));
    EXPECT_EQ(world.Chapter(), 9);
    EXPECT_FALSE(world.PickChapter(9));
    EXPECT_FALSE(world.PickChapter(-1));  // no item selected
    EXPECT_FALSE(world.PickChapter(INT_MAX));
    EXPECT_EQ(world.Chapter(), 9);
}

// A number out of a setter's range (from the page's script, say) is refused
// and changes nothing, so the next view never looks a table up with it.
struct Refused {
    const char* name;
    bool (World::*set)(int);
    int value;
};

class OutOfRange : public ::testing::TestWithParam<Refused> {};

TEST_P(OutOfRange, IsRefusedAndChangesNothing) {
    World world;
    // Away from every start value, so that a reset to one would show.
    ASSERT_TRUE(world.SetChapter(8));
    ASSERT_TRUE(world.PickMolecule(3));
    ASSERT_TRUE(world.PickLattice(2));
    EXPECT_FALSE((world.*GetParam().set)(GetParam().value));
    EXPECT_EQ(WhereOf(world), (Where{8, 3, 2}));
    EXPECT_EQ(world.View(), DeriveChapterView(8, 3, 2));
}

INSTANTIATE_TEST_SUITE_P(
    EverySetter, OutOfRange,
    ::testing::Values(Refused{"MoleculeZero", &World::PickMolecule, 0},
                      Refused{"MoleculeFive", &World::PickMolecule, 5},
                      Refused{"MoleculeNegative", &World::PickMolecule, -1},
                      Refused{"MoleculeHuge", &World::PickMolecule, INT_MAX},
                      Refused{"LatticeNegative", &World::PickLattice, -1},
                      Refused{"LatticeFour", &World::PickLattice, 4},
                      Refused{"LatticeLowest", &World::PickLattice, INT_MIN},
                      Refused{"ChapterZero", &World::SetChapter, 0},
                      Refused{"ChapterTen", &World::SetChapter, 10},
                      Refused{"ChapterNegative", &World::SetChapter, -9},
                      Refused{"ItemNine", &World::PickChapter, 9},
                      Refused{"ItemLowest", &World::PickChapter, INT_MIN}),
    [](const auto& info) { return std::string(info.param.name); });

// Every number in range is taken, and only its own part of the place changes.
TEST(InRange, EachSetterTakesItsWholeRangeAndOnlyItsOwnPart) {
    World world;
    for (int m = 1; m <= 4; ++m) {
        EXPECT_TRUE(world.PickMolecule(m));
        EXPECT_EQ(WhereOf(world), (Where{1, m, 0}));
    }
    for (int L = 0; L <= 3; ++L) {
        EXPECT_TRUE(world.PickLattice(L));
        EXPECT_EQ(WhereOf(world), (Where{1, 4, L}));
    }
    for (int c = 1; c <= 9; ++c) {
        EXPECT_TRUE(world.SetChapter(c));
        EXPECT_EQ(WhereOf(world), (Where{c, 4, 3}));
    }
}

TEST(SubstanceDialog, SolidsAndFluidsReadTheirOwnFiles) {
    // The file numbers do not follow the class order.
    const std::optional<SubstanceDialogText> solids = SubstanceDialogFor(1);
    ASSERT_TRUE(solids);
    EXPECT_EQ(solids->header, " SOLIDS");
    EXPECT_EQ(solids->text.path.filename(), "DES13.QDT");
    const std::optional<SubstanceDialogText> fluids = SubstanceDialogFor(2);
    ASSERT_TRUE(fluids);
    EXPECT_EQ(fluids->header, " FLUIDS");
    EXPECT_EQ(fluids->text.path.filename(), "DES12.QDT");
}

// The page hands in any number: only the five classes have a dialog.
TEST(SubstanceDialog, OnlyTheFiveClasses) {
    for (int k = 0; k <= 4; ++k) EXPECT_TRUE(SubstanceDialogFor(k)) << k;
    for (int k : {-1, 5, INT_MIN, INT_MAX}) EXPECT_FALSE(SubstanceDialogFor(k)) << k;
}

}  // namespace
}  // namespace partivo
