/*
 * Turns mouse travel into rotation of the model in view. A press stores the position and sets the
 * drag flag; each move during the drag looks the model up afresh from the chapter and the chosen
 * molecule or lattice, then passes the scaled travel to its Rotate. The flag and last position are
 * shared state outside these functions, so there is one drag at a time.
 */
#include "models/Rotation.h"

#include "shell/Globali.h"

namespace partivo {

namespace {
// The small molecules turn faster per pixel than the larger models.
constexpr Real kFastTurn = 0.05;
constexpr Real kSlowTurn = 0.02;
}  // namespace

DragTarget ModelForDrag(const ModelSet& models) {
    switch (CurrentChapter) {
        case 2:
            switch (SelectedMolecule) {
                case 1:
                    return {models.Water, kFastTurn};
                case 2:
                    return {models.Methane, kSlowTurn};
                case 3:
                    return {models.Ethane, kSlowTurn};
                case 4:
                    return {models.Benzene, kSlowTurn};
                default:
                    return {};
            }
        case 8:
            switch (SelectedLattice) {
                case 1:
                    return {models.SimpleCubic, kSlowTurn};
                case 2:
                    return {models.BodyCentred, kSlowTurn};
                case 3:
                    return {models.FaceCentred, kSlowTurn};
                default:
                    return {};
            }
        case 9:
            return {models.NaCl, kFastTurn};
        default:
            return {};
    }
}

void DisplayMouseDown(int x, int y) {
    DragActive = true;
    DragLastX = x;
    DragLastY = y;
}

void DisplayMouseUp() { DragActive = false; }

void DisplayMouseMove(const ModelSet& models, int x, int y) {
    if (DragActive) {
        const DragTarget target = ModelForDrag(models);
        if (target.model != nullptr) {
            // With the fast factor, 10 pixels to the right give 10 * 0.05 = 0.5 radians about Z.
            // The y difference is taken the other way round because y grows downward.
            target.model->Rotate((x - DragLastX) * target.factor, (DragLastY - y) * target.factor);
        }
    }
    // Also without a button, so that the next drag starts where the mouse really is.
    DragLastX = x;
    DragLastY = y;
}

}  // namespace partivo
