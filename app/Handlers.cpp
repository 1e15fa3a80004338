/*
 * Turns a class number into a dialog's translated header and description, taking both from tables
 * that share one index; other numbers give nothing.
 */
#include "app/Handlers.h"

#include "base/Globali.h"
#include "i18n/Catalogue.h"

namespace partivo {

std::optional<SubstanceDialogText> SubstanceDialogFor(int k) {
    if (k < 0 || k >= static_cast<int>(SubstanceCaptions.size())) return std::nullopt;
    const auto i = static_cast<std::size_t>(k);
    return SubstanceDialogText{std::string(Translate(SubstanceCaptions[i])),
                               ReadDescription(std::string(SubstanceFiles[i]) + ".QDT")};
}

}  // namespace partivo
