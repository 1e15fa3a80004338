// The window with its data folder damaged: a font that is truncated,
// random, empty, a folder, a pipe, a link to /dev/zero or a gigabyte is
// given to the toolkit as checked bytes or not at all, and the window names
// what is missing in one box once it is set up, and goes on.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "desktop/FakeAsker.h"
#include "desktop/OpenWindow.h"
#include "platform/Assets.h"
#include "platform/Font.h"
#include "desktop/DataCheck.h"
#include "desktop/Osnokno.h"
#include "desktop/Widgets.h"
#include "support/DamagedFonts.h"
#include "support/ScratchFolder.h"

namespace partivo {
namespace {
namespace fs = std::filesystem;

long PeakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A data folder of links to the real one, its regular face damaged.
class DamagedData : public test::ScratchFolder, public ::testing::WithParamInterface<test::DamagedFont> {
  protected:
    void SetUp() override {
        test::ScratchFolder::SetUp();
        // The shipped faces stay the toolkit's for the tests after this one.
        SansFamily();
        real_ = DataDir();
        for (const auto& entry : fs::directory_iterator(real_)) {
            if (entry.path().filename() != "assets") fs::create_symlink(entry.path(), dir / entry.path().filename());
        }
        fs::create_directories(dir / "assets" / "fonts");
        for (const auto& entry : fs::directory_iterator(real_ / "assets")) {
            if (entry.path().filename() != "fonts") fs::create_symlink(entry.path(), dir / "assets" / entry.path().filename());
        }
        for (const char* name : kFontFiles) {
            if (std::string(name) != kFontFiles[0])
                fs::create_symlink(real_ / "assets" / "fonts" / name, dir / "assets" / "fonts" / name);
        }
        font_ = dir / "assets" / "fonts" / kFontFiles[0];
    }
    void TearDown() override {
        window_.reset();
        SetDataDir({});
        ReloadFonts();
        ForgetDataProblems();
        test::ScratchFolder::TearDown();
    }

    fs::path real_, font_;
    FakeAsker asker_;
    std::unique_ptr<TGlavnoOkno> window_;
};

TEST_P(DamagedData, FontIsRefusedAndNamedInOneBox) {
    if (!GetParam().make(font_)) GTEST_SKIP() << "this system cannot make it";
    SetDataDir(dir);
    ReloadFonts();
    ForgetDataProblems();

    const long before = PeakKilobytes();
    EXPECT_TRUE(RegisterFontFile(font_).isEmpty());
    EXPECT_LT(PeakKilobytes() - before, 64 * 1024);
    CheckStartupData();

    OpenWindow(window_, QRect(0, 0, 1024, 768), asker_);
    if (HasFatalFailure()) return;
    ASSERT_EQ(asker_.errors.size(), 1);
    const std::string box = asker_.errors[0].toStdString();
    EXPECT_NE(box.find("missing or damaged"), std::string::npos) << box;
    // The toolkit's and the canvas's reading of the file are one problem, said once.
    const std::string named = font_.string() + ": ";
    const std::size_t at = box.find(named);
    ASSERT_NE(at, std::string::npos) << box;
    EXPECT_NE(box.find(GetParam().says, at), std::string::npos) << box;
    EXPECT_EQ(at, box.rfind(named)) << box;
    // The window goes on with the first chapter.
    EXPECT_EQ(window_->GetWorld().Chapter(), 1);
    EXPECT_TRUE(window_->Control<QPushButton>("SnoviGumb")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedData, ::testing::ValuesIn(test::kDamagedFonts),
                         [](const auto& info) { return std::string(info.param.name); });

// A whole set of data, nothing missing: no box.
TEST(StartupData, WholeDataSaysNothing) {
    ForgetDataProblems();
    CheckStartupData();
    EXPECT_TRUE(TakeDataProblems().empty());
}

}  // namespace
}  // namespace partivo
