#include "layout/AboutPlace.h"

namespace partivo {

AboutKeysPlace AboutKeysPlacement() {
    AboutKeysPlace place;
    place.languageTop = place.top + place.headingHeight + kAboutKeyLines * place.lineHeight + 1;
    return place;
}

}  // namespace partivo
