/*
 * Defines the program's global state and its reset. The start values stand both here and in
 * InitGlobals, so change the two together.
 */
#include "base/Globali.h"

namespace partivo {

int CurrentChapter = 1;
int SelectedMolecule = 1;
int SelectedLattice = 0;
bool LayoutInProgress = false;
bool DragActive = false;
int DragLastX = 0;
int DragLastY = 0;

void InitGlobals() {
    CurrentChapter = 1;
    SelectedMolecule = 1;
    SelectedLattice = 0;
    LayoutInProgress = false;
    DragActive = false;
    DragLastX = 0;
    DragLastY = 0;
}

}  // namespace partivo
