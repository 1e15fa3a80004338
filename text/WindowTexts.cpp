/*
 * Gathers the controls' texts from the control table and turns them into what is shown in the
 * current language. ControlTexts builds its untranslated list once, on the first call; Shown
 * translates at each call, so a change of language needs no new list.
 */
#include "text/WindowTexts.h"

#include <vector>

#include "i18n/Catalogue.h"
#include "layout/Controls.h"

namespace partivo {

std::span<const ControlText> ControlTexts() {
    static const std::vector<ControlText> texts = [] {
        std::vector<ControlText> all;
        for (const ControlRow& r : ControlTable()) {
            if (r.caption.empty() && r.name.empty() && r.description.empty() && r.tip.empty()) {
                continue;
            }
            // The table counts choices from 1 and the key span from 0, so choice 1 becomes 0; -1
            // means all the keys.
            all.push_back({r.control, r.caption, r.name, r.description, r.tip, r.keys,
                           r.keys == KeyAction::Choose ? r.choice - 1 : -1});
        }
        return all;
    }();
    return texts;
}

ShownTexts Shown(const ControlText& text) {
    ShownTexts shown;
    if (!text.caption.empty()) shown.caption = std::string(Translate(text.caption));
    if (!text.name.empty()) shown.name = std::string(Translate(text.name));
    if (!text.description.empty()) shown.description = std::string(Translate(text.description));
    if (!text.tip.empty()) {
        std::span<const KeyPress> keys = KeysOf(text.keys);
        // Choice 0 leaves the first key alone. subspan does not check its range, so the choice
        // must lie within the keys.
        if (text.choice >= 0) keys = keys.subspan(static_cast<std::size_t>(text.choice), 1);
        shown.tip = keys.empty() ? std::string(Translate(text.tip)) : WithKeys(text.tip, keys);
    }
    return shown;
}

std::string WithoutAccessKey(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character after "&" is copied unseen, so "&&" gives one "&"; a final "&" has nothing
        // after it and stays.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

}  // namespace partivo
