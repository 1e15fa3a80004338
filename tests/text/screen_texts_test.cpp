// Every text in its room on every common screen, in the screen class chosen
// there and in each smaller one, in English and in every shipped language:
// where the layout narrows a control or ends a label sooner, the text must
// still fit it in the font it is drawn in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ClientAreas.h"
#include "i18n/Catalogue.h"
#include "i18n/Language.h"
#include "i18n/Po.h"
#include "layout/Layout.h"
#include "text/Texts.h"

namespace partivo {
namespace {

const std::filesystem::path kData = std::filesystem::path(PARTIVO_SOURCE_DIR) / "data";

class ScreenTexts : public ::testing::TestWithParam<test::Client> {};

// The faults of one language's texts in one layout, one line each.
std::string Misfits(const WindowLayout& l, const Catalogue* catalogue) {
    std::string faults;
    const auto translate = [&](std::string_view context, std::string_view id) {
        if (!catalogue) return id;
        return context.empty() ? catalogue->Translate(id)
                               : catalogue->TranslateContext(context, id);
    };
    for (const UiText& t : UiTexts()) {
        for (const TextPlace& place : t.places) {
            const TextRoom room = RoomIn(place, l);
            if (room.fit != Fit::Line && room.fit != Fit::Wrapped) continue;
            const std::string shown = std::string(translate({}, place.after)) +
                                      std::string(translate(t.context, t.msgid));
            const TextFit fit = FitText(room, shown);
            if (fit.fits) continue;
            faults += "\n  " + std::string(place.control) + " class " +
                      std::to_string(l.screenClass) + ": \"" + shown + "\" is " +
                      std::to_string(fit.width) + " px in " + std::to_string(fit.lines) +
                      " lines; room " + std::to_string(room.width) + " px, " +
                      std::to_string(fit.linesAllowed) + " lines";
        }
    }
    return faults;
}

TEST_P(ScreenTexts, EveryTextFitsItsRoom) {
    const test::Client& c = GetParam();
    const int chosen = ScreenClassForClient(c.width, c.height);
    for (int screenClass = chosen; screenClass <= 2; ++screenClass) {
        const WindowLayout l = LayoutForScreen(c.width, c.height, screenClass);
        EXPECT_EQ(Misfits(l, nullptr), "") << "English";
        // The translations where the window really is, in the class it takes.
        if (screenClass != chosen) continue;
        for (auto it = kLanguages.begin() + 1; it != kLanguages.end(); ++it) {
            const Catalogue catalogue = Catalogue::FromPo(
                ReadPoFile(kData / "po" / (std::string(it->code) + ".po")), std::string(it->code));
            EXPECT_EQ(Misfits(l, &catalogue), "") << it->code;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenTexts, ::testing::ValuesIn(test::ClientAreas()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace partivo
