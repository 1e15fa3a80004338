// Recording an experiment's readings: a row per tenth of a second of its
// steps, written as CSV a spreadsheet reads the same in every language.
#include "app/Recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "i18n/Language.h"
#include "layout/Layout.h"
#include "text/Translation.h"
#include "app/World.h"

namespace partivo {
namespace {

struct NumberCase {
    double value;
    int decimals;
    const char* text;
};

TEST(FixedNumber, DotDecimalsRoundedAndNoMinusZero) {
    // The edge cases: -1.25 is exact in binary and its tie goes away from zero, to -1.3; -0.04
    // rounds to zero and loses its sign; 99.96 carries into a new digit; 1e20 comes out whole,
    // without the two decimals asked for.
    const NumberCase cases[] = {
        {0.0, 1, "0.0"},       {300.0, 1, "300.0"},   {103.456, 2, "103.46"},
        {0.05, 2, "0.05"},     {-1.25, 1, "-1.3"},    {-0.04, 1, "0.0"},
        {99.96, 1, "100.0"},   {7.0, 0, "7"},         {1e20, 2, "100000000000000000000"},
        {12.3456789, 6, "12.345679"},
    };
    for (const NumberCase& c : cases) EXPECT_EQ(FixedNumber(c.value, c.decimals), c.text) << c.value;
    // A value that is not a number becomes an empty field, not the text "nan".
    EXPECT_EQ(FixedNumber(std::nan(""), 1), "");
}

// A comma, a quote or a line break calls for quotes, while spaces and brackets do not. A quote
// inside a quoted field is doubled.
TEST(CsvField, QuotedOnlyWhereAFieldNeedsIt) {
    EXPECT_EQ(CsvField("Temperatur (K)"), "Temperatur (K)");
    EXPECT_EQ(CsvField("a, b"), "\"a, b\"");
    EXPECT_EQ(CsvField("say \"x\""), "\"say \"\"x\"\"\"");
    EXPECT_EQ(CsvField("two\nlines"), "\"two\nlines\"");
}

// A CSV text as rows of fields (no quoted fields in the program's data).
std::vector<std::vector<std::string>> Parse(const std::string& csv) {
    // A line break at the end of the text adds no row. An empty field in the middle is kept but
    // one at the end of a line is lost: "a,,b" gives three fields, "a," only one.
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        std::string field;
        while (std::getline(in, field, ',')) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

class Recording : public ::testing::Test {
  protected:
    void SetUp() override {
        UseLanguage(*FindLanguage("en"));
        world_.CreateObjects(LayoutForScreen(1024, 768), 1, 2024);
    }
    // A test may change the language, which is not part of the world, so it is reset here even
    // when an assertion ends the test early.
    void TearDown() override { UseLanguage(*FindLanguage("en")); }
    // A tick steps only the experiment of the current chapter, so the chapter set before the call
    // decides whose steps these are.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world_.Tick();
    }
    World world_;
};

struct ChapterColumns {
    int chapter;
    std::vector<std::string> header;
};

TEST_F(Recording, EachChapterRecordsWhatItMeasuresARowPerTenthOfASecond) {
    const ChapterColumns cases[] = {
        {3, {"Time (s)", "Temperature (K)", "Mean speed (m/s)"}},
        {4, {"Time (s)", "Temperature (K)", "Mean speed (m/s)"}},
        {5, {"Time (s)", "Temperature (K)", "Pressure (kPa)", "Volume (%)"}},
        {6, {"Time (s)", "Temperature (K)", "Blue molecules on the left (%)"}},
        {7, {"Time (s)", "Temperature (K)", "Bound molecules (%)"}},
    };
    for (const ChapterColumns& c : cases) {
        ASSERT_TRUE(world_.SetChapter(c.chapter));
        ASSERT_TRUE(world_.ToggleRecording());
        // Rows come after steps 10, 20, 30, 40 and 50; the last five steps make none. With the
        // header that is 6 rows.
        Ticks(55);
        const auto rows = Parse(world_.Recording.Csv());
        ASSERT_EQ(rows.size(), 6u) << "the header and a row per 10 steps, chapter " << c.chapter;
        EXPECT_EQ(rows[0], c.header);
        for (std::size_t r = 1; r < rows.size(); ++r) {
            ASSERT_EQ(rows[r].size(), c.header.size());
            // Row 1 is at 0.10 and row 5 at 0.50: the first row comes after ten steps, with none
            // for time zero.
            EXPECT_EQ(rows[r][0], FixedNumber(0.1 * static_cast<double>(r), 2));
            for (const std::string& field : rows[r]) {
                // std::stod stops at the first character it can't read, so "12 K" would pass as
                // 12. Comparing the count of characters used with the field's length rejects such
                // text.
                std::size_t used = 0;
                const double v = std::stod(field, &used);
                EXPECT_EQ(used, field.size()) << field;
                EXPECT_GE(v, 0.0) << field;
            }
        }
        // The recording must be off before the next chapter's turn, whose first toggle is expected
        // to start one.
        EXPECT_FALSE(world_.ToggleRecording()) << "the second press stops";
    }
}

TEST_F(Recording, StopsOnStopAndCountsOnlyTheRecordedExperimentsSteps) {
    world_.SetChapter(5);
    world_.ToggleRecording();
    Ticks(30);
    world_.SetChapter(4);
    Ticks(40);  // another experiment's steps
    world_.SetChapter(5);
    Ticks(20);
    // 30 and 20 steps in chapter 5 make 5 rows; with chapter 4's 40 there would be 9.
    EXPECT_EQ(world_.Recording.Rows(), 5u);
    world_.ToggleRecording();
    Ticks(50);
    EXPECT_EQ(world_.Recording.Rows(), 5u) << "stopped";
    const auto rows = Parse(world_.Recording.Csv());
    // The time column counts recorded steps too: 50 of them end at 0.50, with no gap for the time
    // spent in chapter 4.
    EXPECT_EQ(rows.back()[0], "0.50");
    // Recording again starts afresh.
    world_.ToggleRecording();
    // Ten steps give one row, where a continued recording would have 6.
    Ticks(10);
    EXPECT_EQ(world_.Recording.Rows(), 1u);
}

TEST_F(Recording, NothingToRecordInAChapterWithoutAnExperiment) {
    world_.SetChapter(2);
    EXPECT_FALSE(world_.ToggleRecording());
    // The refused toggle must also leave the recorder off, not just return false.
    EXPECT_FALSE(world_.Recording.Recording());
}

TEST_F(Recording, TheHeaderIsInTheCurrentLanguageWithTheSameUnits) {
    ASSERT_TRUE(UseLanguage(*FindLanguage("de")).empty());
    world_.SetChapter(5);
    world_.ToggleRecording();
    Ticks(10);
    const std::string csv = world_.Recording.Csv(true);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u) << "a byte-order mark for a saved file";
    // Skips the mark's three bytes, which would otherwise be part of the first header field and
    // spoil its comparison.
    const auto rows = Parse(csv.substr(3));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "Zeit (s)");
    EXPECT_EQ(rows[0][2], "Druck (kPa)");
}

}  // namespace
}  // namespace partivo
