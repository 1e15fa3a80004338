// The navigation handlers' rules, shared by the desktop window and the page.
#include "shell/Handlers.h"

#include <gtest/gtest.h>

#include "base/Globali.h"

namespace partivo {
namespace {

// One step from a chapter: delta is +1 or -1, changes is what StepChapter must return, and to is
// the chapter afterwards.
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
    // The chapter is a global that the tests share, so the globals are initialised first and the
    // case's chapter is set after, where the initialisation cannot overwrite it.
    InitGlobals();
    CurrentChapter = c.from;
    // A step past an end returns false and leaves the chapter alone: from 9 with +1 the result is
    // false and the chapter is still 9.
    EXPECT_EQ(StepChapter(c.delta), c.changes);
    EXPECT_EQ(CurrentChapter, c.to);
}

INSTANTIATE_TEST_SUITE_P(Ends, ChapterSteps,
                         ::testing::Values(StepCase{"ForwardFromOne", 1, +1, true, 2},
                                           StepCase{"ForwardFromEight", 8, +1, true, 9},
                                           StepCase{"ForwardFromNine", 9, +1, false, 9},
                                           StepCase{"BackFromOne", 1, -1, false, 1},
                                           StepCase{"BackFromTwo", 2, -1, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChapterList, PicksItemIndexPlusOneAndRefusesOthers) {
    InitGlobals();
    EXPECT_TRUE(PickChapter(0));
    EXPECT_EQ(CurrentChapter, 1);
    EXPECT_TRUE(PickChapter(8));
    EXPECT_EQ(CurrentChapter, 9);
    EXPECT_FALSE(PickChapter(9));
    EXPECT_FALSE(PickChapter(-1));  // no item selected
    // The two refused picks leave the chapter of the last accepted one, item 8.
    EXPECT_EQ(CurrentChapter, 9);
}

TEST(SubstanceDialog, SolidsAndFluidsReadTheirOwnFiles) {
    // The file numbers do not follow the class order.
    const SubstanceDialogText solids = SubstanceDialogFor(1);
    // The leading space is part of the expected header.
    EXPECT_EQ(solids.header, " SOLIDS");
    EXPECT_EQ(solids.text.path.filename(), "DES13.QDT");
    const SubstanceDialogText fluids = SubstanceDialogFor(2);
    EXPECT_EQ(fluids.header, " FLUIDS");
    EXPECT_EQ(fluids.text.path.filename(), "DES12.QDT");
}

}  // namespace
}  // namespace partivo
