// The languages the program speaks, and choosing one from what the system or
// the user asks for: the locale variables on the desktop, a list such as the
// browser's navigator.languages, or a code given on the command line.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

namespace partivo {

struct Language {
    std::string_view code;  // ISO 639-1, also the name of its PO file and text folder
    std::string_view name;  // in the language itself, for a language menu
    friend bool operator==(const Language& a, const Language& b) { return a.code == b.code; }
};

inline constexpr Language kEnglish{"en", "English"};
// English first: it is the source language, with no catalogue of its own.
inline constexpr std::array<Language, 5> kLanguages = {
    kEnglish, Language{"sl", "Sloven\u0161\u010dina"}, Language{"de", "Deutsch"},
    Language{"es", "Espa\u00f1ol"}, Language{"fr", "Fran\u00e7ais"}};
// Accented, longer English for tests; chosen only by its code "qps".
inline constexpr Language kPseudo{"qps", "Pseudo"};

// The shipped language a tag names, or nullptr. Tags may be POSIX locale
// names ("de_AT.UTF-8@euro") or BCP 47 ones ("de-AT", "zh-Hant-TW"), in any
// case; the region and the rest are dropped. "C" and "POSIX" name English.
const Language* FindLanguage(std::string_view tag);

// The first tag of the list that names a shipped language; English when none does.
const Language& ChooseLanguage(std::span<const std::string_view> tags);

// The desktop's choice: the colon list of LANGUAGE, then the locale, the
// first of LC_ALL, LC_MESSAGES and LANG that is set. As in gettext, a locale
// of "C" or "POSIX" means English and LANGUAGE is not read; unlike gettext, a
// LANGUAGE list with no shipped language falls back to the locale, and
// LANGUAGE counts also where no locale is set. English when nothing names a
// shipped language. `getenv` stands for the environment (tests pass their own).
using Environment = std::function<const char*(const char*)>;
const Language& LanguageFromEnvironment(const Environment& getenv);

}  // namespace partivo
