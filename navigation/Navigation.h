// What the main window shows for each chapter view, and the chapter switch
// that brings a screen into that state. No window toolkit: a front end
// implements ChapterScreen and calls ShowChapter.
#pragma once

#include <string>

namespace partivo {

enum class DisplayContent { SubstanceTree, LatticeOverview, Model, Experiment };

// The models and experiments; None for a view without one. The others
// number 1.. so that Index gives their place in a table.
enum class ModelId { None, Water, Methane, Ethane, Benzene, SimpleCubic, BodyCentred, FaceCentred, NaCl };
inline constexpr int kModelCount = 8;

enum class ExperimentId { None, Brownian, Motion, Pressure, Diffusion, Aggregation };
inline constexpr int kExperimentCount = 5;

// 0.. for every id but None.
inline constexpr int Index(ModelId id) { return static_cast<int>(id) - 1; }
inline constexpr int Index(ExperimentId id) { return static_cast<int>(id) - 1; }

// Which legend image a view draws on.
enum class LegendImage { None, Molecules, NaCl };

struct ChapterView {
    std::string title;
    bool timersRunning = false;
    DisplayContent display = DisplayContent::SubstanceTree;
    ModelId model = ModelId::None;
    ExperimentId experiment = ExperimentId::None;
    int page = 0;  // of the instruction page control
    bool backEnabled = false;
    bool forwardEnabled = false;
    int comboIndex = 0;
    std::string descriptionFile;
    LegendImage legendImage = LegendImage::None;
    int legend = -1;  // 0 water, 1 hydrocarbons, 2 NaCl
    bool show3D = false;
    friend bool operator==(const ChapterView&, const ChapterView&) = default;
};

// c: chapter 1..9, m: molecule 1..4, L: lattice 0..3.
std::string ChapterTitle(int c, int m, int L);
std::string DescriptionFileName(int c, int L);
// Chapter c's title as an item of a list, in the current language: without
// the blanks the title bar draws around it.
std::string ChapterListItem(int c);
ModelId ModelOfView(int c, int m, int L);
ExperimentId ExperimentOfChapter(int c);
ChapterView DeriveChapterView(int c, int m, int L);

// The chapter switch drives a screen through these, in order.
class ChapterScreen {
public:
    virtual ~ChapterScreen() = default;
    virtual void ShowChapterTitle(const std::string& title) = 0;
    virtual void StartTimers() = 0;
    virtual void StopTimers() = 0;
    virtual void ShowSubstanceTree() = 0;
    virtual void HideSubstanceTree() = 0;
    virtual void ShowLatticePanel() = 0;
    virtual void HideLatticePanel() = 0;
    virtual void DrawModel(ModelId model) = 0;
    virtual void SetInstructionPage(int page) = 0;
    virtual void SetNavigation(bool backEnabled, bool forwardEnabled) = 0;
    virtual void SelectChapterItem(int index) = 0;  // not a user change
    // Replaces the description text; false when the file could not be read
    // (the screen has reported it), which ends the switch there.
    virtual bool LoadDescription(const std::string& fileName) = 0;
    virtual void DrawLegend(LegendImage image, int legend) = 0;
    virtual void Set3DButtonVisible(bool visible) = 0;
};

// Brings `screen` into the state of the view (c, m, L).
void ShowChapter(ChapterScreen& screen, int c, int m, int L);

}  // namespace partivo
