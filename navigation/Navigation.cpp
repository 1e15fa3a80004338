/*
 * Works out what the main window shows for a chapter, molecule and lattice number, then brings a
 * screen into that state. The small lookups keep no state; DeriveChapterView gathers their results
 * in one ChapterView without touching a screen, and ShowChapter applies that view through
 * ChapterScreen in a fixed order.
 */
#include "navigation/Navigation.h"

#include "base/Assert.h"
#include "base/Globali.h"
#include "i18n/Catalogue.h"

namespace partivo {

std::string ChapterTitle(int c, int m, int L) {
    PARTIVO_ASSERT(ValidChapter(c) && ValidMolecule(m) && ValidLattice(L));
    // Chapter 2's title ends with the blank that separates it from the subtitle.
    if (c == 2) return std::string(Translate(ChapterTitles[2])) + std::string(Translate(MoleculeSubtitles[m]));
    if (c == 8 && L != 0) return std::string(Translate(LatticeSubtitles[L]));
    return std::string(Translate(ChapterTitles[c]));
}

std::string DescriptionFileName(int c, int L) {
    PARTIVO_ASSERT(ValidChapter(c) && ValidLattice(L));
    // Chapter 8 with lattice 2 gives DES82.QDT, while its overview, lattice 0, gives DES8.QDT.
    if (c == 8 && L != 0) return "DES8" + std::to_string(L) + ".QDT";
    return "DES" + std::to_string(c) + ".QDT";
}

ModelId ModelOfView(int c, int m, int L) {
    PARTIVO_ASSERT(ValidChapter(c) && ValidMolecule(m) && ValidLattice(L));
    switch (c) {
        case 2: {
            // Indexed by the molecule number itself, so the order must follow that numbering;
            // entry 0 only fills the place below molecule 1.
            constexpr ModelId molecules[] = {ModelId::None, ModelId::Water, ModelId::Methane,
                                             ModelId::Ethane, ModelId::Benzene};
            return molecules[m];
        }
        case 8: {
            constexpr ModelId lattices[] = {ModelId::None, ModelId::SimpleCubic,
                                            ModelId::BodyCentred, ModelId::FaceCentred};
            return lattices[L];
        }
        case 9: return ModelId::NaCl;
        default: return ModelId::None;
    }
}

ExperimentId ExperimentOfChapter(int c) {
    PARTIVO_ASSERT(ValidChapter(c));
    switch (c) {
        case 3: return ExperimentId::Brownian;
        case 4: return ExperimentId::Motion;
        case 5: return ExperimentId::Pressure;
        case 6: return ExperimentId::Diffusion;
        case 7: return ExperimentId::Aggregation;
        default: return ExperimentId::None;
    }
}

ChapterView DeriveChapterView(int c, int m, int L) {
    ChapterView v;
    v.title = ChapterTitle(c, m, L);
    v.experiment = ExperimentOfChapter(c);
    v.model = ModelOfView(c, m, L);
    v.timersRunning = v.experiment != ExperimentId::None;
    if (c == 1) {
        v.display = DisplayContent::SubstanceTree;
    } else if (c == 8 && L == 0) {
        // The overview has no model, so without this case it would end up as Experiment.
        v.display = DisplayContent::LatticeOverview;
    } else if (v.model != ModelId::None) {
        v.display = DisplayContent::Model;
    } else {
        v.display = DisplayContent::Experiment;
    }
    // Pages 0 to 8 go with chapters 1 to 9, and the lattices share page 9: chapter 8 gives page 7
    // for its overview and page 9 for lattice 1, 2 or 3.
    v.page = (c == 8 && L != 0) ? 9 : c - 1;
    v.backEnabled = c != 1;
    v.forwardEnabled = c != 9;
    v.comboIndex = c - 1;
    v.descriptionFile = DescriptionFileName(c, L);
    if (c == 2) {
        v.legendImage = LegendImage::Molecules;
        v.legend = m == 1 ? 0 : 1;
    } else if (c == 9) {
        v.legendImage = LegendImage::NaCl;
        v.legend = 2;
    }
    // Hidden only where nothing is drawn with balls.
    v.show3D = !(c == 1 || (c == 8 && L == 0));
    return v;
}

void ShowChapter(ChapterScreen& screen, int c, int m, int L) {
    const ChapterView v = DeriveChapterView(c, m, L);
    screen.ShowChapterTitle(v.title);
    // Timers stop before a model is drawn, so no experiment frame covers it.
    if (v.timersRunning) {
        screen.StartTimers();
    } else {
        screen.StopTimers();
    }
    if (c == 1) {
        screen.ShowSubstanceTree();
    } else {
        screen.HideSubstanceTree();
    }
    if (v.display == DisplayContent::LatticeOverview) {
        screen.ShowLatticePanel();
    } else {
        screen.HideLatticePanel();
    }
    if (v.model != ModelId::None) screen.DrawModel(v.model);
    screen.SetInstructionPage(v.page);
    screen.SetNavigation(v.backEnabled, v.forwardEnabled);
    screen.SelectChapterItem(v.comboIndex);
    // A failed load returns here, after the title, timers, model and navigation have been set; the
    // legend and the 3D button then stay as they were.
    if (!screen.LoadDescription(v.descriptionFile)) return;
    if (v.legendImage != LegendImage::None) screen.DrawLegend(v.legendImage, v.legend);
    screen.Set3DButtonVisible(v.show3D);
}

std::string ChapterListItem(int c) {
    PARTIVO_ASSERT(ValidChapter(c));
    const std::string_view title = Translate(ChapterTitles[c]);
    const std::size_t begin = title.find_first_not_of(' ');
    // A title of blanks alone has no first character to start from, and substr at npos would
    // throw.
    if (begin == std::string_view::npos) return {};
    // Last minus first plus one counts both ends: blanks at 0 and 5 around four letters give begin
    // 1, last 4 and length 4.
    return std::string(title.substr(begin, title.find_last_not_of(' ') - begin + 1));
}

}  // namespace partivo
