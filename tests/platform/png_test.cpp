#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Assets.h"
#include "platform/Png.h"
#include "support/TempPath.h"

using namespace partivo;

namespace {

std::filesystem::path TempFile(const char* name) {
    return partivo::testing::TempPath(name);
}

TEST(Png, RoundTripKeepsEveryPixel) {
    Bitmap b(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) b.At(x, y) = Rgb(x * 50, y * 100, 7);
    const auto file = TempFile("roundtrip.png");
    std::string error;
    ASSERT_TRUE(SavePng(b, file, &error)) << error;
    auto back = LoadPng(file, &error);
    std::filesystem::remove(file);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Width(), 5);
    EXPECT_EQ(back->Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(back->At(x, y), b.At(x, y));
    EXPECT_TRUE(back->Palette().empty());
}

TEST(Png, MissingOrBrokenFilesAreErrorsNotCrashes) {
    std::string error;
    EXPECT_FALSE(LoadPng("/nonexistent/partivo.png", &error));
    EXPECT_NE(error.find("partivo.png"), std::string::npos);

    const auto file = TempFile("broken.png");
    std::ofstream(file, std::ios::binary) << "\x89PNG\r\n\x1a\nnot really";
    EXPECT_FALSE(LoadPng(file, &error));
    std::filesystem::remove(file);

    EXPECT_FALSE(SavePng(Bitmap(), TempFile("empty.png"), &error));
}

TEST(Assets, MissingAssetGivesAPlaceholderOfTheExpectedSize) {
    const Bitmap b = LoadAsset("no-such-picture.png", 12, 7);
    EXPECT_EQ(b.Width(), 12);
    EXPECT_EQ(b.Height(), 7);
}

// The build tree is laid out as an install: the tests find the data the
// programs will, from their own folder and nowhere else.
TEST(Assets, DataIsFoundFromTheExecutablesFolder) {
    EXPECT_EQ(DataDir(), DataDirOf(ExecutableDir()));
    EXPECT_TRUE(std::filesystem::exists(AssetDir() / "fonts" / "LiberationSans-Regular.ttf"))
        << AssetDir();
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "DES1.QDT")) << DataDir();
}

#if defined(__linux__)
TEST(Assets, AnInstallFindsItsDataBesideItsBinFolder) {
    EXPECT_EQ(DataDirOf("/opt/school/bin"), std::filesystem::path("/opt/school/share/partivo"));
    EXPECT_EQ(DataDirOf("/usr/bin/"), std::filesystem::path("/usr/share/partivo"));
}
#endif

TEST(Assets, ATestCanPointTheDataElsewhereAndBack) {
    const std::filesystem::path installed = DataDir();
    SetDataDir("/nowhere");
    EXPECT_EQ(AssetDir(), std::filesystem::path("/nowhere/assets"));
    SetDataDir({});
    EXPECT_EQ(DataDir(), installed);
}

}  // namespace
