#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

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

// A small picture as PNG bytes whose header or first chunk a test then damages.
std::string SmallPng() {
    Bitmap b(4, 3, Rgb(10, 20, 30));
    return EncodePng(b);
}

void PutBigEndian32(std::string& png, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(v >> (24 - 8 * i));
}

TEST(Png, DecodesWhatItEncodes) {
    auto back = DecodePng(SmallPng());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 4);
    EXPECT_EQ(back->At(3, 2), Rgb(10, 20, 30));
}

struct DamageCase {
    const char* name;
    std::size_t at;  // byte offset in the file
    std::uint32_t value;
    const char* says;
};

class DamagedPng : public ::testing::TestWithParam<DamageCase> {};

// Refused before stb_image decodes anything: a header asking for a huge
// picture, or a chunk claiming more bytes than the file has (stb_image
// reserved the claimed 2 GB first).
TEST_P(DamagedPng, IsRefusedWithAReason) {
    std::string png = SmallPng();
    PutBigEndian32(png, GetParam().at, GetParam().value);
    std::string error;
    EXPECT_FALSE(DecodePng(png, &error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// The IHDR chunk starts at byte 8: length, "IHDR", width (16), height (20).
// The chunk after it starts at byte 33.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPng,
    ::testing::Values(DamageCase{"TooWide", 16, 8193, "8193 x 3 pixels"},
                      DamageCase{"TooHigh", 20, 100000, "4 x 100000 pixels"},
                      DamageCase{"ChunkPastTheEnd", 33, 0x7FFFFFF0u, "runs past the end"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Png, EmptyOrCutBytesAreRefused) {
    std::string error;
    EXPECT_FALSE(DecodePng("", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(DecodePng(SmallPng().substr(0, 40), &error));
    EXPECT_FALSE(error.empty());
}

// A file cut off between chunks is refused: stb_image would decode it as far
// as it goes and leave the rest black.
TEST(Png, FileCutBeforeItsEndChunkIsRefused) {
    const std::string png = SmallPng();
    const std::size_t iend = png.size() - 12;  // the last chunk, IEND, is 12 bytes
    ASSERT_EQ(png.compare(iend + 4, 4, "IEND"), 0);
    std::string error;
    EXPECT_FALSE(DecodePng(png.substr(0, iend), &error));
    EXPECT_NE(error.find("cut off"), std::string::npos) << error;
    EXPECT_TRUE(DecodePng(png, &error)) << error;
}

TEST(Assets, MissingAssetGivesAPlaceholderOfTheExpectedSizeAndIsReported) {
    ForgetDataProblems();
    const Bitmap b = LoadAsset("no-such-picture.png", 12, 7);
    EXPECT_EQ(b.Width(), 12);
    EXPECT_EQ(b.Height(), 7);
    EXPECT_EQ(b.At(3, 3), Rgb(255, 0, 255));
    LoadAsset("no-such-picture.png", 12, 7);
    const std::vector<std::string> problems = TakeDataProblems();
    ASSERT_EQ(problems.size(), 1u) << "said once";
    EXPECT_NE(problems[0].find("no-such-picture.png: "), std::string::npos) << problems[0];
    EXPECT_TRUE(TakeDataProblems().empty());
}

// A picture of another size would be cut from at the wrong places: it is
// the placeholder's, and said.
TEST(Assets, PictureOfAnotherSizeIsAPlaceholder) {
    ForgetDataProblems();
    const Bitmap b = LoadAsset("thermometer.png", 289, 556);
    EXPECT_EQ(b.Width(), 289);
    EXPECT_EQ(b.At(100, 100), Rgb(255, 0, 255));
    const std::vector<std::string> problems = TakeDataProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("43 x 163 pixels, not 289 x 556"), std::string::npos) << problems[0];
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
