/*
 * Checks how a chapter number with its two sub-selections turns into screen state, and in what
 * order a screen is told about it. A value table drives DeriveChapterView, which needs no screen
 * and is compared field by field. ShowChapter is then run against a recording screen whose call
 * list is compared whole or at chosen positions. The remaining test swaps in a throwing assert
 * hook, so that a rejected argument shows up as an exception, and puts the earlier hook back at
 * the end.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "base/Assert.h"
#include "navigation/Navigation.h"

namespace partivo {
namespace {

// One row of the table: the three arguments, then the expected result. Rows are filled by
// position, so the field order here must match every initializer below; swapping neighbours of the
// same type, such as back and forward, would still compile.
struct ViewCase {
    const char* name;
    int c, m, L;
    std::string title;
    bool timers;
    DisplayContent display;
    ModelId model;
    int page;
    bool back, forward;
    std::string file;
    LegendImage legendImage;
    int legend;
    bool show3D;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in failure
    // messages instead of a dump of the object's bytes.
    friend void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }
};

class ChapterViews : public ::testing::TestWithParam<ViewCase> {};

// One row per view of the navigation table: a wrong page index, file name,
// legend or a "3D" button shown over the substance tree shows here.
TEST_P(ChapterViews, MatchTheTable) {
    const ViewCase& e = GetParam();
    const ChapterView v = DeriveChapterView(e.c, e.m, e.L);
    EXPECT_EQ(v.title, e.title);
    EXPECT_EQ(v.timersRunning, e.timers);
    EXPECT_EQ(v.display, e.display);
    EXPECT_EQ(v.model, e.model);
    EXPECT_EQ(v.page, e.page);
    EXPECT_EQ(v.backEnabled, e.back);
    EXPECT_EQ(v.forwardEnabled, e.forward);
    // Not a column of the table, because it follows from c: the combo box counts from 0, so
    // chapter 9 selects item 8.
    EXPECT_EQ(v.comboIndex, e.c - 1);
    EXPECT_EQ(v.descriptionFile, e.file);
    EXPECT_EQ(v.legendImage, e.legendImage);
    EXPECT_EQ(v.legend, e.legend);
    EXPECT_EQ(v.show3D, e.show3D);
}

using D = DisplayContent;
using M = ModelId;
using G = LegendImage;
// Some rows pass values that must not matter: c2_methane has L = 3 and c9 has m = 4, L = 2. The
// page is c - 1 except in the three chapter 8 rows with L above 0, which share page 9, while c9
// has page 8. Row names become test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Views, ChapterViews,
    ::testing::Values(
        ViewCase{"c1", 1, 1, 0, " Substance Classification", false, D::SubstanceTree, M::None, 0, false, true,
                 "DES1.QDT", G::None, -1, false},
        ViewCase{"c2_water", 2, 1, 0, " About Molecules and Atoms - Water Molecule", false, D::Model, M::Water, 1,
                 true, true, "DES2.QDT", G::Molecules, 0, true},
        ViewCase{"c2_methane", 2, 2, 3, " About Molecules and Atoms - Methane Molecule", false, D::Model,
                 M::Methane, 1, true, true, "DES2.QDT", G::Molecules, 1, true},
        ViewCase{"c2_ethane", 2, 3, 0, " About Molecules and Atoms - Ethane Molecule", false, D::Model, M::Ethane,
                 1, true, true, "DES2.QDT", G::Molecules, 1, true},
        ViewCase{"c2_benzene", 2, 4, 0, " About Molecules and Atoms - Benzene Molecule", false, D::Model,
                 M::Benzene, 1, true, true, "DES2.QDT", G::Molecules, 1, true},
        ViewCase{"c3", 3, 1, 0, " About the Motion of Molecules", true, D::Experiment, M::None, 2, true, true,
                 "DES3.QDT", G::None, -1, true},
        ViewCase{"c4", 4, 1, 0, " Motion of Molecules and Temperature", true, D::Experiment, M::None, 3, true,
                 true, "DES4.QDT", G::None, -1, true},
        ViewCase{"c5", 5, 1, 0, " Pressure as a Result of Molecules Hitting the Walls of the Vessel", true,
                 D::Experiment, M::None, 4, true, true, "DES5.QDT", G::None, -1, true},
        ViewCase{"c6", 6, 1, 0, " Diffusion", true, D::Experiment, M::None, 5, true, true, "DES6.QDT", G::None,
                 -1, true},
        ViewCase{"c7", 7, 1, 0, " Change of Aggregation", true, D::Experiment, M::None, 6, true, true,
                 "DES7.QDT", G::None, -1, true},
        ViewCase{"c8_overview", 8, 2, 0, " Crystal Structure of Solids", false, D::LatticeOverview, M::None, 7,
                 true, true, "DES8.QDT", G::None, -1, false},
        ViewCase{"c8_simple", 8, 1, 1, " Simple Cubic Crystal Structure", false, D::Model, M::SimpleCubic, 9,
                 true, true, "DES81.QDT", G::None, -1, true},
        ViewCase{"c8_body", 8, 1, 2, " Body-centred Cubic Crystal Structure", false, D::Model, M::BodyCentred, 9,
                 true, true, "DES82.QDT", G::None, -1, true},
        ViewCase{"c8_face", 8, 1, 3, " Face-centred Cubic Crystal Structure", false, D::Model, M::FaceCentred, 9,
                 true, true, "DES83.QDT", G::None, -1, true},
        ViewCase{"c9", 9, 4, 2, " Crystal Structure of NaCl", false, D::Model, M::NaCl, 8, true, false,
                 "DES9.QDT", G::NaCl, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Records what the chapter switch asks of a screen, in order.
class RecordingScreen : public ChapterScreen {
public:
    std::vector<std::string> calls;
    // What LoadDescription answers; set it before calling ShowChapter to play a failed load.
    bool descriptionReadable = true;

    // No separator is added: the titles begin with a space themselves, which gives "title
    // Diffusion".
    void ShowChapterTitle(const std::string& title) override { calls.push_back("title" + title); }
    void StartTimers() override { calls.push_back("start"); }
    void StopTimers() override { calls.push_back("stop"); }
    void ShowSubstanceTree() override { calls.push_back("tree"); }
    void HideSubstanceTree() override { calls.push_back("notree"); }
    void ShowLatticePanel() override { calls.push_back("lattices"); }
    void HideLatticePanel() override { calls.push_back("nolattices"); }
    // Enumerators are recorded as numbers, so the expected strings depend on their order in the
    // enum: "model2" stands for Methane. Reordering ModelId or LegendImage would break these
    // tests.
    void DrawModel(ModelId model) override { calls.push_back("model" + std::to_string(static_cast<int>(model))); }
    void SetInstructionPage(int page) override { calls.push_back("page" + std::to_string(page)); }
    // Each disabled direction leaves a dash: "navBF" for both, "nav-F" on the first chapter,
    // "navB-" on the last.
    void SetNavigation(bool back, bool forward) override {
        calls.push_back(std::string("nav") + (back ? "B" : "-") + (forward ? "F" : "-"));
    }
    void SelectChapterItem(int index) override { calls.push_back("combo" + std::to_string(index)); }
    // The call is recorded before the answer is given, so a failed load still appears in the list,
    // as its last entry when the switch stops there.
    bool LoadDescription(const std::string& file) override {
        calls.push_back("text " + file);
        return descriptionReadable;
    }
    void DrawLegend(LegendImage image, int legend) override {
        calls.push_back("legend" + std::to_string(static_cast<int>(image)) + "/" + std::to_string(legend));
    }
    void Set3DButtonVisible(bool visible) override { calls.push_back(visible ? "3d" : "no3d"); }
};

// The order matters: the timers stop before a model is drawn (or an
// experiment frame would cover it), the legend comes after the text.
TEST(ShowChapter, StepsInOrderForAMoleculeView) {
    RecordingScreen screen;
    ShowChapter(screen, 2, 2, 0);
    // The whole list is compared, so an extra, missing or repeated call fails as well as a swapped
    // one. "legend1/1" is LegendImage::Molecules with legend 1.
    const std::vector<std::string> expected = {"title About Molecules and Atoms - Methane Molecule",
                                               "stop", "notree", "nolattices", "model2", "page1", "navBF",
                                               "combo1", "text DES2.QDT", "legend1/1", "3d"};
    EXPECT_EQ(screen.calls, expected);
}

TEST(ShowChapter, ExperimentViewStartsTimersAndDrawsNothing) {
    RecordingScreen screen;
    ShowChapter(screen, 5, 1, 1);
    // Compared with the molecule view, the model and legend entries are absent, not recorded with
    // empty values. The 1 passed as the last argument leaves no trace outside chapter 8.
    const std::vector<std::string> expected = {
        "title Pressure as a Result of Molecules Hitting the Walls of the Vessel",
        "start", "notree", "nolattices", "page4", "navBF", "combo4", "text DES5.QDT", "3d"};
    EXPECT_EQ(screen.calls, expected);
}

TEST(ShowChapter, FirstAndLastChapters) {
    RecordingScreen first;
    ShowChapter(first, 1, 1, 0);
    // Positions count from the title at 0: timers 1, tree 2, lattices 3. With no model drawn, the
    // page is at 4 and the navigation at 5.
    EXPECT_EQ(first.calls[2], "tree");
    EXPECT_EQ(first.calls[3], "nolattices");
    EXPECT_EQ(first.calls[5], "nav-F");
    EXPECT_EQ(first.calls.back(), "no3d");

    RecordingScreen overview;
    ShowChapter(overview, 8, 1, 0);
    EXPECT_EQ(overview.calls[3], "lattices");
    EXPECT_EQ(overview.calls.back(), "no3d");

    RecordingScreen last;
    ShowChapter(last, 9, 1, 0);
    // A model is drawn here and takes position 4, so the page, navigation and later entries sit
    // one place further along than in chapter 1.
    EXPECT_EQ(last.calls[5], "page8");
    EXPECT_EQ(last.calls[6], "navB-");
    EXPECT_EQ(last.calls[9], "legend2/2");
}

// An unreadable description ends the switch: no legend, and the "3D" button
// keeps its previous state.
TEST(ShowChapter, UnreadableDescriptionEndsTheSwitch) {
    RecordingScreen screen;
    screen.descriptionReadable = false;
    ShowChapter(screen, 9, 1, 0);
    // Fatal on failure, since back() on an empty vector is undefined.
    ASSERT_FALSE(screen.calls.empty());
    EXPECT_EQ(screen.calls.back(), "text DES9.QDT");
}

// A type of its own, so that EXPECT_THROW accepts only exceptions coming from the hook and not,
// say, a std::out_of_range.
struct AssertFailure {
    std::string condition;
};

// Throwing leaves the checked function at the failed condition, so nothing after the check runs
// and the test can carry on with the next call.
[[noreturn]] void ThrowAssert(const char* condition, const char*, int) {
    throw AssertFailure{condition};
}

// A chapter, molecule or lattice out of range reaches the assert hook instead
// of indexing past a table.
TEST(Preconditions, OutOfRangeViewsGoToTheAssertHook) {
#ifdef __EMSCRIPTEN__
    // Returns from the test before the hook is installed, so nothing has to be restored.
    GTEST_SKIP() << "the hook throws, and the WebAssembly build catches no exceptions";
#endif
    // The hook is shared state outside this test; the old one is kept so that later tests get it
    // back.
    const AssertHandler previous = SetAssertHandler(ThrowAssert);
    EXPECT_THROW(ChapterTitle(0, 1, 0), AssertFailure);
    EXPECT_THROW(ChapterTitle(10, 1, 0), AssertFailure);
    // Chapter 2 has molecules 1 to 4, so 5 and 0 are the nearest values outside on either side.
    // The lattice checks below do the same with 4 and -1 around 0 to 3.
    EXPECT_THROW(DeriveChapterView(2, 5, 0), AssertFailure);
    EXPECT_THROW(DeriveChapterView(2, 0, 0), AssertFailure);
    EXPECT_THROW(ModelOfView(8, 1, 4), AssertFailure);
    EXPECT_THROW(ModelOfView(8, 1, -1), AssertFailure);
    EXPECT_THROW(DescriptionFileName(8, 4), AssertFailure);
    EXPECT_THROW(ExperimentOfChapter(-1), AssertFailure);
    // The largest and smallest accepted arguments must pass, which catches a check that is too
    // strict by one.
    EXPECT_NO_THROW(DeriveChapterView(9, 4, 3));
    EXPECT_NO_THROW(DeriveChapterView(1, 1, 0));
    // Restores the earlier hook and, from the returned value, confirms that ThrowAssert was still
    // the one installed. The checks above are non-fatal, so this line is reached even when one of
    // them fails.
    EXPECT_EQ(SetAssertHandler(previous), ThrowAssert);
}

}  // namespace
}  // namespace partivo
