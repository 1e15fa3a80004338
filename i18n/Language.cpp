/*
 * Maps locale names to language entries by their primary tag. FindLanguage answers one tag or
 * gives null; ChooseLanguage and LanguageFromEnvironment try candidates through it in order of
 * preference and fall back to the first entry of kLanguages, so both always return a language.
 */
#include "i18n/Language.h"

#include <cctype>
#include <string>

namespace partivo {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "de_AT.UTF-8@euro", "de-AT" -> "de"; "C.UTF-8" -> "c".
std::string PrimaryTag(std::string_view tag) {
    // The encoding goes first: the hyphen in "C.UTF-8" belongs to it, and cutting there would
    // leave "c.utf".
    tag = tag.substr(0, tag.find_first_of(".@"));
    return Lower(tag.substr(0, tag.find_first_of("_-")));
}

bool IsPosixDefault(std::string_view locale) {
    const std::string primary = PrimaryTag(locale);
    return primary == "c" || primary == "posix";
}

}  // namespace

const Language* FindLanguage(std::string_view tag) {
    const std::string primary = PrimaryTag(tag);
    if (primary.empty()) return nullptr;
    if (primary == "c" || primary == "posix") return &kLanguages.front();
    for (const Language& language : kLanguages) {
        if (primary == language.code) return &language;
    }
    if (primary == kPseudo.code) return &kPseudo;
    return nullptr;
}

const Language& ChooseLanguage(std::span<const std::string_view> tags) {
    for (std::string_view tag : tags) {
        if (const Language* language = FindLanguage(tag)) return *language;
    }
    return kLanguages.front();
}

const Language& LanguageFromEnvironment(const Environment& getenv) {
    const auto value = [&](const char* name) {
        const char* v = getenv(name);
        return v ? std::string_view(v) : std::string_view();
    };
    std::string_view locale;
    // The first variable that is set and not empty decides, whether or not its language is known.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty()) break;
    }
    // A C or POSIX locale wins over LANGUAGE. With LANG=de_AT and LANGUAGE=fr:de, by contrast, fr
    // is tried first, then de.
    if (!locale.empty() && IsPosixDefault(locale)) return kLanguages.front();

    std::string_view list = value("LANGUAGE");
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (const Language* language = FindLanguage(list.substr(0, colon))) return *language;
        // Empty items, as in "fr::de", give no tag and are passed over.
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    const Language* language = FindLanguage(locale);
    return language ? *language : kLanguages.front();
}

}  // namespace partivo
