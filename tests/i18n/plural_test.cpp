/*
 * Checks the plural rule read from a PO header: the text is parsed once, and the rule then maps a
 * number to the index of the translated form to use. The cases pair real language rules with
 * numbers at the edges of their conditions, then cover odd spacing, arithmetic and indexes out of
 * range. Malformed text has to give no rule at all rather than a partly read one, and a rule made
 * without a header follows English.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "i18n/Po.h"

namespace partivo {
namespace {

struct RuleCase {
    const char* name;
    const char* header;  // the Plural-Forms value
    int count;
    // n and the form it takes, from the language's rule as its grammar states it
    std::vector<std::pair<unsigned long, int>> forms;
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

class PluralRules : public ::testing::TestWithParam<RuleCase> {};

// Parsing must succeed before the rule is dereferenced, hence the fatal check. The loop uses
// non-fatal checks, so one run reports each wrong number along with its n.
TEST_P(PluralRules, PickTheFormOfEachNumber) {
    const auto rule = PluralRule::Parse(GetParam().header);
    ASSERT_TRUE(rule.has_value());
    EXPECT_EQ(rule->Count(), GetParam().count);
    for (const auto& [n, form] : GetParam().forms) EXPECT_EQ(rule->Index(n), form) << "n = " << n;
}

// The numbers sit where conditions meet. In Russian 22 takes form 1, but 12 and 112 take form 2,
// since their n%100 is 12, neither below 10 nor from 20 up. In Arabic 102 leaves 2, which fits
// neither 3 to 10 nor 11 and up, so it falls to form 5. The arithmetic case uses integer division:
// n=4 gives 9/3-1 = 2, while n=9 gives 19/3-1 = 5, beyond the three forms, and so 0.
INSTANTIATE_TEST_SUITE_P(
    Languages, PluralRules,
    ::testing::Values(
        // Slovenian: 1, 101, 201 ... one form; 2, 102 the dual; 3, 4, 103 ...; the rest.
        RuleCase{"slovenian",
                 "nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3);",
                 4,
                 {{1, 0},
                  {2, 1},
                  {3, 2},
                  {4, 2},
                  {5, 3},
                  {0, 3},
                  {11, 3},
                  {12, 3},
                  {14, 3},
                  {101, 0},
                  {102, 1},
                  {104, 2},
                  {111, 3},
                  {1001, 0},
                  {1000000, 3}}},
        RuleCase{"german", "nplurals=2; plural=(n != 1);", 2, {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
        RuleCase{"spanish", "nplurals=2; plural=n != 1;", 2, {{0, 1}, {1, 0}, {15, 1}}},
        // French: 0 and 1 take the singular.
        RuleCase{"french", "nplurals=2; plural=(n > 1);", 2, {{0, 0}, {1, 0}, {2, 1}, {17, 1}}},
        RuleCase{
            "russian",
            "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
            "n%100>=20) ? 1 : 2);",
            3,
            {{1, 0},
             {2, 1},
             {4, 1},
             {5, 2},
             {11, 2},
             {12, 2},
             {21, 0},
             {22, 1},
             {25, 2},
             {112, 2}}},
        RuleCase{"arabic",
                 "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : "
                 "n%100>=11 ? 4 : 5);",
                 6,
                 {{0, 0},
                  {1, 1},
                  {2, 2},
                  {3, 3},
                  {10, 3},
                  {11, 4},
                  {99, 4},
                  {100, 5},
                  {102, 5},
                  {103, 3}}},
        RuleCase{"japanese", "nplurals=1; plural=0;", 1, {{0, 0}, {1, 0}, {7, 0}}},
        RuleCase{
            "blanks_and_no_last_semicolon", "  nplurals = 2 ;plural= !(n==1)", 2, {{1, 0}, {3, 1}}},
        RuleCase{
            "arithmetic", "nplurals=3; plural=(n*2+1)/3-1;", 3, {{1, 0}, {2, 0}, {4, 2}, {9, 0}}},
        // A form beyond nplurals counts as the first, as gettext does.
        RuleCase{
            "index_beyond_count", "nplurals=2; plural=n;", 2, {{0, 0}, {1, 1}, {2, 0}, {5, 0}}},
        // Division by zero gives 0 rather than a trap.
        RuleCase{"division_by_zero", "nplurals=2; plural=n/0 + n%0;", 2, {{5, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A rule built without a header behaves like "nplurals=2; plural=n != 1": only 1 takes the
// singular, and 0 counts as plural.
TEST(PluralRule, EnglishByDefault) {
    const PluralRule rule;
    EXPECT_EQ(rule.Count(), 2);
    EXPECT_EQ(rule.Index(1), 0);
    EXPECT_EQ(rule.Index(0), 1);
    EXPECT_EQ(rule.Index(2), 1);
}

TEST(PluralRule, MalformedHeadersAreRefused) {
    // The parentheses balance and the rest is well formed, so the nesting depth alone must get
    // this header refused.
    const std::string deep =
        "nplurals=2; plural=" + std::string(200, '(') + "n" + std::string(200, ')') + ";";
    // Each text breaks one thing: a field missing, a count that is zero or no number, an operator
    // without its right side, a lone "=" or "|", a variable other than n, a "?" without ":", an
    // unknown field, or no semicolon between the two fields.
    for (const std::string& header :
         {std::string(""), std::string("plural=n != 1;"), std::string("nplurals=2;"),
          std::string("nplurals=x; plural=n;"), std::string("nplurals=0; plural=0;"),
          std::string("nplurals=2; plural=n !=;"), std::string("nplurals=2; plural=(n;"),
          std::string("nplurals=2; plural=n = 1;"), std::string("nplurals=2; plural=n | 1;"),
          std::string("nplurals=2; plural=m;"), std::string("nplurals=2; plural=n ? 1;"),
          std::string("nplurals=2; plural=n != 1; extra=3;"), std::string("nplurals=2 plural=n"),
          deep}) {
        EXPECT_FALSE(PluralRule::Parse(header).has_value()) << header;
    }
}

}  // namespace
}  // namespace partivo
