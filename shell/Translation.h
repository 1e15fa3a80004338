// Switching the program's language: its catalogue from the PO files beside
// the description texts, and with it the texts' folder.
#pragma once

#include <filesystem>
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

}  // namespace partivo
