// What the main window's navigation and dialog handlers do, without a window
// toolkit: each changes where the pupil is; the front end then calls
// ShowChapter. Both front ends call these, so the rules live once.
#pragma once

#include <string>

#include "shell/Description.h"

namespace partivo {

// "Forward" (+1) and "Back" (-1), inside chapters 1..9. Returns whether the
// chapter changed (the buttons are disabled at the ends).
bool StepChapter(int delta);
// The chapter list's item 0..8; false for anything else.
bool PickChapter(int index);
void PickMolecule(int molecule);  // 1 water .. 4 benzene
void PickLattice(int lattice);    // 0 the overview, 1..3 the cubic lattices

// The substance dialog of class k (0..4): its header and its text.
struct SubstanceDialogText {
    std::string header;
    DescriptionText text;
};
SubstanceDialogText SubstanceDialogFor(int k);

}  // namespace partivo
