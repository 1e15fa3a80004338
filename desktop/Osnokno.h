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
#include "layout/Controls.h"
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
    TSnoviDialog* SubstanceDialog();
    TOProgramuDialog* AboutDialog();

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

    // What a control asks for, as its row's action says (`arg`: the row's,
    // or the list's item, the bar's position, a button's pressed state).
    void Act(ControlAction action, int arg = 0);
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    // Asks the exit question; true when the window may close.
    bool FormCloseQuery();

    // The keyboard: what kind of control `widget` is for the key table, and
    // the table's command applied as a click on the matching control.
    FocusKind FocusKindOf(const QWidget* widget) const;
    void ApplyKeyCommand(const KeyCommand& command);
    // A key that reached `target` first; true when the key table took it.
    bool HandleKey(QWidget* target, const QKeyEvent& event);

    // The controls, made from the table's rows: found by their role, or (as
    // the tests find them) by their object name; nullptr for one the window
    // does not make or of another class.
    template <class T = QWidget>
    T* Control(Role role) const {
        return dynamic_cast<T*>(WidgetOf(RowOf(role)));
    }
    template <class T = QWidget>
    T* Control(std::string_view name) const {
        const ControlRow* row = FindControl(name);
        return row == nullptr ? nullptr : dynamic_cast<T*>(WidgetOf(*row));
    }
    // The graph's picture, on the instruction page or in the description panel.
    TImageView* GrafImage = nullptr;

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

    // The clock's controls show the view and the clock: which are shown, Pause or Play.
    void ShowTimeControls();
    // The clock's buttons, and the description header's full screen and Help.
    void TogglePause();
    void StepOnce();
    void ToggleFullScreen();
    void ToggleLargeDisplay();
    void OpenGuide();
    // The recorded readings into a file the pupil names.
    void SaveData();
    void ShowSubstanceButtons(bool shown);
    // Every control of the window's rows, each in its parent, of the class
    // its kind asks for; then what some of them need besides.
    void BuildControls();
    QWidget* MakeControl(const ControlRow& row, QWidget* parent);
    void WireControl(const ControlRow& row, QWidget* widget);
    QWidget* WidgetOf(const ControlRow& row) const;
    // The widget a row's children lie in: a page control's page, the display's one.
    QWidget* ParentFor(const ControlRow& row) const;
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
    bool laidOutLarge_ = false;  // what the layout was made for
    // Chapter 8's lattice pictures at the size of their buttons.
    void ShowLatticePictures();
    // The screen's usable area changed, or the window went to another screen.
    void AreaChanged(const QRect& area);
    // Follows the usable area of the screen the window is on.
    void WatchScreen(QScreen* screen);
    // The image a display or picture control shows.
    const Image& ImageFor(const ControlRow& row) const;
    // The gravity field's text, each once; `refresh`: the screen reader hears it.
    void GravityTyped(const QString& text, bool refresh);
    void TemperatureChanged(ControlAction action, int chapter);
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
    QString gravityText_;       // the gravity field's text last handled
    QTimer* timers_[3] = {};
    bool frameAsked_ = false;  // AskForFrame is posted and has not run yet
    DescriptionTimer descriptionTimer_;
    QElapsedTimer clock_;
    TSnoviDialog* substanceDialog_ = nullptr;
    TOProgramuDialog* aboutDialog_ = nullptr;
    // The widget of every row of the control table (nullptr where none).
    std::vector<QWidget*> controls_;
    std::vector<QButtonGroup*> groups_;
};

}  // namespace partivo
