// The main window's clock and size: Pause / Play, Step, the speed list and
// Restart in the instruction header; full screen and Help in the description's header.
#include <QComboBox>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

#include "text/Translation.h"
#include "desktop/Asker.h"
#include "desktop/Osnokno.h"

namespace partivo {

void TGlavnoOkno::ShowTimeControls() {
    const ChapterView view = world_->View();
    const bool experiment = view.experiment != ExperimentId::None;
    auto* pause = Control<QToolButton>(Role::PauseButton);
    auto* speeds = Control<QComboBox>(Role::SpeedList);
    pause->setVisible(experiment);
    Control(Role::StepButton)->setVisible(experiment);
    speeds->setVisible(experiment);
    Control(Role::RestartButton)->setVisible(experiment || view.model != ModelId::None);
    const bool paused = world_->Paused();
    pause->setChecked(paused);
    pause->setIcon(style()->standardIcon(paused ? QStyle::SP_MediaPlay : QStyle::SP_MediaPause));
    // The button says what a press does; a screen reader hears "Play" while paused.
    const QString name = Translated(paused ? "Play" : "Pause");
    if (pause->accessibleName() != name) pause->setAccessibleName(name);
    pause->setToolTip(ToQString(WithKeys(paused ? "Play" : "Pause", KeysOf(KeyAction::Pause))));
    speeds->setCurrentIndex(static_cast<int>(world_->CurrentSpeed()));
    Control<QToolButton>(Role::FullScreenButton)->setChecked(isFullScreen());
    // Full screen always has the large display: the button says so, and
    // the choice is the window's.
    auto* large = Control<QToolButton>(Role::LargeDisplayButton);
    large->setChecked(WantsLarge());
    large->setEnabled(!isFullScreen());
}

void TGlavnoOkno::TogglePause() {
    const bool paused = world_->TogglePause();
    if (paused) {
        StopTimers();
    } else if (world_->View().timersRunning) {
        StartTimers();
    }
    ShowTimeControls();
    RefreshDescription(true);
}

void TGlavnoOkno::StepOnce() {
    const World::TickChanges changes = world_->StepOnce();
    StopTimers();
    ShowTimeControls();
    if (!changes.stepped) return;
    Control<TImageView>(Role::Display)->UpdateImageRects(world_->FrameChanges());
    if (changes.manometer) Control(Role::Manometer)->update();
    UpdateGraph();
    RefreshDescription(true);
}

void TGlavnoOkno::ToggleFullScreen() {
    if (isFullScreen()) {
        showNormal();
    } else {
        showFullScreen();
    }
    // The new size brings the layout; where the size stays, the display's.
    if (setUpDone_) Relayout();
    ShowTimeControls();
}

void TGlavnoOkno::ToggleLargeDisplay() {
    // In full screen the display stays large; the choice holds for the window.
    large_ = !large_;
    if (setUpDone_) Relayout();
    ShowTimeControls();
}

void TGlavnoOkno::OpenGuide() {
    asker_.OpenUrl(QUrl::fromLocalFile(QString::fromStdString(GuideFile().string())));
}

}  // namespace partivo
