/*
 * Checks the shipped translations against the English they stand in for: the catalogue entries
 * against the template, and the description texts against the English ones in the data directory.
 * The parameterised tests run once per language after the first in kLanguages, and the fixture
 * reads that language's catalogue and the template afresh before each of them. Captions are then
 * measured in the rooms the layout gives them, and descriptions are read from the language's own
 * subdirectory. The last test instead writes small catalogues to a temporary directory and
 * switches the program's current language, so it has to put the language and the directory back
 * when it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "base/Globali.h"
#include "i18n/Catalogue.h"
#include "i18n/Language.h"
#include "i18n/Po.h"
#include "platform/Font.h"
#include "text/Description.h"
#include "navigation/Navigation.h"
#include "text/Texts.h"
#include "graphs/GraphTexts.h"
#include "text/Translation.h"
#include "support/TempPath.h"

namespace partivo {

// GoogleTest finds this by argument-dependent lookup, so it must stay in Language's own namespace:
// inside the unnamed namespace below, the lookup would miss it. Failures then name a parameter by
// its code, such as "de".
void PrintTo(const Language& language, std::ostream* os) { *os << language.code; }

namespace {

const std::filesystem::path kData = std::filesystem::path(PARTIVO_SOURCE_DIR) / "data";

// The seventeen description texts.
std::vector<std::string> DescriptionNames() {
    // Chapters 1 to 9 come with lattice 0, then chapter 8 again with lattices 1 to 3, which makes
    // twelve names; SubstanceFiles supplies the rest.
    std::vector<std::string> names;
    for (int c = 1; c <= 9; ++c) names.push_back(DescriptionFileName(c, 0));
    for (int lattice = 1; lattice <= 3; ++lattice) names.push_back(DescriptionFileName(8, lattice));
    for (std::string_view base : SubstanceFiles) names.push_back(std::string(base) + ".QDT");
    return names;
}

// The \x04 between context and id is gettext's own separator. It keeps the same id under two
// contexts apart, while an entry with no context gets the same key as one whose context is empty.
std::string Key(const PoEntry& e) { return e.context.value_or("") + '\x04' + e.id; }

// The printf directives of a message, in order.
std::vector<std::string> Directives(std::string_view s) {
    // Each directive is taken as '%' and the character after it, and the search resumes behind
    // both, so "%%" counts once and its second '%' starts nothing. A lone '%' at the end is
    // dropped. The result is sorted: "%s of %d" gives {"%d", "%s"}.
    std::vector<std::string> out;
    for (std::size_t i = s.find('%'); i != std::string_view::npos; i = s.find('%', i + 2)) {
        if (i + 1 < s.size()) out.emplace_back(s.substr(i, 2));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::size_t Count(std::string_view s, char c) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), c));
}

// A string of blanks alone counts as its full length, and an empty one as 0, so npos never reaches
// the comparison.
std::size_t LeadingBlanks(std::string_view s) {
    const std::size_t n = s.find_first_not_of(' ');
    return n == std::string_view::npos ? s.size() : n;
}

class Translation : public ::testing::TestWithParam<Language> {
  protected:
    // Parse errors do not stop the set-up; they stay in po_.errors for the first test to report.
    void SetUp() override {
        po_ = ReadPoFile(kData / "po" / (std::string(GetParam().code) + ".po"));
        pot_ = ReadPoFile(kData / "po" / "partivo.pot");
        catalogue_ = Catalogue::FromPo(po_, std::string(GetParam().code));
    }
    PoFile po_, pot_;
    Catalogue catalogue_;
};

TEST_P(Translation, ReadsWithoutErrorsAndNamesItsLanguage) {
    for (const PoError& e : po_.errors) ADD_FAILURE() << "line " << e.line << ": " << e.message;
    EXPECT_EQ(po_.HeaderField("Language"), GetParam().code);
    EXPECT_NE(po_.HeaderField("Content-Type").find("charset=UTF-8"), std::string::npos);
    const auto rule = PluralRule::Parse(po_.HeaderField("Plural-Forms"));
    // This has to be an ASSERT, since the loop below dereferences the rule.
    ASSERT_TRUE(rule.has_value()) << po_.HeaderField("Plural-Forms");
    // Slovenian has a dual and a form for 3 and 4; the others one form for 1 (French also for 0).
    const std::map<std::string_view, std::vector<int>> forms = {{"sl", {3, 0, 1, 2, 2, 3}},
                                                                {"de", {1, 0, 1, 1, 1, 1}},
                                                                {"es", {1, 0, 1, 1, 1, 1}},
                                                                {"fr", {0, 0, 1, 1, 1, 1}}};
    // Position n in a row is the form expected for the number n: for "sl", 0 takes form 3, 1 form
    // 0, 2 form 1, 3 and 4 form 2, and 5 form 3. at() throws for a code without a row, so a newly
    // shipped language needs one here.
    const std::vector<int>& expected = forms.at(GetParam().code);
    for (unsigned long n = 0; n < expected.size(); ++n) EXPECT_EQ(rule->Index(n), expected[n]) << n;
}

TEST_P(Translation, TranslatesEveryTextOfTheTemplateAndNoOther) {
    ASSERT_TRUE(pot_.errors.empty());
    // Each entry matched with the template is erased from this map, so whatever remains after the
    // loop is unknown to the template. The pointers lead into po_.entries, which must not change
    // meanwhile.
    std::map<std::string, const PoEntry*> entries;
    for (const PoEntry& e : po_.entries) entries[Key(e)] = &e;
    for (const PoEntry& t : pot_.entries) {
        const auto it = entries.find(Key(t));
        if (it == entries.end()) {
            ADD_FAILURE() << "\"" << t.id
                          << "\" is missing: run scripts/update-po and translate it";
            continue;
        }
        EXPECT_FALSE(it->second->HasFlag("fuzzy")) << "\"" << t.id << "\" is fuzzy";
        for (const std::string& s : it->second->strings)
            EXPECT_FALSE(s.empty()) << "\"" << t.id << "\" is empty";
        entries.erase(it);
    }
    for (const auto& [key, e] : entries)
        ADD_FAILURE() << "\"" << e->id << "\" is not in the template";
}

// What the layout and the code rely on: the leading blank the layout draws,
// the trailing blank of chapter 2's title, the directives, one access key,
// the line breaks of the two-line captions.
TEST_P(Translation, KeepsTheShapeOfTheEnglish) {
    for (const PoEntry& e : po_.entries) {
        // back() on an empty string is undefined, so untranslated entries are passed over here;
        // the test above reports them. Only the first form of a plural entry is compared.
        if (e.strings.empty() || e.strings.front().empty()) continue;
        const std::string& s = e.strings.front();
        EXPECT_EQ(LeadingBlanks(s), LeadingBlanks(e.id)) << "\"" << s << "\"";
        EXPECT_EQ(s.back() == ' ', e.id.back() == ' ') << "\"" << s << "\"";
        EXPECT_EQ(Directives(s), Directives(e.id)) << "\"" << s << "\"";
        EXPECT_EQ(Count(s, '&'), Count(e.id, '&')) << "\"" << s << "\"";
        EXPECT_EQ(Count(s, '\n'), Count(e.id, '\n')) << "\"" << s << "\"";
    }
}

TEST_P(Translation, EveryTextFitsItsRoomAtEveryScreenClass) {
    for (const UiText& t : UiTexts()) {
        const std::string_view text = t.context.empty()
                                          ? catalogue_.Translate(t.msgid)
                                          : catalogue_.TranslateContext(t.context, t.msgid);
        for (const TextPlace& place : t.places) {
            // The text drawn before this one in the same place is translated too, because the two
            // share the room and are measured as one string.
            const std::string shown =
                std::string(catalogue_.Translate(place.after)) + std::string(text);
            for (int c = 0; c < 3; ++c) {
                const TextRoom room = RoomAt(place, c);
                if (room.fit != Fit::Line && room.fit != Fit::Wrapped) continue;
                const TextFit fit = FitText(room, shown);
                EXPECT_TRUE(fit.fits) << place.control << " at " << kRoomScreens[c].width << "x"
                                      << kRoomScreens[c].height << ": \"" << shown << "\" is "
                                      << fit.width << " px in " << fit.lines << " lines; room "
                                      << room.width << " px, " << fit.linesAllowed << " lines";
            }
        }
    }
}

TEST_P(Translation, HasEveryDescriptionText) {
    for (const std::string& name : DescriptionNames()) {
        const DescriptionText text = ReadDescriptionFile(kData / GetParam().code / name);
        ASSERT_TRUE(text.ok) << text.error;
        const std::string joined = JoinLines(text.lines);
        // Equality means ValidUtf8 found nothing to change in the text.
        EXPECT_EQ(ValidUtf8(joined), joined) << name;
        // The floor is in bytes and catches a file that is nearly empty or cut short.
        EXPECT_GT(joined.size(), 300u) << name;
        EXPECT_NE(joined, JoinLines(ReadDescriptionFile(kData / name).lines))
            << name << " is the English";
    }
}

// The substance dialog shows its text without a scroll bar.
TEST_P(Translation, SubstanceTextsFitTheirDialog) {
    for (std::string_view base : SubstanceFiles) {
        const std::string name = std::string(base) + ".QDT";
        const DescriptionText text = ReadDescriptionFile(kData / GetParam().code / name);
        ASSERT_TRUE(text.ok) << text.error;
        const TextFit fit = FitText(SubstanceDescriptionRoom(), JoinLines(text.lines));
        EXPECT_TRUE(fit.fits) << name << ": " << fit.lines << " lines of " << fit.linesAllowed
                              << ", widest " << fit.width << " px";
    }
}

// A translation says all the English says: as many paragraphs, and where the
// English tells the pupil to press a button or names a part of a graph, the
// button's caption or the part's title as this language draws it (the
// graph's paragraph of chapters 3 to 7 was once left out).
TEST_P(Translation, DescriptionTextsKeepTheParagraphsAndButtonsOfTheEnglish) {
    // Counts runs of non-blank lines: "A", "B", "", "C" gives 2. Extra blank lines, and lines of
    // spaces or tabs, do not alter the count, so a translation may break its lines differently.
    const auto paragraphs = [](const std::vector<std::string>& lines) {
        std::size_t n = 0;
        bool inParagraph = false;
        for (const std::string& line : lines) {
            const bool blank = line.find_first_not_of(" \t") == std::string::npos;
            if (!blank && !inParagraph) ++n;
            inParagraph = !blank;
        }
        return n;
    };
    // These are both the captions looked for in the English descriptions and the ids under which
    // the catalogue holds their translations.
    const std::string_view buttons[] = {graph_text::kGraphButton, graph_text::kClearButton,
                                        "Remove the barrier", "Increase/decrease temperature",
                                        graph_text::kVolumeTitle, graph_text::kHeatTitle};
    for (const std::string& name : DescriptionNames()) {
        const DescriptionText english = ReadDescriptionFile(kData / name);
        const DescriptionText text = ReadDescriptionFile(kData / GetParam().code / name);
        ASSERT_TRUE(english.ok && text.ok) << name;
        EXPECT_EQ(paragraphs(text.lines), paragraphs(english.lines)) << name;
        const std::string englishText = JoinLines(english.lines), joined = JoinLines(text.lines);
        for (std::string_view button : buttons) {
            // The English must have the caption in double quotes to count as naming it, so the
            // words in running prose demand nothing. The translation is searched for the bare
            // caption, which leaves it free to use other quotation marks.
            const std::string quoted = std::string(1, '"').append(button).append(1, '"');
            if (englishText.find(quoted) == std::string::npos) continue;
            EXPECT_NE(joined.find(std::string(catalogue_.Translate(button))), std::string::npos)
                << name << " does not name \"" << catalogue_.Translate(button) << "\"";
        }
    }
}

// The code becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores; a code with a hyphen would have to be rewritten here.
INSTANTIATE_TEST_SUITE_P(Shipped, Translation,
                         ::testing::ValuesIn(kLanguages.begin() + 1, kLanguages.end()),
                         [](const auto& info) { return std::string(info.param.code); });

// The suite above skips the first language, so the English files, which lie directly in the data
// directory, are measured here.
TEST(EnglishTexts, SubstanceTextsFitTheirDialog) {
    for (std::string_view base : SubstanceFiles) {
        const DescriptionText text = ReadDescriptionFile(kData / (std::string(base) + ".QDT"));
        ASSERT_TRUE(text.ok);
        const TextFit fit = FitText(SubstanceDescriptionRoom(), JoinLines(text.lines));
        EXPECT_TRUE(fit.fits) << base << ": " << fit.lines << " lines of " << fit.linesAllowed;
    }
}

}  // namespace
}  // namespace partivo

namespace partivo {
namespace {

// A catalogue whose Plural-Forms cannot be used falls back to English's rule,
// and says so once; a plain catalogue says nothing.
TEST(CatalogueErrors, UnusablePluralFormsAreSaidOnce) {
    const auto dir = testing::TempPath("plural-forms");
    std::filesystem::create_directories(dir / "po");
    SetDescriptionDir(dir);
    const Language& german = *FindLanguage("de");
    // Each row pairs a Plural-Forms value with the number of errors expected: a usable rule, then
    // one nested very deeply, one whose nplurals exceeds 32 bits, and one that divides by zero and
    // gives no nplurals.
    for (const auto& [forms, errors] : std::vector<std::pair<std::string, std::size_t>>{
             {"nplurals=2; plural=(n != 1);", 0},
             {"nplurals=2; plural=((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((n))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))));", 1},
             {"nplurals=9999999999; plural=n;", 1},
             {"plural=n/0", 1}}) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before UseLanguage reads it. Opening it again truncates the previous row's
        // catalogue.
        std::ofstream(dir / "po" / "de.po") << "msgid \"\"\nmsgstr \"Plural-Forms: " << forms << "\\n\"\n";
        const std::vector<PoError> said = UseLanguage(german);
        ASSERT_EQ(said.size(), errors) << forms;
        if (errors == 1) {
            EXPECT_NE(said[0].message.find("English's rule"), std::string::npos) << said[0].message;
            // rfind with position 0 can match only at the very start, so this tests for a prefix.
            EXPECT_EQ(CatalogueMessage(german, said[0]).rfind("de catalogue: ", 0), 0u);
        }
    }
    // The current language and the description directory outlive this test, so both are reset for
    // whatever runs next in the same process.
    UseLanguage(kEnglish);
    SetDescriptionDir({});
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace partivo
