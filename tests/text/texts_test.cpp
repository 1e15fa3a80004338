#include "text/Texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>

#include "base/Globali.h"
#include "i18n/Catalogue.h"
#include "platform/Font.h"
#include "platform/Random.h"
#include "text/Description.h"
#include "app/World.h"
#include "text/WindowTexts.h"

namespace partivo {
namespace {

const std::filesystem::path kSource = PARTIVO_SOURCE_DIR;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Texts, TheTemplateIsUpToDate) {
    EXPECT_TRUE(ReadFile(kSource / "data/po/partivo.pot") == MakeTemplate())
        << "data/po/partivo.pot differs from the list of texts in text/Texts.cpp: run "
           "scripts/update-po";
}

TEST(Texts, EachTextIsListedOnce) {
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const UiText& t : UiTexts()) {
        EXPECT_TRUE(seen.insert({t.context, t.msgid}).second) << t.msgid;
        EXPECT_FALSE(t.places.empty()) << t.msgid;
        EXPECT_FALSE(t.source.empty()) << t.msgid;
    }
}

// The constant tables hold texts the window shows; each needs its entry.
TEST(Texts, EveryTableTextHasAnEntry) {
    std::vector<std::string_view> table;
    for (int c = 1; c <= 9; ++c) table.push_back(ChapterTitles[c]);
    for (int m = 1; m <= 4; ++m) table.push_back(MoleculeSubtitles[m]);
    for (int lattice = 1; lattice <= 3; ++lattice) table.push_back(LatticeSubtitles[lattice]);
    table.insert(table.end(), SubstanceCaptions.begin(), SubstanceCaptions.end());
    table.insert(table.end(), LegendNameA.begin(), LegendNameA.end());
    table.insert(table.end(), LegendNameB.begin(), LegendNameB.end());
    for (std::string_view text : table) EXPECT_NE(FindUiText(text), nullptr) << '"' << text << '"';
}

// The controls' texts every front end shows: each is in the template, so
// it is translated and its room is checked, and each control is named once.
TEST(Texts, EveryControlTextHasAnEntry) {
    std::set<std::string_view> controls;
    for (const ControlText& c : ControlTexts()) {
        EXPECT_TRUE(controls.insert(c.control).second) << c.control << " is listed twice";
        for (std::string_view text : {c.caption, c.name, c.description, c.tip}) {
            if (text.empty()) continue;
            EXPECT_NE(FindUiText(text), nullptr) << c.control << ": \"" << text << '"';
        }
        EXPECT_EQ(c.choice >= 0, c.keys == KeyAction::Choose) << c.control;
    }
}

TEST(Texts, TheBarrierButtonsCaptionsHaveEntries) {
    World world;
    world.CreateObjects(LayoutForScreen(1024, 768), 1, 5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(FindUiText(world.BarrierCaption()), nullptr) << world.BarrierCaption();
        world.ToggleBarrier();
    }
}

TEST(Texts, AMissingDescriptionIsReportedInTheCurrentLanguage) {
    ASSERT_NE(FindUiText("Cannot open file %s"), nullptr);
    const std::filesystem::path missing =
        std::filesystem::temp_directory_path() / "partivo-no-such" / "DES1.QDT";
    EXPECT_EQ(ReadDescriptionFile(missing).error, "Cannot open file " + missing.string());
    Catalogue sl;
    sl.Add("Cannot open file %s", {"Datoteke %s ni mogo\u010de odpreti"});
    SetCatalogue(std::move(sl));
    EXPECT_EQ(ReadDescriptionFile(missing).error,
              "Datoteke " + missing.string() + " ni mogo\u010de odpreti");
    SetCatalogue(Catalogue());
}

// The pictures' texts are drawn by the artwork generator: each line of each
// entry is a string of it (written with \u escapes where it is not ASCII).
TEST(Texts, ThePicturesTextsAreThoseTheGeneratorDraws) {
    const std::string generator = ReadFile(kSource / "tools/assets/gen_assets.py");
    ASSERT_FALSE(generator.empty());
    int pictures = 0;
    for (const UiText& t : UiTexts()) {
        if (t.source != "tools/assets/gen_assets.py") continue;
        ++pictures;
        std::string_view rest = t.msgid;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            std::string line;
            for (std::size_t pos = 0; pos < rest.substr(0, end).size();) {
                const std::size_t start = pos;
                const char32_t cp = NextCodePoint(rest, pos);
                if (cp < 0x80) {
                    line += rest.substr(start, pos - start);
                } else {
                    char escape[16];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(cp));
                    line += escape;
                }
            }
            EXPECT_NE(generator.find('"' + line + '"'), std::string::npos) << line;
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
    EXPECT_GE(pictures, 15);
}

// Rooms worked out from the window's design numbers and the font's line
// spacing (22 px at 19 px, 18 at 16, 15 at 13, as the toolkit spaces them).
struct RoomCase {
    const char* msgid;
    std::size_t place;
    int screenClass;
    int width, height, fontPixels;
    int lines;  // for wrapped texts
};

class Rooms : public ::testing::TestWithParam<RoomCase> {};

TEST_P(Rooms, FollowTheLayout) {
    const RoomCase& c = GetParam();
    const UiText* text = FindUiText(c.msgid);
    ASSERT_NE(text, nullptr);
    const TextRoom room = RoomAt(text->places.at(c.place), c.screenClass);
    EXPECT_EQ(room.width, c.width);
    EXPECT_EQ(room.height, c.height);
    EXPECT_EQ(room.font.PixelSize(), c.fontPixels);
    if (room.fit == Fit::Wrapped) {
        EXPECT_EQ(LinesFitting(room.font, room.height), c.lines);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Rooms,
    ::testing::Values(
        // 640 x 480: the "3D" button's left is 640 - 25 - 10 - 25 - 3 = 577; the caption
        // starts after the 3-pixel frame and keeps 2 pixels off the button.
        RoomCase{" Diffusion", 0, 2, 572, 31, 19, 0},
        // 800 x 600: the instruction pages are nearest(800 x 0.54) - 6 = 426 wide, the labels 20
        // less.
        RoomCase{
            "Press the buttons above with the mouse to read a detailed description of each class "
            "of substances.",
            0, 1, 406, 49, 16, 2},
        // 640 x 480: System 10 points, bold 13 px: three lines of 15 px in 49.
        RoomCase{
            "Press the buttons above with the mouse to read a detailed description of each class "
            "of substances.",
            0, 2, 320, 49, 13, 3},
        // Large screens: chapter 5's temperature group copies page 3's 161 x 55.
        RoomCase{"Increase/decrease temperature", 2, 0, 161, 55, 19, 2},
        // Medium screens: chapter 5's label, less the pixel the spin button beside it takes.
        RoomCase{"Increase/decrease temperature", 2, 1, 154, 43, 16, 2},
        // Chapter 7's own 13-pixel labels grow to 60 pixels on large screens.
        RoomCase{"Acceleration due to gravity", 0, 0, 109, 60, 13, 4},
        // Legends: the names start at x = 40 of the 128 and 113 pixel images.
        RoomCase{"Hydrogen", 0, 0, 87, 30, 19, 0}, RoomCase{"Sodium", 0, 2, 72, 30, 13, 0},
        // The barrier button is 500 wide on large screens, less its frame.
        RoomCase{"Remove the barrier", 0, 0, 498, 40, 13, 0},
        RoomCase{"Remove the barrier", 0, 1, 161, 31, 13, 0},
        // Forward: 95 pixels, the frame, a 20-pixel arrow and 4 pixels between.
        RoomCase{"Forward", 0, 0, 69, 25, 16, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

class Fitting : public ::testing::Test {
  protected:
    static int W(std::string_view s) { return ToolkitTextWidth(Font{"MS Sans Serif", 16}, s); }
    static TextRoom Box(int width, int height, Fit fit) {
        return {width, height, FontStyle{"MS Sans Serif", 16}, fit};
    }
};

// The wrapping is checked against widths of the words alone.
TEST_F(Fitting, WrapsAtBlanksLikeTheLabel) {
    const int two = W("aaa aaa");
    const TextFit fit = FitText(Box(two, 40, Fit::Wrapped), "aaa aaa aaa");
    EXPECT_EQ(fit.lines, 2);  // "aaa aaa" / "aaa"
    EXPECT_EQ(fit.width, two);
    EXPECT_EQ(fit.linesAllowed, 2);  // 17 + 18 <= 40 < 17 + 2 * 18
    EXPECT_TRUE(fit.fits);
    EXPECT_FALSE(
        FitText(Box(two, 34, Fit::Wrapped), "aaa aaa aaa").fits);  // room for one line only
    EXPECT_EQ(FitText(Box(two - 1, 100, Fit::Wrapped), "aaa aaa aaa").lines, 3);
}

TEST_F(Fitting, AWordWiderThanTheRoomDoesNotFit) {
    const TextFit fit =
        FitText(Box(W("temperature") - 1, 200, Fit::Wrapped), "Increase temperature");
    EXPECT_FALSE(fit.fits);
    EXPECT_EQ(fit.width, W("temperature"));
}

TEST_F(Fitting, LineBreaksAndAccessKeysAndBlanks) {
    EXPECT_EQ(FitText(Box(500, 100, Fit::Wrapped), "BODY CENTRED\nCUBIC").lines, 2);
    EXPECT_FALSE(FitText(Box(500, 100, Fit::Line), "BODY CENTRED\nCUBIC").fits);  // one line only
    EXPECT_EQ(FitText(Box(500, 30, Fit::Line), "&Yes").width, W("Yes"));
    EXPECT_EQ(FitText(Box(500, 30, Fit::Line), " Description:").width, W(" Description:"));
    EXPECT_EQ(FitText(Box(500, 30, Fit::Wrapped), "substances. ").width, W("substances."));
    EXPECT_TRUE(FitText(Box(W("Back"), 30, Fit::Line), "Back").fits);
    EXPECT_FALSE(FitText(Box(W("Back") - 1, 30, Fit::Line), "Back").fits);
}

// Every English text fits every room at every screen class.
TEST(Texts, TheEnglishFitsEveryRoom) {
    for (const UiText& t : UiTexts()) {
        for (const TextPlace& place : t.places) {
            for (int c = 0; c < 3; ++c) {
                const TextRoom room = RoomAt(place, c);
                if (room.fit != Fit::Line && room.fit != Fit::Wrapped) continue;
                const std::string text = std::string(place.after) + std::string(t.msgid);
                const TextFit fit = FitText(room, text);
                EXPECT_TRUE(fit.fits)
                    << place.control << " at class " << c << ": \"" << text << "\" is " << fit.width
                    << " px in " << fit.lines << " lines; room " << room.width << " px, "
                    << fit.linesAllowed << " lines";
            }
        }
    }
}

}  // namespace
}  // namespace partivo
