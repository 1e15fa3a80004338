// The pictures with words in them, drawn in every language: where they are,
// that each has its English picture's size, and that the program and the
// renderer take the current language's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Globali.h"
#include "i18n/Language.h"
#include "platform/Assets.h"
#include "platform/Png.h"
#include "layout/Layout.h"
#include "text/Translation.h"
#include "app/World.h"

namespace partivo {
namespace {

// The same names serve every language: the English picture lies in the asset directory itself, the
// others in a directory named by the language's code.
const char* const kWordedPictures[] = {"formulas.png",       "formulas@2x.png",  "formulas@3x.png",
                                       "manometer.png",      "manometer@2x.png", "manometer@3x.png",
                                       "lattice-simple.png", "lattice-body.png", "lattice-face.png",
                                       "splash.png"};

// Copies width times height values in one run, row after row. The palette is not part of it, so
// the tests compare palettes separately. The cast makes the product a std::size_t rather than an
// int.
std::vector<Color> Pixels(const Bitmap& b) {
    return {b.Data(), b.Data() + static_cast<std::size_t>(b.Width()) * b.Height()};
}

TEST(LanguagePictures, EachLanguageHasEveryWordedPictureAtItsEnglishSize) {
    for (const Language& language : kLanguages) {
        // English is the reference; compared with itself it would fail the check that the pixels
        // differ.
        if (language == kEnglish) continue;
        for (const char* name : kWordedPictures) {
            SCOPED_TRACE(std::string(language.code) + "/" + name);
            std::string error;
            const auto english = LoadPng(AssetDir() / name, &error);
            // An ASSERT here and for the other picture, because both are dereferenced below.
            ASSERT_TRUE(english) << error;
            const auto own = LoadPng(AssetDir() / language.code / name, &error);
            ASSERT_TRUE(own) << error;
            EXPECT_EQ(own->Width(), english->Width());
            EXPECT_EQ(own->Height(), english->Height());
            EXPECT_EQ(own->Palette().size(), english->Palette().size()) << "the same colours";
            // Guards against an English picture copied unchanged into a language's directory.
            EXPECT_NE(Pixels(*own), Pixels(*english)) << "the words are the language's";
        }
    }
}

TEST(LanguagePictures, AssetForTakesTheLanguagesOwnWhereThereIsOne) {
    UseLanguage(kEnglish);
    EXPECT_EQ(AssetFor("formulas.png"), "formulas.png");
    UseLanguage(*FindLanguage("de"));
    EXPECT_EQ(AssetFor("formulas.png"), "de/formulas.png");
    EXPECT_EQ(AssetFor("lattice-face.png"), "de/lattice-face.png");
    EXPECT_EQ(AssetFor("sprites.png"), "sprites.png") << "no words, one picture for all";
    // The current language outlives the test, so it is put back to English for those that follow.
    UseLanguage(kEnglish);
}

TEST(LanguagePictures, TheWorldDrawsWithTheLanguagesPictures) {
    // Chosen before CreateObjects, so that the world is built with this language's pictures.
    UseLanguage(*FindLanguage("sl"));
    World world;
    world.CreateObjects(LayoutForScreen(1024, 768), 1, 0);
    EXPECT_EQ(Pixels(world.Formulas.GetBitmap()), Pixels(LoadAsset("sl/formulas.png", 721, 149)));
    EXPECT_EQ(Pixels(world.ManometerFace.GetBitmap()),
              Pixels(LoadAsset("sl/manometer.png", 100, 89)));
    UseLanguage(kEnglish);
    // In a world already built the switch takes two calls in this order: the current language
    // first, then the world's pictures.
    world.UseLanguagePictures();
    EXPECT_EQ(Pixels(world.Formulas.GetBitmap()), Pixels(LoadAsset("formulas.png", 721, 149)));
    EXPECT_EQ(Pixels(world.ManometerFace.GetBitmap()), Pixels(LoadAsset("manometer.png", 100, 89)));
    // The manometer on chapter 5's page shows the new face at once: its word
    // under the dial, below the needle.
    const Bitmap face = LoadAsset("manometer.png", 100, 89);
    const Bitmap& shown = world.Manometer.GetBitmap();
    ASSERT_EQ(shown.Width(), 100);
    // Row 64 of a picture 100 pixels wide starts at 6400, and the comparison runs to 8900, the end
    // of row 88. The rows above are left out because the needle is drawn over the face there. The
    // offset holds only for a width of 100, hence the ASSERT before it.
    const std::size_t below = 100 * 64;
    EXPECT_TRUE(std::equal(shown.Data() + below, shown.Data() + 100 * 89, face.Data() + below));
}

}  // namespace
}  // namespace partivo
