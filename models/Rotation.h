// Turning the shown model with a mouse drag over the display image. The
// window forwards its mouse events here; which model turns, and how far per
// pixel, follows from the chapter and the chosen molecule or lattice.
#pragma once

#include "models/Mol3D.h"
#include "platform/Types.h"

namespace partivo {

// The eight models the main window owns.
struct ModelSet {
    TMolekula* Water = nullptr;
    TMolekula* Methane = nullptr;
    TMolekula* Ethane = nullptr;
    TMolekula* Benzene = nullptr;
    TMolekula* SimpleCubic = nullptr;
    TMolekula* BodyCentred = nullptr;
    TMolekula* FaceCentred = nullptr;
    TMolekula* NaCl = nullptr;
};

struct DragTarget {
    TMolekula* model = nullptr;  // nullptr: nothing turns in this view
    Real factor = 0;             // radians per pixel of mouse travel
};

// The model the current view shows (CurrentChapter, SelectedMolecule,
// SelectedLattice), or none: chapter 8's overview and the chapters without a model.
DragTarget ModelForDrag(const ModelSet& models);

// Any button pressed over the display image: a drag starts from (x, y).
void DisplayMouseDown(int x, int y);
void DisplayMouseUp();
// During a drag turns the shown model by the travel since the last move
// (right and up are positive); always remembers (x, y).
void DisplayMouseMove(const ModelSet& models, int x, int y);

}  // namespace partivo
