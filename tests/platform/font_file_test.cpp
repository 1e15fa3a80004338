// Font files as a damaged installation or a hostile file leaves them: each is
// refused with a phrase that says why, quickly and without reading more
// than the size limit, and the text that needed it is drawn in another face.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "platform/Assets.h"
#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/FontFace.h"
#include "support/DamagedFonts.h"
#include "support/ScratchFolder.h"

namespace partivo {
namespace {
namespace fs = std::filesystem;
using test::DamagedFont;
using test::kDamagedFonts;

long PeakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class DamagedFonts : public test::ScratchFolder, public ::testing::WithParamInterface<DamagedFont> {
  protected:
    void TearDown() override {
        SetDataDir({});
        ReloadFonts();
        ForgetDataProblems();
        test::ScratchFolder::TearDown();
    }
};

TEST_P(DamagedFonts, AreRefusedWithAReason) {
    const fs::path file = dir / "font.ttf";
    if (!GetParam().make(file)) GTEST_SKIP() << "this system cannot make it";
    const long before = PeakKilobytes();
    std::string problem;
    EXPECT_EQ(FontFace::Load(file, problem), nullptr);
    EXPECT_NE(problem.find(GetParam().says), std::string::npos) << problem;
    EXPECT_FALSE(problem.empty());
    // Nothing near the file's size was read.
    EXPECT_LT(PeakKilobytes() - before, 64 * 1024);
}

// The canvas's text, with the regular face damaged: named once as a data
// problem, and drawn in a face that can be used.
TEST_P(DamagedFonts, LeaveTheTextToAnotherFace) {
    const fs::path fonts = dir / "assets" / "fonts";
    fs::create_directories(fonts);
    for (const char* name : kFontFiles) {
        if (std::string(name) != kFontFiles[0]) fs::copy_file(AssetDir() / "fonts" / name, fonts / name);
    }
    if (!GetParam().make(fonts / kFontFiles[0])) GTEST_SKIP() << "this system cannot make it";
    SetDataDir(dir);
    ReloadFonts();
    ForgetDataProblems();
    EXPECT_EQ(MissingFontFaces(), 1);
    const std::vector<std::string> problems = TakeDataProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find((fonts / kFontFiles[0]).string()), std::string::npos) << problems[0];

    Bitmap paper(60, 20, kWhite);
    Font font;
    DrawText(paper, Rect{0, 0, 60, 20}, 2, 2, font, "Vaa");
    int ink = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) ink += paper.At(x, y) != kWhite;
    EXPECT_GT(ink, 20);
    EXPECT_GT(MeasureText(font, "Vaa").width, 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFonts, ::testing::ValuesIn(kDamagedFonts),
                         [](const auto& info) { return std::string(info.param.name); });

// The shipped faces pass the checks whole.
TEST(FontFiles, ShippedFacesAreAccepted) {
    for (const char* name : kFontFiles) {
        std::string problem;
        EXPECT_NE(FontFace::Load(AssetDir() / "fonts" / name, problem), nullptr) << name << ": " << problem;
    }
}

}  // namespace
}  // namespace partivo
