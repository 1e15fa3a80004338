/*
 * Checks that English interface texts come out translated, and come back unchanged where there is
 * no usable translation. Small PO texts kept in the source go through ParsePo into a Catalogue,
 * whose lookups are compared with literal strings. The free functions read one current catalogue
 * that outlives a single test, so the test that swaps it must put an English one back. Two tables
 * then check how message directives are filled and how pseudo-localised texts look, and a last
 * group checks the pseudo texts by rule and through a catalogue built from a template.
 */
#include "i18n/Catalogue.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Font.h"

namespace partivo {
namespace {

// Seven entries follow the header, and three of them are there to be refused: "Forward" is empty,
// "Volume:" is fuzzy, and the grain plural lacks its form 1. "Back" stands twice, once plain and
// once under the context "keys", so a lookup that ignored the context would show up.
const char* const kSlovenian =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Plural-Forms: nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : "
    "3);\\n\"\n"
    "\n"
    "msgid \"Exit\"\nmsgstr \"Izhod\"\n\n"
    "msgid \"Back\"\nmsgstr \"Nazaj\"\n\n"
    "msgctxt \"keys\"\nmsgid \"Back\"\nmsgstr \"Alt+levo\"\n\n"
    "msgid \"Forward\"\nmsgstr \"\"\n\n"
    "#, fuzzy\nmsgid \"Volume:\"\nmsgstr \"Prostornina:\"\n\n"
    "msgid \"%d molecule\"\nmsgid_plural \"%d molecules\"\n"
    "msgstr[0] \"%d molekula\"\nmsgstr[1] \"%d molekuli\"\nmsgstr[2] \"%d molekule\"\nmsgstr[3] "
    "\"%d molekul\"\n\n"
    "msgid \"%d grain\"\nmsgid_plural \"%d grains\"\n"
    "msgstr[0] \"%d zrno\"\nmsgstr[1] \"\"\nmsgstr[2] \"%d zrna\"\nmsgstr[3] \"%d zrn\"\n";

class SlovenianCatalogue : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so the text is parsed again every time
    // and no test sees another's catalogue.
    Catalogue c = Catalogue::FromPo(ParsePo(kSlovenian), "sl");
};

TEST_F(SlovenianCatalogue, TranslatesWhatItHasAndLeavesTheRestEnglish) {
    EXPECT_EQ(c.Language(), "sl");
    EXPECT_EQ(c.Translate("Exit"), "Izhod");
    EXPECT_EQ(c.Translate("Back"), "Nazaj");
    EXPECT_EQ(c.Translate("Chapter:"), "Chapter:");  // not in the file
    EXPECT_EQ(c.Translate("Forward"), "Forward");    // empty translation
    EXPECT_EQ(c.Translate("Volume:"), "Volume:");    // fuzzy
    EXPECT_FALSE(c.Has("Forward"));
    EXPECT_FALSE(c.Has("Volume:"));
    // What remains is "Exit", the two "Back" entries and the molecule plural. A plural counts
    // once, however many forms it has.
    EXPECT_EQ(c.Size(), 4u);  // the plural with an empty form is left out too
}

TEST_F(SlovenianCatalogue, ContextsAreSeparate) {
    EXPECT_EQ(c.TranslateContext("keys", "Back"), "Alt+levo");
    // An unknown context gives the English id back. It does not fall back to the entry without a
    // context, which would give "Nazaj" here.
    EXPECT_EQ(c.TranslateContext("other", "Back"), "Back");
    EXPECT_EQ(c.TranslateContext("keys", "Exit"), "Exit");
    EXPECT_TRUE(c.HasContext("keys", "Back"));
    // An empty context is not the same as no context, so the plain "Back" must not answer for it.
    EXPECT_FALSE(c.HasContext("", "Back"));
}

TEST_F(SlovenianCatalogue, PluralsFollowTheHeadersRule) {
    // The rule looks at n%100 only: 101 leaves 1 and takes form 0, 102 leaves 2 and takes form 1,
    // while 0 and 5 match no test and take form 3. Numbers 3 and 4 share form 2.
    const std::pair<unsigned long, const char*> cases[] = {
        {1, "%d molekula"}, {2, "%d molekuli"}, {3, "%d molekule"},   {4, "%d molekule"},
        {5, "%d molekul"},  {0, "%d molekul"},  {101, "%d molekula"}, {102, "%d molekuli"}};
    for (const auto& [n, expected] : cases) {
        EXPECT_EQ(c.TranslatePlural("%d molecule", "%d molecules", n), expected) << n;
    }
}

TEST_F(SlovenianCatalogue, APluralWithAnEmptyFormStaysEnglish) {
    // The header's rule would pick form 0 for 1, and that form is filled. English still comes
    // back, because one empty form drops the whole entry and no count may mix the languages.
    EXPECT_EQ(c.TranslatePlural("%d grain", "%d grains", 1), "%d grain");
    EXPECT_EQ(c.TranslatePlural("%d grain", "%d grains", 3), "%d grains");
    // This id is nowhere in the PO text, so it shows the same English fallback for an entry that
    // never existed.
    EXPECT_EQ(c.TranslatePlural("%d dust grain", "%d dust grains", 1), "%d dust grain");
    EXPECT_EQ(c.TranslatePlural("%d dust grain", "%d dust grains", 0), "%d dust grains");
}

TEST(Catalogue, EnglishGivesEveryIdBack) {
    const Catalogue english;
    EXPECT_EQ(english.Language(), "en");
    EXPECT_EQ(english.Translate(" Instruction:"), " Instruction:");
    EXPECT_EQ(english.TranslatePlural("%d molecule", "%d molecules", 1), "%d molecule");
    EXPECT_EQ(english.TranslatePlural("%d molecule", "%d molecules", 15), "%d molecules");
}

TEST(Catalogue, WithoutAValidPluralHeaderTheEnglishRuleHolds) {
    // "n=1" is no valid plural expression, since equality is written "==". The translations are
    // kept all the same, and the form is chosen as in English: 1 takes form 0 and everything else,
    // 0 included, takes form 1.
    const Catalogue c = Catalogue::FromPo(
        ParsePo("msgid \"\"\nmsgstr \"Plural-Forms: nplurals=2; plural=n=1;\\n\"\n\n"
                "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"one\"\n"
                "msgstr[1] \"many\"\n"),
        "xx");
    EXPECT_EQ(c.TranslatePlural("a", "as", 1), "one");
    EXPECT_EQ(c.TranslatePlural("a", "as", 0), "many");
}

TEST(Catalogue, TheCurrentOneServesTheFreeFunctions) {
    // This holds only while no earlier test has left another catalogue in place.
    EXPECT_EQ(Tr().Language(), "en");
    Catalogue sl;
    sl.Add("Exit", {"Izhod"});
    sl.AddContext("keys", "Back", {"Alt+levo"});
    // A catalogue filled by hand has no plural header, so the English rule applies and 2 picks the
    // second form.
    sl.Add("%d molecule", {"%d molekula", "%d molekuli"});
    SetCatalogue(std::move(sl));
    EXPECT_EQ(Translate("Exit"), "Izhod");
    EXPECT_EQ(TranslateContext("keys", "Back"), "Alt+levo");
    EXPECT_EQ(TranslatePlural("%d molecule", "%d molecules", 2), "%d molekuli");
    // Later tests in the same process would otherwise still get Slovenian texts from the free
    // functions.
    SetCatalogue(Catalogue());
    EXPECT_EQ(Translate("Exit"), "Exit");
}

// One pattern with its arguments. GoogleTest finds PrintTo through the argument's type and prints
// the name instead of the object's bytes.
struct FormatCase {
    const char* name;
    const char* pattern;
    // These are views, so the text behind them must outlive the case. The table below passes
    // string literals, which last for the whole run.
    std::vector<std::string_view> args;
    const char* expected;
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

class Formats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formats, FillTheirDirectives) {
    EXPECT_EQ(FormatMessage(GetParam().pattern, GetParam().args), GetParam().expected);
}

// Positions count from 1, so "%2$s" takes the second argument and "%0$s" names none and stays as
// written. A directive without an argument also stays visible instead of turning into an empty
// gap, and a percent sign that starts no directive is copied.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, Formats,
    ::testing::Values(
        FormatCase{"one", "Cannot open file %s", {"/x/DES1.QDT"}, "Cannot open file /x/DES1.QDT"},
        FormatCase{"in_order", "%s of %s", {"3", "9"}, "3 of 9"},
        FormatCase{"number", "%d molecules", {"15"}, "15 molecules"},
        FormatCase{"reordered", "%2$s, %1$s", {"first", "second"}, "second, first"},
        FormatCase{"percent", "100 %% of %s", {"it"}, "100 % of it"},
        FormatCase{"missing_argument", "%s and %s", {"one"}, "one and %s"},
        FormatCase{"position_zero_kept", "%0$s", {"a"}, "%0$s"},
        FormatCase{"lone_percent", "50% or %", {}, "50% or %"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PseudoCase {
    const char* name;
    const char* english;
    const char* pseudo;  // worked out by hand: 40 % more characters, brackets counted
    friend void PrintTo(const PseudoCase& c, std::ostream* os) { *os << c.name; }
};

class Pseudo : public ::testing::TestWithParam<PseudoCase> {};

TEST_P(Pseudo, AccentsAndStretches) {
    EXPECT_EQ(Pseudolocalize(GetParam().english), GetParam().pseudo);
}

// The wanted length is 1.4 times the characters, rounded up: 7 give 9.8, so 10. The two brackets
// count towards it, and what is still lacking comes from doubling vowels from the left, or from
// tildes when there are none. A text of blanks only, or an empty one, gets no brackets at all.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, Pseudo,
    ::testing::Values(
        // 4 characters, 6 wanted: the brackets are enough.
        PseudoCase{"short", "Back", "[B\u00e5\u00e7\u0137]"},
        // 7 characters, 10 wanted: one extra, on the first of three vowels.
        PseudoCase{"one_extra", "Volume:", "[V\u00f6\u00f6\u013a\u00fcm\u00e9:]"},
        // The leading blank stays outside; 12 characters, 17 wanted: 3 extra on 4 vowels.
        PseudoCase{
            "leading_blank", " Description:",
            " [\u010e\u00e9\u00e9\u0161\u00e7\u0155\u00ed\u00edp\u0163\u00ed\u00ed\u00f6\u00f1:]"},
        // 19 characters, 27 wanted: one extra on each of the 6 vowels; %s stays.
        PseudoCase{
            "directive", "Cannot open file %s",
            "[\u00c7\u00e5\u00e5\u00f1\u00f1\u00f6\u00f6\u0163 \u00f6\u00f6p\u00e9\u00e9\u00f1 "
            "f\u00ed\u00ed\u013a\u00e9\u00e9 %s]"},
        PseudoCase{"access_key", "&OK", "[&\u00d6\u0136]"},
        // No vowel to stretch: 8 characters, 12 wanted, two tildes.
        PseudoCase{"no_vowels", "x2 x2 x2", "[x2 x2 x2~~]"},
        PseudoCase{"blanks_only", "   ", "   "}, PseudoCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts characters, not bytes, because an accented letter takes two or more bytes in UTF-8.
// NextCodePoint moves pos forward itself, which is why the loop steps only n.
std::size_t CountCodePoints(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) NextCodePoint(s, pos);
    return n;
}

TEST(Pseudo, IsAtLeastFortyPercentLongerAndHasNoPlainLetters) {
    // The samples hold no directives: a "%s" is kept as it is, and its plain "s" would fail the
    // letter check below.
    for (std::string_view english :
         {"Increase/decrease temperature",
          " Pressure as a Result of Molecules Hitting the Walls of the Vessel",
          "Press left mouse button and drag cursor across the displayed crystal structure.",
          "GASES"}) {
        const std::string pseudo = Pseudolocalize(english);
        // The blanks at the ends are kept as they are; the rest grows.
        const std::size_t first = english.find_first_not_of(' ');
        // The samples are plain ASCII, so bytes and characters agree here. Each needs at least one
        // character that is not a blank, or the two searches would find nothing.
        const std::size_t body = english.find_last_not_of(' ') + 1 - first;
        const std::size_t ends = english.size() - body;
        // Both sides are scaled to stay in whole numbers. "GASES" has a body of 5, so 70 is needed
        // and 7 code points are just enough.
        EXPECT_GE((CountCodePoints(pseudo) - ends) * 10, body * 14) << english;
        // Going byte by byte works because the bytes of a multi-byte UTF-8 character are all above
        // the ASCII range and cannot match a letter. The list leaves out b, f, m, p, q, v and x,
        // which may stay plain.
        for (char c : pseudo) {
            // Every letter with an accented look-alike has taken it.
            EXPECT_EQ(std::string_view("acdeghijklnorstuwyzACDEGHIJKLNORSTUWYZ").find(c),
                      std::string_view::npos)
                << english;
        }
    }
}

TEST(Pseudo, CatalogueCoversTheTemplate) {
    // A template has empty translations and placeholder words in its plural header. Neither may
    // keep an entry out here, since the pseudo texts are made from the ids.
    const PoFile pot = ParsePo(
        "msgid \"\"\nmsgstr \"\"\n\"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n\"\n\n"
        "msgid \"Exit\"\nmsgstr \"\"\n\n"
        "msgctxt \"keys\"\nmsgid \"Back\"\nmsgstr \"\"\n\n"
        "msgid \"%d molecule\"\nmsgid_plural \"%d molecules\"\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n");
    const Catalogue c = PseudoCatalogue(pot);
    EXPECT_EQ(c.Language(), kPseudoLanguage);
    EXPECT_EQ(c.Translate("Exit"), "[\u00c9x\u00ed\u0163]");
    EXPECT_EQ(c.TranslateContext("keys", "Back"), Pseudolocalize("Back"));
    // Singular and plural are each made from their own English id, and the count chooses between
    // them by the English rule.
    EXPECT_EQ(c.TranslatePlural("%d molecule", "%d molecules", 1), Pseudolocalize("%d molecule"));
    EXPECT_EQ(c.TranslatePlural("%d molecule", "%d molecules", 2), Pseudolocalize("%d molecules"));
    EXPECT_EQ(c.Translate("Chapter:"), "Chapter:");  // not in the template: stays plain, and shows
}

}  // namespace
}  // namespace partivo
