// The main window's clock and size: Pause / Play, Step, the speed list and
// Restart in the instruction header; full screen and Help in the description's header.
#include <QComboBox>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

#include "platform/Random.h"
#include "text/Translation.h"
#include "desktop/Asker.h"
#include "desktop/Osnokno.h"

namespace partivo {

void TGlavnoOkno::BuildTimeControls() {
    const auto tool = [this](QWidget* parent, QStyle::StandardPixmap picture, const char* name,
                             Box WindowLayout::*box, void (TGlavnoOkno::*handler)()) {
        auto* button = new QToolButton(parent);
        button->setIcon(style()->standardIcon(picture));
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::StrongFocus);
        Place(button, name, box);
        connect(button, &QToolButton::clicked, this, handler);
        return button;
    };
    PavzaGumb = tool(NavodiloLabelP, QStyle::SP_MediaPause, "PavzaGumb", &WindowLayout::PavzaGumb,
                     &TGlavnoOkno::PavzaGumbClick);
    PavzaGumb->setCheckable(true);
    KorakGumb = tool(NavodiloLabelP, QStyle::SP_MediaSkipForward, "KorakGumb",
                     &WindowLayout::KorakGumb, &TGlavnoOkno::KorakGumbClick);
    HitrostCombo = new QComboBox(NavodiloLabelP);
    for (int s = 0; s < kSpeedCount; ++s) {
        HitrostCombo->addItem(ToQString(SpeedLabel(static_cast<Speed>(s))));
    }
    HitrostCombo->setCurrentIndex(static_cast<int>(world_->CurrentSpeed()));
    Place(HitrostCombo, "HitrostCombo", &WindowLayout::HitrostCombo);
    connect(HitrostCombo, &QComboBox::activated, this, &TGlavnoOkno::HitrostComboChange);
    ZnovaGumb = tool(NavodiloLabelP, QStyle::SP_BrowserReload, "ZnovaGumb", &WindowLayout::ZnovaGumb,
                     &TGlavnoOkno::ZnovaGumbClick);
    CelZaslonGumb = tool(OpisLabelP, QStyle::SP_TitleBarMaxButton, "CelZaslonGumb",
                         &WindowLayout::CelZaslonGumb, &TGlavnoOkno::CelZaslonGumbClick);
    CelZaslonGumb->setCheckable(true);
    VelikPrikazGumb = tool(OpisLabelP, QStyle::SP_DesktopIcon, "VelikPrikazGumb",
                           &WindowLayout::VelikPrikazGumb, &TGlavnoOkno::VelikPrikazGumbClick);
    VelikPrikazGumb->setCheckable(true);
    PomocGumb = tool(OpisLabelP, QStyle::SP_MessageBoxQuestion, "PomocGumb", &WindowLayout::PomocGumb,
                     &TGlavnoOkno::PomocGumbClick);
}

void TGlavnoOkno::ShowTimeControls() {
    const ChapterView view = world_->View();
    const bool experiment = view.experiment != ExperimentId::None;
    PavzaGumb->setVisible(experiment);
    KorakGumb->setVisible(experiment);
    HitrostCombo->setVisible(experiment);
    ZnovaGumb->setVisible(experiment || view.model != ModelId::None);
    const bool paused = world_->Paused();
    PavzaGumb->setChecked(paused);
    PavzaGumb->setIcon(style()->standardIcon(paused ? QStyle::SP_MediaPlay : QStyle::SP_MediaPause));
    // The button says what a press does; a screen reader hears "Play" while paused.
    const QString name = Translated(paused ? "Play" : "Pause");
    if (PavzaGumb->accessibleName() != name) PavzaGumb->setAccessibleName(name);
    PavzaGumb->setToolTip(ToQString(WithKeys(paused ? "Play" : "Pause", KeysOf(KeyAction::Pause))));
    HitrostCombo->setCurrentIndex(static_cast<int>(world_->CurrentSpeed()));
    CelZaslonGumb->setChecked(isFullScreen());
    // Full screen always has the large display: the button says so, and
    // the choice is the window's.
    VelikPrikazGumb->setChecked(WantsLarge());
    VelikPrikazGumb->setEnabled(!isFullScreen());
}

void TGlavnoOkno::PavzaGumbClick() {
    const bool paused = world_->TogglePause();
    if (paused) {
        StopTimers();
    } else if (world_->View().timersRunning) {
        StartTimers();
    }
    ShowTimeControls();
    RefreshDescription(true);
}

void TGlavnoOkno::KorakGumbClick() {
    const World::TickChanges changes = world_->StepOnce();
    StopTimers();
    ShowTimeControls();
    if (!changes.stepped) return;
    PrikazImage->UpdateImageRects(world_->FrameChanges());
    if (changes.manometer) TlakTlakImage->update();
    UpdateGraph();
    RefreshDescription(true);
}

void TGlavnoOkno::HitrostComboChange(int index) {
    world_->SetSpeed(index);
    ShowTimeControls();
}

void TGlavnoOkno::ZnovaGumbClick() {
    if (!world_->Restart(ClockSeed())) return;
    SyncControls();
    ShowChapter();
}

void TGlavnoOkno::CelZaslonGumbClick() {
    if (isFullScreen()) {
        showNormal();
    } else {
        showFullScreen();
    }
    // The new size brings the layout; where the size stays, the display's.
    if (setUpDone_) Relayout();
    ShowTimeControls();
}

void TGlavnoOkno::VelikPrikazGumbClick() {
    // In full screen the display stays large; the choice holds for the window.
    large_ = !large_;
    if (setUpDone_) Relayout();
    ShowTimeControls();
}

void TGlavnoOkno::PomocGumbClick() {
    asker_.OpenUrl(QUrl::fromLocalFile(QString::fromStdString(GuideFile().string())));
}

}  // namespace partivo
