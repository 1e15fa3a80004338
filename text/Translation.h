// Switching the program's language: its catalogue from the PO files beside
// the description texts, and with it the texts' folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/Language.h"
#include "i18n/Po.h"

namespace partivo {

// DescriptionDir()/po: the template partivo.pot and one <code>.po per language.
std::filesystem::path CatalogueDir();

// Makes `language` the current one: its catalogue becomes Tr(), and
// ReadDescription reads its texts. English needs no file; the pseudo-language
// is made from the template. A catalogue that cannot be read leaves English
// (or what of it could be read) and returns what went wrong; the program
// goes on either way.
std::vector<PoError> UseLanguage(const Language& language);
// One of those, for a message: "de catalogue, line 12: why".
std::string CatalogueMessage(const Language& language, const PoError& error);

// What a window tells the pupil when UseLanguage went wrong: that the
// translation could not be read in full and the rest is English, then the
// problems as the PO reader words them, one a line (the first
// kShownLanguageProblems of them). Empty when there are none.
inline constexpr std::string_view kLanguageProblems =
    "The translation could not be read in full; what it lacks is shown in English.";
inline constexpr std::size_t kShownLanguageProblems = 8;
std::string LanguageProblemsText(const std::vector<PoError>& problems);

// The language a program starts in: the one its command line names
// (--lang), or else the system's. nullptr when the command line names a
// language the program does not speak.
const Language* StartLanguage(const std::optional<std::string>& option, const Environment& getenv);
// The codes --lang takes, for a message: "en, sl, de, es, fr".
std::string LanguageCodes();

// The name under assets/ of a picture in the current language: the
// language's own (assets/<code>/<name>) where there is one, else the English.
std::string AssetFor(std::string_view name);

// The teacher's guide as the program ships it, in the documents folder:
// teachers-guide.CODE.html in the current language where it has one, else
// the English teachers-guide.html.
std::filesystem::path GuideFile();

}  // namespace partivo
