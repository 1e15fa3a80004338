/*
 * Holds the program's shared state and sets it all back to its start values, with the screen class
 * and SmallScreen worked out from the screen's width.
 */
#include "shell/Globali.h"

namespace partivo {

int CurrentChapter = 1;
int SelectedMolecule = 1;
int SelectedLattice = 0;
bool Look3D = true;
int ScreenClass = 0;
bool SmallScreen = false;
bool LayoutInProgress = false;
bool DragActive = false;
int DragLastX = 0;
int DragLastY = 0;
int DisplayWidth = 0;
int DisplayHeight = 0;

int ScreenClassFor(int width) {
    // The later test wins: 640 gives 2, 800 gives 1 and 801 gives 0, the one class that is not a
    // small screen.
    int screenClass = 2;
    if (width > 640) screenClass = 1;
    if (width > 800) screenClass = 0;
    return screenClass;
}

bool SmallScreenFor(int width) { return width <= 800; }

void InitGlobals(int screenWidth) {
    ScreenClass = ScreenClassFor(screenWidth);
    SmallScreen = SmallScreenFor(screenWidth);
    CurrentChapter = 1;
    SelectedMolecule = 1;
    SelectedLattice = 0;
    Look3D = true;
    LayoutInProgress = false;
    DragActive = false;
    DragLastX = 0;
    DragLastY = 0;
    DisplayWidth = 0;
    DisplayHeight = 0;
}

}  // namespace partivo
