#include "shell/Handlers.h"

#include "shell/Globali.h"

namespace partivo {

bool StepChapter(int delta) {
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
void PickLook(bool look3D) { Look3D = look3D; }

SubstanceDialogText SubstanceDialogFor(int k) {
    return {std::string(SubstanceCaptions[k]), ReadDescription(std::string(SubstanceFiles[k]) + ".QDT")};
}

}  // namespace partivo
