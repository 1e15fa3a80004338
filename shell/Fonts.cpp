/*
 * Pairs control names with their fonts in one constant table, so that controls with the same role,
 * such as the five class buttons, take theirs from one style.
 */
#include "shell/Fonts.h"

namespace partivo::fonts {

std::span<const ControlFont> ControlFonts() {
    // Static, because the returned span only points at the table and would otherwise outlive it.
    // Names ending in "#" are kept as they are, so a reader of the table has to match the numbered
    // controls itself.
    static constexpr ControlFont kFonts[] = {
        {"NaslovPanel", kTitle},
        {"Izgled3DGumb", kLook},
        {"NavigatorPanel", kNavigator},
        {"SekvencaCombo", kChapterList},
        {"SnoviGumb", kClassButton},
        {"TekocineGumb", kClassButton},
        {"TrdnineGumb", kClassButton},
        {"KapljevineGumb", kClassButton},
        {"PliniGumb", kClassButton},
        {"KMNaslovPanel", kLatticeTitle},
        {"LabelS6L2", kOwnLabel},
        {"LabelS7L2", kOwnLabel},
        {"LabelS7L3", kOwnLabel},
        {"DifuzijaStenaGumb", kBarrier},
        {"SnoviDialog", kSubstanceDialog},
        {"SnoviPanel", kSubstanceHeader},
        {"SnoviOKGumb", kSubstanceClose},
        {"SnoviMemo", kSubstanceText},
        {"OProgramuDialog", kAboutDialog},
        {"Label1", kAboutName},
        {"Label2", kAboutVersion},
        {"LabelPurpose", kAboutText},
        {"LabelSupport", kAboutText},
        {"Label12", kAboutMail},
        {"Label13", kAboutWeb},
        {"LabelKeys", kKeysHeading},
        {"LabelKeys#", kKeys},
        {"LabelKeysWhat#", kKeysWhat},
        {"LabelLanguage", kLanguageLabel},
        {"LanguageCombo", kLanguageList},
        {"OKButton", kAboutOk},
    };
    return kFonts;
}

}  // namespace partivo::fonts
