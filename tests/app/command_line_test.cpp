// The desktop program's options, answered before any window exists.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace partivo {
namespace {

// One command line and the answer it must get. Status and opens are separate because status 0
// covers two outcomes: --help ends with text and no options, while an empty line comes back with
// options.
struct LineCase {
    const char* name;
    std::vector<std::string> args;
    int status;           // 0 with options or with output; 2 refused
    bool opens;           // options come back: the window opens
    const char* message;  // part of the output (status 0) or of the error (2)
};

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

// The text is looked up in output for status 0 and in error otherwise. An empty message is found
// in any string, so such a row checks only status and opens.
TEST_P(CommandLineTest, AnswersAsAPersonExpects) {
    const LineCase& c = GetParam();
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.status, c.status);
    EXPECT_EQ(line.options.has_value(), c.opens);
    const std::string& said = c.status == 0 ? line.output : line.error;
    EXPECT_NE(said.find(c.message), std::string::npos) << said;
    if (c.status != 0) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix check.
        EXPECT_EQ(line.error.rfind("partivo: ", 0), 0u);
        EXPECT_EQ(line.error.find('\n'), std::string::npos) << "one line";
        EXPECT_TRUE(line.output.empty());
    }
}

// ChapterZero and ChapterTen sit just outside 1..9. TooManySteps asks for 999999 + 9 = 1000008
// steps, so the sum is refused though each action alone is under a million. Empty list entries are
// counted from 1: in "steps:3,,up" the gap is action 2. ToolkitOptionsPassed needs "offscreen" to
// be taken along with -platform, since a stray word such as "5" is refused.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineTest,
    ::testing::Values(
        LineCase{"Help", {"--help"}, 0, false, "usage: partivo"},
        LineCase{"HelpAfterOthers", {"--chapter", "3", "-h"}, 0, false, "--fullscreen"},
        LineCase{"Version", {"--version"}, 0, false, "partivo "},
        LineCase{"Nothing", {}, 0, true, ""},
        LineCase{"Unknown", {"--colour", "red"}, 2, false, "unknown option \"--colour\""},
        LineCase{"UnknownWithValue", {"--speed=2"}, 2, false, "\"--speed=2\""},
        LineCase{"Stray", {"5"}, 2, false, "unknown option \"5\""},
        LineCase{"ChapterZero", {"--chapter", "0"}, 2, false, "--chapter: expected 1..9, got \"0\""},
        LineCase{"ChapterTen", {"--chapter=10"}, 2, false, "--chapter: expected 1..9"},
        LineCase{"ChapterWord", {"--chapter", "five"}, 2, false, "got \"five\""},
        LineCase{"ChapterMissing", {"--chapter"}, 2, false, "--chapter: missing value"},
        LineCase{"LangUnknown", {"--lang", "xx"}, 2, false, "--lang: expected one of en"},
        LineCase{"LangMissing", {"--lang"}, 2, false, "--lang: missing value"},
        LineCase{"MoleculeOutsideChapter2", {"--molecule", "2"}, 2, false, "only for chapter 2"},
        LineCase{"LatticeOutsideChapter8", {"--chapter", "9", "--lattice", "1"}, 2, false,
                 "only for chapter 8"},
        LineCase{"Twice", {"--chapter", "2", "--chapter", "3"}, 2, false, "given twice"},
        LineCase{"MalformedList", {"--do", "steps:3,,up"}, 2, false, "--do: action 2 is empty"},
        LineCase{"TooManySteps", {"--do", "steps:999999,steps:9"}, 2, false, "steps in all"},
        LineCase{"SeedNegative", {"--seed", "-1"}, 2, false, "--seed: expected a whole number"},
        LineCase{"FullscreenWithValue", {"--fullscreen=yes"}, 2, false, "takes no value"},
        LineCase{"ToolkitOptionsPassed", {"-platform", "offscreen", "--chapter", "4"}, 0, true,
                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Mixes both spellings of a value, "--chapter 5" and "--lang=de", in one line.
TEST(CommandLine, GivesThePlaceAndTheState) {
    const CommandLine line = ParseCommandLine({"--chapter", "5", "--lang=de", "--fullscreen",
                                               "--seed", "42", "--do", "steps:300,volume:500"});
    // Must be an ASSERT: the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(line.options) << line.error;
    const StartState& o = *line.options;
    EXPECT_EQ(o.chapter, 5);
    EXPECT_EQ(o.language, "de");
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(ActionsText(o.actions), "steps:300,volume:500");
    EXPECT_TRUE(o.ExactState());
    // A place alone, without seed or actions, is not an exact state.
    const CommandLine plain = ParseCommandLine({"--chapter", "2", "--molecule", "3"});
    ASSERT_TRUE(plain.options);
    EXPECT_EQ(plain.options->molecule, 3);
    EXPECT_FALSE(plain.options->ExactState());
}

// A page's address: the place is kept as far as it reads; a state that does
// not read is refused whole, with the reason.
TEST(Address, GivesThePlaceAndTheExactState) {
    std::string error;
    // The chapter goes first, the molecule second, the seed fourth and the action list fifth; an
    // empty string means not given. Reading checks the form of the list only: volume:50 passes
    // here, though ApplyActions refuses positions below 300.
    StartState s = ParseAddress("5", "", "", "42", "steps:300,volume:50", error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(s.chapter, 5);
    EXPECT_EQ(s.seed, 42u);
    EXPECT_EQ(ActionsText(s.actions), "steps:300,volume:50");
    EXPECT_TRUE(s.ExactState());

    s = ParseAddress("2", "3", "", "", "", error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(s.molecule, 3);
    EXPECT_FALSE(s.ExactState());

    // A chapter out of range falls back to 1 and still reports why.
    s = ParseAddress("12", "", "", "", "", error);
    EXPECT_EQ(s.chapter, 1);
    EXPECT_NE(error.find("chapter: expected 1..9, got \"12\""), std::string::npos) << error;

    // The seed 7 reads well, but the broken list drops the exact state while chapter 6 stays.
    s = ParseAddress("6", "", "", "7", "steps:5,,barrier", error);
    EXPECT_EQ(s.chapter, 6);
    EXPECT_FALSE(s.ExactState()) << "half a state opened";
    EXPECT_NE(error.find("do: action 2 is empty"), std::string::npos) << error;

    // The reverse case: a good list does not survive a bad seed.
    s = ParseAddress("4", "", "", "-3", "steps:5", error);
    EXPECT_FALSE(s.ExactState());
    EXPECT_NE(error.find("seed"), std::string::npos) << error;
}

}  // namespace
}  // namespace partivo
