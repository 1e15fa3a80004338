/*
 * Carries the pupil's choices into the shared state and fetches the texts for the substance
 * dialog.
 */
#include "shell/Handlers.h"

#include "base/Globali.h"
#include "i18n/Catalogue.h"

namespace partivo {

bool StepChapter(int delta) {
    // A step past either end changes nothing: from chapter 9, delta 1 gives false.
    const int next = CurrentChapter + delta;
    if (next < 1 || next > 9) return false;
    CurrentChapter = next;
    return true;
}

bool PickChapter(int index) {
    if (index < 0 || index > 8) return false;
    CurrentChapter = index + 1;
    return true;
}

void PickMolecule(int molecule) { SelectedMolecule = molecule; }
void PickLattice(int lattice) { SelectedLattice = lattice; }

// k is not tested, so it must be a valid index of both lists.
SubstanceDialogText SubstanceDialogFor(int k) {
    return {std::string(Translate(SubstanceCaptions[k])),
            ReadDescription(std::string(SubstanceFiles[k]) + ".QDT")};
}

}  // namespace partivo
