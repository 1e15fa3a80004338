// How much room a text has where it is shown.
#pragma once

#include "layout/WindowLayout.h"

namespace partivo {

enum class Fit {
    Line,     // one line that must fit the room
    Wrapped,  // word-wrapped lines that must fit the room, height included
    Clipped,  // one line; what does not fit is cut off (the chapter list)
    Free,     // no room of its own: window titles, tooltips, message boxes, pictures
};

struct TextRoom {
    int width = 0;   // pixels left for the text
    int height = 0;  // pixels for all its lines
    FontStyle font;
    Fit fit = Fit::Free;
    bool drawnByCore = false;  // drawn on the core's canvas, not by the window toolkit
    int minPixels = 0;         // the size a text too wide is drawn smaller down to; 0: it is not
};

using RoomRule = TextRoom (*)(const WindowLayout& layout);

}  // namespace partivo
