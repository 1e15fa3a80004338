/*
 * Checks how a language tag, a list of preferred tags and the process environment each lead to one
 * of the shipped languages. A single tag may match nothing and then gives a null pointer, while
 * the list and environment lookups end in English when nothing fits. Environment cases run against
 * a map in place of the real variables, so the machine's own locale has no influence on the
 * result.
 */
#include "i18n/Language.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace partivo {
namespace {

struct TagCase {
    const char* tag;
    const char* code;  // nullptr: no shipped language
};

class Tags : public ::testing::TestWithParam<TagCase> {};

TEST_P(Tags, NameTheirLanguage) {
    // The result is a pointer, so "no shipped language" is null and must be told apart before code
    // is read.
    const Language* language = FindLanguage(GetParam().tag);
    if (GetParam().code == nullptr) {
        // The streamed message is evaluated only when the check fails, that is when language is
        // not null, so the dereference never meets a null pointer.
        EXPECT_EQ(language, nullptr) << language->code;
    } else {
        ASSERT_NE(language, nullptr);
        EXPECT_EQ(language->code, GetParam().code);
    }
}

// Matching ignores case and drops region, encoding and modifier, so "de_AT.UTF-8@euro" and "DE-at"
// both give "de". The language part must match whole: "slo" and "deu" find nothing although they
// begin with a shipped code, and "-de" fails because nothing stands before the hyphen.
INSTANTIATE_TEST_SUITE_P(
    Language, Tags,
    ::testing::Values(TagCase{"de", "de"}, TagCase{"de_AT.UTF-8@euro", "de"},
                      TagCase{"DE-at", "de"}, TagCase{"sl_SI.UTF-8", "sl"}, TagCase{"sl", "sl"},
                      TagCase{"fr-CA", "fr"}, TagCase{"fr_FR@euro", "fr"}, TagCase{"es-419", "es"},
                      TagCase{"es_ES", "es"}, TagCase{"en_GB.UTF-8", "en"}, TagCase{"en", "en"},
                      TagCase{"C", "en"}, TagCase{"C.UTF-8", "en"}, TagCase{"POSIX", "en"},
                      TagCase{"qps", "qps"}, TagCase{"pt_BR", nullptr},
                      TagCase{"zh-Hant-TW", nullptr}, TagCase{"", nullptr}, TagCase{"slo", nullptr},
                      TagCase{"deu", nullptr}, TagCase{"-de", nullptr}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a case name, and the names
        // must be unique. The index keeps similar tags apart: "fr-CA", the sixth value, becomes
        // "fr_CA_5".
        std::string name;
        for (const char* p = info.param.tag; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name.empty() ? std::string("empty") : name + "_" + std::to_string(info.index);
    });

TEST(Language, ShippedOnesHaveTheirOwnNames) {
    ASSERT_EQ(kLanguages.front(), kEnglish);
    std::vector<std::string> codes;
    for (const Language& language : kLanguages) codes.emplace_back(language.code);
    // The order is compared too, so adding or moving a language means changing this list.
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "sl", "de", "es", "fr"}));
    EXPECT_EQ(FindLanguage("sl")->name, "Sloven\u0161\u010dina");
    EXPECT_EQ(FindLanguage("fr")->name, "Fran\u00e7ais");
}

// The order of the list decides, not the order of kLanguages: "pt-BR" is passed over and "de-DE"
// wins before "fr" is reached.
TEST(Language, AListTakesItsFirstShippedLanguage) {
    const std::vector<std::string_view> browser = {"pt-BR", "de-DE", "fr"};
    EXPECT_EQ(ChooseLanguage(browser).code, "de");
    const std::vector<std::string_view> englishFirst = {"en-US", "fr"};
    EXPECT_EQ(ChooseLanguage(englishFirst).code, "en");
    const std::vector<std::string_view> none = {"pt", "ja-JP"};
    EXPECT_EQ(ChooseLanguage(none).code, "en");
    EXPECT_EQ(ChooseLanguage(std::vector<std::string_view>{}).code, "en");
}

struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> variables;
    const char* code;
    friend void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.name; }
};

class Environments : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(Environments, ChooseTheDesktopLanguage) {
    const auto& variables = GetParam().variables;
    // An unset variable gives null, while one set to "" gives an empty string, as the C function
    // does. The pointers refer into the parameter's map, which outlives the call.
    const Environment getenv = [&](const char* name) -> const char* {
        const auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(LanguageFromEnvironment(getenv).code, GetParam().code);
}

// LC_ALL goes before LC_MESSAGES, and that before LANG. LANGUAGE is a colon-separated list tried
// ahead of them, item by item: "pt:fr" skips "pt" and gives "fr" even with a German LANG.
INSTANTIATE_TEST_SUITE_P(
    Language, Environments,
    ::testing::Values(
        EnvironmentCase{"nothing_set", {}, "en"},
        EnvironmentCase{"lang", {{"LANG", "de_DE.UTF-8"}}, "de"},
        EnvironmentCase{"lang_unshipped", {{"LANG", "pt_BR.UTF-8"}}, "en"},
        EnvironmentCase{"lc_all_first",
                        {{"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "es_ES"}},
                        "fr"},
        EnvironmentCase{
            "lc_messages_before_lang", {{"LC_MESSAGES", "de_DE"}, {"LANG", "es_ES"}}, "de"},
        EnvironmentCase{"empty_counts_as_unset", {{"LC_ALL", ""}, {"LANG", "es_ES.UTF-8"}}, "es"},
        EnvironmentCase{
            "language_list_first", {{"LANGUAGE", "sl:de"}, {"LANG", "en_US.UTF-8"}}, "sl"},
        EnvironmentCase{"language_list_skips", {{"LANGUAGE", "pt:fr"}, {"LANG", "de_DE"}}, "fr"},
        EnvironmentCase{"language_list_empty_items", {{"LANGUAGE", "::de:"}}, "de"},
        EnvironmentCase{
            "english_in_the_list_counts", {{"LANGUAGE", "en:de"}, {"LANG", "de_DE"}}, "en"},
        // No shipped language in the list: the locale rather than English.
        EnvironmentCase{
            "language_list_falls_back_to_locale", {{"LANGUAGE", "pt"}, {"LANG", "de_DE"}}, "de"},
        EnvironmentCase{"language_without_locale", {{"LANGUAGE", "de_CH"}}, "de"},
        // "C" is asked for on purpose (scripts do): English, LANGUAGE or not.
        EnvironmentCase{"c_locale_overrides_language", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, "en"},
        EnvironmentCase{"posix_locale", {{"LANGUAGE", "de"}, {"LANG", "POSIX"}}, "en"},
        EnvironmentCase{"c_utf8_locale", {{"LANGUAGE", "fr"}, {"LANG", "C.UTF-8"}}, "en"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace partivo
