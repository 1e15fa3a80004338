// The main window: title bar, display, instruction pages, description and the
// navigation bar. It applies what the core decides: the layout, the chapter
// views and the handlers' actions.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QSize>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "i18n/Language.h"
#include "app/CommandLine.h"
#include "access/Describe.h"
#include "input/Keys.h"
#include "layout/Layout.h"
#include "navigation/Navigation.h"
#include "app/World.h"
#include "desktop/Widgets.h"

namespace partivo {

class TAsker;
class TSnoviDialog;
class TOProgramuDialog;

class TGlavnoOkno : public QWidget, private ChapterScreen {
    Q_OBJECT
public:
    // `area`: the part of the screen the window may cover with its frame (the
    // screen less its panels), in logical pixels; `asker` answers the
    // questions and boxes.
    TGlavnoOkno(QRect area, TAsker& asker);
    ~TGlavnoOkno() override;

    // The two dialogs, created hidden (the program's entry creates them after
    // the main window; they are made on first use otherwise).
    void CreateDialogs();
    TSnoviDialog* SnoviDialog();
    TOProgramuDialog* OProgramuDialog();

    // Where the set-up opens: the chapter, molecule and lattice, and a link's
    // exact state (seed and actions, shown paused). Before the window is shown.
    void SetStart(const StartState& start) { start_ = start; }

    void FormCreate();
    void FormActivate();
    void ShowChapter();
    void ShowSubstanceDialog(int k);
    // Speaks `language` from now on: every caption, name and tooltip, the
    // chapter's title, description and legends, and the dialogs.
    void SetLanguage(const Language& language);

    bool SetUpDone() const { return setUpDone_; }
    const WindowLayout& Layout() const { return layout_; }
    World& GetWorld() { return *world_; }
    QTimer* Timer(int i) const { return timers_[i]; }
    bool TimersRunning() const;

    // Handlers, named after their control and event.
    void NaprejGumbClick();
    void NazajGumbClick();
    void SekvencaComboChange(int index);
    void VodaGumbClick();
    void MetanGumbClick();
    void EtanGumbClick();
    void BenzenGumbClick();
    void EKMGumbClick();
    void PrCKMGumbClick();
    void PlCKMGumbClick();
    void NazajGumbKSClick();
    void Izgled3DGumbClick();
    void OProgramuGumbClick();
    void SnoviGumbClick();
    void TrdnineGumbClick();
    void TekocineGumbClick();
    void KapljevineGumbClick();
    void PliniGumbClick();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void BrownTemSpinUpClick();
    void BrownTemSpinDownClick();
    void OGMTemSpinUpClick();
    void OGMTemSpinDownClick();
    void TlakTemSpinUpClick();
    void TlakTemSpinDownClick();
    void TlakVolumenSBChange(int position);
    void DifuzijaTemSpinUpClick();
    void DifuzijaTemSpinDownClick();
    void DifuzijaStenaGumbClick();
    void TekocinaTemSpinUpClick();
    void TekocinaTemSpinDownClick();
    void GravitacijaSpinChange(const QString& text);
    void PrikazImageMouseDown(int x, int y);
    void PrikazImageMouseUp();
    void PrikazImageMouseMove(int x, int y);
    void GrafGumbClick();
    void PocistiGumbClick();
    void PavzaGumbClick();
    void KorakGumbClick();
    void HitrostComboChange(int index);
    void ZnovaGumbClick();
    void CelZaslonGumbClick();
    void VelikPrikazGumbClick();
    void PomocGumbClick();
    void VrednostiGumbClick();
    void SnemajGumbClick();
    void ShraniGumbClick();
    // Asks the exit question; true when the window may close.
    bool FormCloseQuery();

    // The keyboard: what kind of control `widget` is for the key table, and
    // the table's command applied as a click on the matching control.
    FocusKind FocusKindOf(const QWidget* widget) const;
    void ApplyKeyCommand(const KeyCommand& command);
    // A key that reached `target` first; true when the key table took it.
    bool HandleKey(QWidget* target, const QKeyEvent& event);

    // Controls.
    TPanel* NaslovPanel;
    QToolButton* Izgled3DGumb;
    QToolButton* OProgramuGumb;
    TPanel* NavigatorPanel;
    QPushButton* BitBtn1;
    QLabel* Label3;
    QComboBox* SekvencaCombo;
    QPushButton* NazajGumb;
    QPushButton* NaprejGumb;
    TPanel* OpisPanel;
    TPanel* OpisLabelP;
    QPlainTextEdit* OpisMemo;
    TPanel* PrikazPanel;
    QStackedWidget* PrikazNotebook;
    TImageView* PrikazImage;
    QPushButton* SnoviGumb;
    QPushButton* TekocineGumb;
    QPushButton* TrdnineGumb;
    QPushButton* KapljevineGumb;
    QPushButton* PliniGumb;
    TPanel* KMPanel;
    TPanel* KMNaslovPanel;
    QPushButton* EKMGumb;
    QPushButton* PrCKMGumb;
    QPushButton* PlCKMGumb;
    TPanel* NalogaPanel;
    TPanel* NavodiloLabelP;
    QPushButton* GrafGumb;     // "Graph", in the instruction header
    QPushButton* PocistiGumb;  // "Clear", beside it in chapter 5
    QToolButton* PavzaGumb;    // Pause / Play, pressed while paused
    QToolButton* KorakGumb;    // Step
    QComboBox* HitrostCombo;   // the speed
    QToolButton* ZnovaGumb;    // Restart
    QToolButton* CelZaslonGumb;  // full screen, in the description's header
    QToolButton* VelikPrikazGumb;  // the large display, beside it
    QToolButton* PomocGumb;      // Help: the teacher's guide
    QPushButton* VrednostiGumb;  // "Values", in the title bar in chapters 3 to 7
    QPushButton* SnemajGumb;     // "Record", "Stop" while it records
    QPushButton* ShraniGumb;     // "Save data..."
    QStackedWidget* NalogaNotebook;
    TImageView* GrafImage;  // on the instruction page or in the description panel

    QLabel *LabelS1L1, *LabelS2L1, *LabelS3L1, *LabelS3L2, *LabelS4L1, *LabelS4L2, *LabelS5L1,
        *LabelS5L2, *LabelS5L3, *LabelS6L1, *LabelS6L2, *LabelS7L1, *LabelS7L2, *LabelS7L3,
        *LabelS8L1, *LabelS9L1, *LabelS10L1;
    QToolButton *VodaGumb, *MetanGumb, *EtanGumb, *BenzenGumb;
    QButtonGroup* MoleculeGroup;
    TPanel* LegendaMolPanel;
    TImageView* LegendaMolImage;
    TBevel *BevelS3B1, *BevelS4B1, *BevelS5B1, *BevelS6B1, *BevelS7B1, *BevelS7B2;
    TSpinButton *BrownTemSpin, *OGMTemSpin, *TlakTemSpin, *DifuzijaTemSpin, *TekocinaTemSpin;
    QScrollBar* TlakVolumenSB;
    TImageView* TlakTlakImage;
    QPushButton* DifuzijaStenaGumb;
    QSpinBox* GravitacijaSpin;
    TPanel* LegendaNaClPanel;
    TImageView* LegendaNaClImage;
    QPushButton* NazajGumbKS;

protected:
    bool event(QEvent* event) override;
    // The window being exposed, and the keys of every control of this window
    // before the control sees them.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The layout follows the client area at once: maximising, restoring,
    // resizing, another resolution or screen.
    void resizeEvent(QResizeEvent* event) override;

  private:
    // ChapterScreen: the chapter switch's steps on this window.
    void ShowChapterTitle(const std::string& title) override;
    void StartTimers() override;
    void StopTimers() override;
    void ShowSubstanceTree() override;
    void HideSubstanceTree() override;
    void ShowLatticePanel() override;
    void HideLatticePanel() override;
    void DrawModel(ModelId model) override;
    void SetInstructionPage(int page) override;
    void SetNavigation(bool backEnabled, bool forwardEnabled) override;
    void SelectChapterItem(int index) override;
    bool LoadDescription(const std::string& fileName) override;
    void DrawLegend(LegendImage image, int legend) override;
    void Set3DButtonVisible(bool visible) override;

    // The clock's controls and the title bar's full screen and Help.
    void BuildTimeControls();
    // They show the view and the clock: which are shown, Pause or Play.
    void ShowTimeControls();
    // Names a control and puts it at its box of the layout.
    void Place(QWidget* widget, const char* name, Box WindowLayout::*box);
    void BuildControls();
    void BuildPages();
    void SetTabOrder();
    // Every caption, accessible name and tooltip in the current language.
    void ApplyTexts();
    void ApplyLayout();
    ClientSize FitToArea();
    // The layout for a client area of this size, applied to the controls and fonts.
    void LayOut(ClientSize client);
    // The layout and the world for the client area and the device pixel
    // ratio the window has now, when either changed.
    void Relayout();
    // The display image's pixels per pixel of the layout on this screen.
    int PixelScale() const;
    // The image views show their images at the world's pixel scale.
    void ScaleImageViews();
    // The large display: chosen in the window, and always in full screen.
    bool WantsLarge() const { return large_ || isFullScreen(); }
    bool large_ = false;
    // Chapter 8's lattice pictures at the size of their buttons.
    void ShowLatticePictures();
    // The screen's usable area changed, or the window went to another screen.
    void AreaChanged(const QRect& area);
    // Follows the usable area of the screen the window is on.
    void WatchScreen(QScreen* screen);
    // A legend's bevelled panel on `page` with `view` showing `image` in it.
    TPanel* AddLegend(QWidget* page, TImageView*& view, const Image& image);
    // The display's name and description for a screen reader, made again at
    // once after the pupil did something and at most once a second otherwise.
    void RefreshDescription(bool pupilActed);
    // The start options' actions and clock, after the set-up built the world.
    void ApplyStart();
    // The experiment controls show the world's values (after a link's
    // actions or a restart): the molecule, the piston, gravity, the barrier.
    void SyncControls();
    void ChangeMolecule(int molecule);
    void ChangeLattice(int lattice);
    void DisplayChanged();
    // The graph's buttons and image as the chapter and the "Graph" button say.
    void ShowGraph();
    // The readings' buttons as the chapter, Values and the recording say.
    void ShowReadingsButtons();
    // Draws what changed of a shown graph.
    void UpdateGraph();
    // Asks, once the timers due now have all stepped, for the repaint of
    // what changed on the display.
    void AskForFrame();

    QRect area_;
    bool fillsArea_ = false;  // the window covers area_, frame included
    QMetaObject::Connection screenArea_;
    TAsker& asker_;
    WindowLayout layout_;
    std::unique_ptr<World> world_;
    bool setUpDone_ = false;
    StartState start_;
    QString descriptionError_;  // said once the chapter is shown
    QString gravityText_;  // the gravity field's text last handled
    QTimer* timers_[3] = {};
    bool frameAsked_ = false;  // AskForFrame is posted and has not run yet
    DescriptionTimer descriptionTimer_;
    QElapsedTimer clock_;
    TSnoviDialog* snoviDialog_ = nullptr;
    TOProgramuDialog* oProgramuDialog_ = nullptr;
    // Every placed control with its box in the layout.
    std::vector<std::pair<QWidget*, Box WindowLayout::*>> placed_;
};

}  // namespace partivo
