/*
 * Computes where the About box's key lines and language choice sit, from the default sizes in
 * AboutKeysPlace.
 */
#include "layout/AboutPlace.h"

namespace partivo {

AboutKeysPlace AboutKeysPlacement() {
    AboutKeysPlace place;
    // 210 + 17 + 10 * 14 + 1 = 368.
    place.languageTop =
        place.top + place.headingHeight + kAboutFirstColumnLines * place.lineHeight + 1;
    return place;
}

AboutKeyLinePlace AboutKeyLine(int index) {
    const AboutKeysPlace p = AboutKeysPlacement();
    const bool first = index < kAboutFirstColumnLines;
    // Index 12 is row 2 of the second column: left 388, top 210 + 17 + 2 * 14 = 255.
    const int row = first ? index : index - kAboutFirstColumnLines;
    return {first ? p.left : p.secondLeft, p.top + p.headingHeight + row * p.lineHeight,
            first ? p.keysWidth : p.secondKeysWidth, first ? p.whatWidth : p.secondWhatWidth};
}

}  // namespace partivo
