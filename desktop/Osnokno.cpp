#include "desktop/Osnokno.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QResizeEvent>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <tuple>
#include <utility>

#include "base/Globali.h"
#include "i18n/Catalogue.h"
#include "app/Actions.h"
#include "platform/Assets.h"
#include "platform/Random.h"
#include "text/Description.h"
#include "app/Handlers.h"
#include "text/Translation.h"
#include "simulation/Controls.h"
#include "graphs/GraphTexts.h"
#include "desktop/Asker.h"
#include "desktop/DataCheck.h"
#include "desktop/ControlTexts.h"
#include "desktop/Oprog.h"
#include "desktop/Snovid.h"
#include "layout/Controls.h"
#include "layout/Fonts.h"

namespace partivo {

namespace {

// List items of one fixed height, drawn as plain text.
class TFixedHeightDelegate : public QStyledItemDelegate {
  public:
    TFixedHeightDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), height_);
    }

  private:
    int height_;
};

// The instruction pages in the order of the page control, and the display's one page.
constexpr const char* kPageNames[] = {"Snovi", "OMolekulah", "OGibanjuBrown", "Temper",
                                      "Tlak",  "Difuzija",   "Tekocina",      "KristalnaZgradba",
                                      "NaCl",  "KubicneKZ"};
constexpr const char* kDisplayPageName = "PRIKAZ";

// The buttons drawn as the toolkit's tool buttons: a square of a picture or
// a sign in a bar, or one short word; a choice among several is one too,
// and the rest are push buttons.
constexpr Role kToolButtons[] = {Role::LookButton,       Role::AboutButton,
                                 Role::PauseButton,      Role::StepButton,
                                 Role::RestartButton,    Role::FullScreenButton,
                                 Role::LargeDisplayButton, Role::HelpButton};
// The toolkit's own pictures where the page shows the row's sign.
constexpr std::pair<Role, QStyle::StandardPixmap> kStandardIcons[] = {
    {Role::ExitButton, QStyle::SP_DialogCloseButton},
    {Role::PauseButton, QStyle::SP_MediaPause},
    {Role::StepButton, QStyle::SP_MediaSkipForward},
    {Role::RestartButton, QStyle::SP_BrowserReload},
    {Role::FullScreenButton, QStyle::SP_TitleBarMaxButton},
    {Role::LargeDisplayButton, QStyle::SP_DesktopIcon},
    {Role::HelpButton, QStyle::SP_MessageBoxQuestion},
};
// Shown once the chapter asks for them (ShowGraph, ShowReadingsButtons).
constexpr Role kHiddenAtFirst[] = {Role::GraphButton, Role::ClearButton, Role::ValuesButton,
                                   Role::RecordButton, Role::SaveButton};

bool OneOf(const ControlRow& row, std::span<const Role> roles) {
    const std::optional<Role> role = RoleOf(row);
    return role && std::find(roles.begin(), roles.end(), *role) != roles.end();
}

// Whether the page's element of a row names this look ("div.panel.sunken").
bool LooksLike(const ControlRow& row, std::string_view look) {
    std::string_view rest = row.element;
    while (!rest.empty()) {
        const std::size_t dot = rest.find('.');
        if (rest.substr(0, dot) == look) return true;
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    }
    return false;
}

std::size_t IndexOf(const ControlRow& row) {
    return static_cast<std::size_t>(&row - ControlTable().data());
}

// The window makes the rows of the main window but the page's own fold of
// the description on a narrow screen; a spin makes its arrows itself.
bool MadeByWindow(const ControlRow& row) {
    return !InDialog(row) && row.kind != ControlKind::Message && row.kind != ControlKind::Arrow &&
           row.action != ControlAction::Description;
}

// The chapter whose instruction page a control lies on (page 9 is chapter 8's lattice).
int ChapterOfPage(int page) { return page == 9 ? 8 : page + 1; }

QIcon TwoStateIcon(const QPixmap& glyph) {
    QIcon icon;
    if (glyph.isNull()) return icon;
    const int half = glyph.width() / 2;
    icon.addPixmap(glyph.copy(0, 0, half, glyph.height()), QIcon::Normal);
    icon.addPixmap(glyph.copy(half, 0, glyph.width() - half, glyph.height()), QIcon::Disabled);
    return icon;
}

void SetIconFrom(QAbstractButton* button, const QString& asset) {
    const QPixmap pixmap = AssetPixmap(asset);
    if (pixmap.isNull()) return;
    button->setIcon(QIcon(pixmap));
    button->setIconSize(pixmap.size());
}

}  // namespace

TGlavnoOkno::TGlavnoOkno(QRect area, TAsker& asker)
    : QWidget(nullptr),
      area_(area),
      asker_(asker),
      layout_(DesignLayout()),
      world_(std::make_unique<World>()) {
    setObjectName(QStringLiteral("GlavnoOkno"));
    setWindowTitle(QStringLiteral("Partivo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The smallest screen class's pages hold their controls from here on.
    setMinimumSize(kMinimumClientWidth, kMinimumClientHeight);
    setWindowIcon(ProgramIcon());
    ApplyFont(this, fonts::kWindow);
    BuildControls();
    ApplyTexts();
    SetTabOrder();
    clock_.start();
    qApp->installEventFilter(this);
    for (QTimer*& timer : timers_) {
        timer = new QTimer(this);
        timer->setInterval(30);
    }
    connect(timers_[0], &QTimer::timeout, this, &TGlavnoOkno::Timer1Timer);
    connect(timers_[1], &QTimer::timeout, this, &TGlavnoOkno::Timer2Timer);
    connect(timers_[2], &QTimer::timeout, this, &TGlavnoOkno::Timer3Timer);
    // Alt+F4 asks the same question as the close box, also where no window
    // manager turns it into a close request.
    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    altF4->setContext(Qt::WindowShortcut);
    connect(altF4, &QShortcut::activated, this, &QWidget::close);
    FormCreate();
}

TGlavnoOkno::~TGlavnoOkno() {
    qApp->removeEventFilter(this);
    for (QTimer* timer : timers_) timer->stop();
    // The image views show the world's images: they go before the world does.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void TGlavnoOkno::CreateDialogs() {
    if (!substanceDialog_) substanceDialog_ = new TSnoviDialog(this);
    if (!aboutDialog_) {
        aboutDialog_ = new TOProgramuDialog(this, asker_);
        connect(aboutDialog_, &TOProgramuDialog::LanguageChosen, this,
                &TGlavnoOkno::SetLanguage);
    }
}

TSnoviDialog* TGlavnoOkno::SubstanceDialog() {
    CreateDialogs();
    return substanceDialog_;
}

TOProgramuDialog* TGlavnoOkno::AboutDialog() {
    CreateDialogs();
    return aboutDialog_;
}

// --- building -----------------------------------------------------------------

QWidget* TGlavnoOkno::WidgetOf(const ControlRow& row) const {
    const std::size_t i = IndexOf(row);
    return i < controls_.size() ? controls_[i] : nullptr;
}

QWidget* TGlavnoOkno::ParentFor(const ControlRow& row) const {
    if (row.parent.empty()) return const_cast<TGlavnoOkno*>(this);
    const ControlRow* parent = FindControl(row.parent);
    QWidget* widget = parent == nullptr ? nullptr : WidgetOf(*parent);
    if (auto* pages = qobject_cast<QStackedWidget*>(widget)) {
        return pages->widget(row.page >= 0 ? row.page : 0);
    }
    return widget;
}

const Image& TGlavnoOkno::ImageFor(const ControlRow& row) const {
    switch (RoleOf(row).value_or(Role::Display)) {
        case Role::Manometer:
            return world_->Manometer;
        case Role::MoleculeLegend:
            return world_->LegendMol;
        case Role::NaClLegend:
            return world_->LegendNaCl;
        default:
            return world_->Display;
    }
}

QWidget* TGlavnoOkno::MakeControl(const ControlRow& row, QWidget* parent) {
    using enum ControlKind;
    switch (row.kind) {
        case Panel: {
            TPanel* panel = LooksLike(row, "framed")
                                ? new TPanel(parent, BevelKind::Raised, BevelKind::Lowered, 1)
                            : LooksLike(row, "sunken")
                                ? new TPanel(parent, BevelKind::Lowered, BevelKind::None, 2, 2)
                                : new TPanel(parent);
            // A title or a header: its caption at the left.
            if (LooksLike(row, "header")) panel->SetAlignment(Qt::AlignLeft);
            return panel;
        }
        case Pages: {
            auto* pages = new QStackedWidget(parent);
            if (row.box == RowOf(Role::InstructionPages).box) {
                for (const char* name : kPageNames) {
                    auto* page = new QWidget(pages);
                    page->setObjectName(QString::fromLatin1(name));
                    pages->addWidget(page);
                }
            } else {
                auto* page = new QWidget(pages);
                page->setObjectName(QString::fromLatin1(kDisplayPageName));
                pages->addWidget(page);
            }
            return pages;
        }
        case Display: {
            auto* view = new TImageView(parent, ImageFor(row));
            view->setFocusPolicy(Qt::StrongFocus);
            return view;
        }
        case Picture:
            return new TImageView(parent, ImageFor(row));
        case Button:
        case Toggle:
        case Choice: {
            const bool tool = row.kind == Choice || OneOf(row, kToolButtons);
            QAbstractButton* button = tool ? static_cast<QAbstractButton*>(new QToolButton(parent))
                                           : new QPushButton(parent);
            if (tool) button->setFocusPolicy(Qt::StrongFocus);
            button->setCheckable(row.kind != Button);
            return button;
        }
        case Label: {
            auto* label = new QLabel(parent);
            if (row.room == Room::AfterSibling) {
                label->setAlignment(Qt::AlignRight | Qt::AlignTop);
            } else {
                label->setWordWrap(true);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            }
            return label;
        }
        case List:
            return new QComboBox(parent);
        case Text: {
            auto* text = new QPlainTextEdit(parent);
            text->setReadOnly(true);
            text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            return text;
        }
        case Bevel:
            return new TBevel(parent);
        case Spin:
            return new TSpinButton(parent);
        case ScrollBar: {
            auto* bar = new QScrollBar(Qt::Horizontal, parent);
            bar->setFocusPolicy(Qt::StrongFocus);  // a scroll bar takes none of its own
            // Left moves the piston left, as a slider does (a scroll bar's keys are
            // the other way round).
            bar->setInvertedControls(false);
            return bar;
        }
        case NumberField:
            return new QSpinBox(parent);
        default:
            return nullptr;
    }
}

void TGlavnoOkno::WireControl(const ControlRow& row, QWidget* widget) {
    const ControlAction action = row.action;
    if (auto* spin = qobject_cast<TSpinButton*>(widget)) {
        // The arrows raise and lower the temperature of their page's experiment.
        const int chapter = ChapterOfPage(row.page);
        connect(spin, &TSpinButton::UpClick, this,
                [this, chapter] { Act(ControlAction::TemperatureUp, chapter); });
        connect(spin, &TSpinButton::DownClick, this,
                [this, chapter] { Act(ControlAction::TemperatureDown, chapter); });
        return;
    }
    if (action == ControlAction::None) return;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A toggle tells its new state, the others their row's argument.
        const int arg = row.arg;
        const bool toggle = row.kind == ControlKind::Toggle;
        connect(button, &QAbstractButton::clicked, this, [this, action, arg, toggle](bool checked) {
            Act(action, toggle ? int(checked) : arg);
        });
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        connect(list, &QComboBox::activated, this,
                [this, action](int index) { Act(action, index); });
    } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        connect(bar, &QScrollBar::valueChanged, this,
                [this, action](int position) { Act(action, position); });
    } else if (auto* field = qobject_cast<QSpinBox*>(widget)) {
        // The spin box reports acceptable values, typed or stepped; only its field
        // reports the text while it is empty or holds only a sign. A typed value
        // comes from both: the handler takes each text once.
        connect(field, &QSpinBox::textChanged, this,
                [this](const QString& text) { GravityTyped(text, true); });
        connect(field->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
                [this](const QString& text) { GravityTyped(text, false); });
    }
}

void TGlavnoOkno::BuildControls() {
    const std::span<const ControlRow> rows = ControlTable();
    controls_.assign(rows.size(), nullptr);
    groups_.assign(rows.size(), nullptr);
    for (const ControlRow& row : rows) {
        if (!MadeByWindow(row)) continue;
        if (row.kind == ControlKind::Group) {
            // Its choices: the buttons on its page, one of them pressed.
            auto* group = new QButtonGroup(this);
            group->setObjectName(ToQString(row.control));
            group->setExclusive(true);
            groups_[IndexOf(row)] = group;
            continue;
        }
        QWidget* widget = MakeControl(row, ParentFor(row));
        if (widget == nullptr) continue;
        widget->setObjectName(ToQString(row.control));
        controls_[IndexOf(row)] = widget;
        if (row.font) ApplyFont(widget, *row.font);
        // What belongs to one chapter waits for it.
        if (row.chapter != 0 || OneOf(row, kHiddenAtFirst)) widget->hide();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            for (const auto& [role, picture] : kStandardIcons) {
                if (RoleOf(row) == role) button->setIcon(style()->standardIcon(picture));
            }
            if (!row.picture.empty() && !row.pictureWords) {
                if (auto* tool = qobject_cast<QToolButton*>(button)) {
                    // A picture button in a bar: its normal and disabled looks side by side.
                    tool->setAutoRaise(true);
                    const QIcon icon = TwoStateIcon(AssetPixmap(ToQString(row.picture)));
                    if (icon.isNull()) {
                        tool->setText(QStringLiteral("?"));
                    } else {
                        tool->setIcon(icon);
                        tool->setIconSize(QSize(20, 20));
                    }
                } else {
                    SetIconFrom(button, ToQString(row.picture));
                }
            }
            if (row.pictureRight) button->setLayoutDirection(Qt::RightToLeft);
            if (row.kind == ControlKind::Choice) {
                for (const ControlRow& g : rows) {
                    if (g.kind == ControlKind::Group && g.parent == row.parent &&
                        g.page == row.page)
                        groups_[IndexOf(g)]->addButton(button);
                }
                if (row.action == ControlAction::Molecule)
                    button->setChecked(row.arg == world_->Molecule());
            }
        }
    }
    // Frames lie under the controls they frame.
    for (const ControlRow& row : rows) {
        if (row.kind == ControlKind::Bevel && WidgetOf(row) != nullptr) WidgetOf(row)->lower();
    }

    Control<QToolButton>(Role::LookButton)->setChecked(true);

    auto* chapters = Control<QComboBox>(Role::ChapterList);
    chapters->setMaxVisibleItems(9);
    chapters->setItemDelegate(new TFixedHeightDelegate(13, chapters));
    // On Linux a screen reader names a list by its label and says its item.
    Control<QLabel>(Role::ChapterLabel)->setBuddy(chapters);

    auto* text = Control<QPlainTextEdit>(Role::DescriptionText);
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 0));
    text->setPalette(palette);

    auto* display = Control<TImageView>(Role::Display);
    display->onMouseDown = [this](int x, int y) { world_->MouseDown(x, y); };
    display->onMouseUp = [this] {
        world_->MouseUp();
        RefreshDescription(true);
    };
    display->onMouseMove = [this, display](int x, int y) {
        if (world_->MouseMove(x, y)) {
            display->update();
            RefreshDescription(false);
        }
    };
    // The experiment's picture is drawn once per frame shown, as it is painted.
    display->onBeforePaint = [this] { return world_->DrawFrame(); };

    // Chapter 5: the piston.
    auto* volume = Control<QScrollBar>(Role::VolumeBar);
    volume->setRange(kVolumeMinimum, layout_.VolumeMaximum);
    volume->setValue(500);
    volume->setSingleStep(10);
    volume->setPageStep(20);

    // Chapter 7: gravity.
    auto* gravity = Control<QSpinBox>(Role::GravityField);
    gravity->setRange(0, kGravityMaximum);
    gravity->setValue(TTekocinaSistem::kStartGravity);
    gravityText_ = gravity->text();

    // The clock's speeds.
    auto* speeds = Control<QComboBox>(Role::SpeedList);
    for (int s = 0; s < kSpeedCount; ++s)
        speeds->addItem(ToQString(SpeedLabel(static_cast<Speed>(s))));
    speeds->setCurrentIndex(static_cast<int>(world_->CurrentSpeed()));

    // Drawn only while it is shown, so a hidden graph costs nothing but its records.
    GrafImage = new TImageView(Control(Role::InstructionPanel), world_->GraphImage);
    GrafImage->setObjectName(QStringLiteral("GrafImage"));
    GrafImage->hide();

    // Wired once set up, so that setting them up does nothing.
    for (const ControlRow& row : rows) {
        if (QWidget* widget = WidgetOf(row)) WireControl(row, widget);
    }
}

void TGlavnoOkno::ApplyTexts() {
    ApplyControlTexts(this);
    auto* chapters = Control<QComboBox>(Role::ChapterList);
    for (int c = 1; c <= 9; ++c) {
        const QString title = Translated(ChapterTitles[c]);
        if (chapters->count() < c) {
            chapters->addItem(title);
        } else {
            chapters->setItemText(c - 1, title);
        }
    }
    // The pictures with words on them, in the language's own; chapter 8's
    // at their buttons' size.
    ShowLatticePictures();
    Control<QPushButton>(Role::BarrierButton)->setText(Translated(world_->BarrierCaption()));
    ShowReadingsButtons();  // "Record" or "Stop", which the table's caption just undid
}

void TGlavnoOkno::ApplyLayout() {
    for (const ControlRow& row : ControlTable()) {
        QWidget* widget = WidgetOf(row);
        if (widget != nullptr && row.box != nullptr) ApplyBox(widget, layout_.*row.box);
    }
}

// --- creation and set-up ------------------------------------------------------

void TGlavnoOkno::SetLanguage(const Language& language) {
    const std::vector<PoError> problems = UseLanguage(language);
    world_->UseLanguagePictures();
    ApplyTexts();
    if (substanceDialog_) substanceDialog_->ApplyTexts();
    if (aboutDialog_) aboutDialog_->ApplyTexts();
    // The title, the description and the legends in the new language.
    if (setUpDone_) ShowChapter();
    // The program goes on in what could be read; the pupil's teacher is told.
    if (!problems.empty()) asker_.ShowError(this, ToQString(LanguageProblemsText(problems)));
}

void TGlavnoOkno::FormCreate() {
    // The frame is not known before the window is shown: until the set-up,
    // the client area is taken to be the whole area.
    resize(area_.size());
    move(area_.topLeft());
    FormCreateLayout(layout_, area_.width(), area_.height());
    ApplyLayout();
}

void TGlavnoOkno::ShowLatticePictures() {
    // The same fit for the three: their buttons are of one size.
    const PictureFit fit = LatticePictureFit(layout_.SimpleCubicButton(), PixelScale());
    for (const ControlRow& row : ControlTable()) {
        if (!row.pictureWords) continue;
        auto* button = qobject_cast<QAbstractButton*>(WidgetOf(row));
        if (button == nullptr) continue;
        QPixmap pixmap = AssetPixmap(ToQString(AssetFor(ScaledName(row.picture, fit.scale))));
        if (pixmap.isNull()) continue;
        // Shown at the fitted size: the finer artwork's pixels, a little
        // smaller where the fit lies between two scales.
        const QSize plain = pixmap.size() / fit.scale;
        pixmap.setDevicePixelRatio(fit.scale / fit.zoom);
        button->setIcon(QIcon(pixmap));
        button->setIconSize(QSize(qRound(plain.width() * fit.zoom), qRound(plain.height() * fit.zoom)));
    }
}

void TGlavnoOkno::LayOut(ClientSize client) {
    laidOutLarge_ = WantsLarge();
    layout_ = laidOutLarge_ ? LargeLayout(client.width, client.height, PixelScale())
                            : LayoutForScreen(client.width, client.height);
    ApplyLayout();
    ShowLatticePictures();
    ApplyFont(this, layout_.WindowFont);
    for (const ControlRow& row : ControlTable()) {
        if (row.layoutFont != nullptr && WidgetOf(row) != nullptr)
            ApplyFont(WidgetOf(row), layout_.*row.layoutFont);
    }
    Control<QScrollBar>(Role::VolumeBar)->setMaximum(layout_.VolumeMaximum);
}

void TGlavnoOkno::Relayout() {
    const int scale = PixelScale();
    if (width() == layout_.clientWidth && height() == layout_.clientHeight &&
        scale == world_->Metrics().ViewScale() && laidOutLarge_ == WantsLarge()) {
        return;
    }
    // All at once, before the next paint: the controls, the display image
    // and what it shows. The volume bar follows the piston here, not the
    // other way round: its range and value change without its handler.
    {
        auto* volume = Control<QScrollBar>(Role::VolumeBar);
        const QSignalBlocker quiet(volume);
        LayOut({width(), height()});
        world_->Resize(layout_, scale);
        ScaleImageViews();
        volume->setValue(world_->PressureExperiment->PistonX());
    }
    DisplayChanged();
    // The artwork of another pixel scale may be missing: said after the resize.
    QTimer::singleShot(0, this, [this] { SayDataProblems(this, asker_); });
}

void TGlavnoOkno::ScaleImageViews() {
    // The display's image may be magnified: its pixels per pixel of the
    // screen are the screen's. The legends and the manometer are drawn at
    // the display's scale and shown at their size.
    Control<TImageView>(Role::Display)->SetScale(world_->Metrics().ViewScale());
    const int scale = world_->Metrics().pixelScale;
    for (const ControlRow& row : ControlTable()) {
        auto* view = qobject_cast<TImageView*>(WidgetOf(row));
        if (view != nullptr && RoleOf(row) != Role::Display) view->SetScale(scale);
    }
    // The graph is not magnified with the display: at the screen's pixels.
    GrafImage->SetScale(world_->Metrics().ViewScale());
}

void TGlavnoOkno::FormActivate() {
    if (setUpDone_) return;
    setUpDone_ = true;
    if (windowHandle()) windowHandle()->removeEventFilter(this);

    setWindowTitle(QStringLiteral("Partivo"));
    // The set-up moves the volume bar (its range, then its maximum), which
    // must not move the piston.
    auto* volume = Control<QScrollBar>(Role::VolumeBar);
    const QSignalBlocker quiet(volume);

    // The layout, and everything sized by the screen class, is made for the
    // client area the window really has, and again whenever that changes.
    LayOut(FitToArea());
    volume->setValue(volume->maximum());
    if (QWindow* window = windowHandle()) {
        connect(window, &QWindow::screenChanged, this, [this](QScreen* screen) {
            WatchScreen(screen);
            if (screen) AreaChanged(screen->availableGeometry());
            // A screen of another device pixel ratio: the images at its pixels.
            Relayout();
        });
    }
    WatchScreen(screen());

    world_->CreateObjects(layout_, PixelScale(), start_.seed.value_or(ClockSeed()));
    ScaleImageViews();

    // What of the data is missing or damaged, in one box, before the first chapter.
    SayDataProblems(this, asker_);
    ApplyStart();
    ShowChapter();

    Control<QComboBox>(Role::ChapterList)->setCurrentIndex(world_->Chapter() - 1);
    // The keyboard starts on Forward: Space then Enter must not quit.
    Control(Role::ForwardButton)->setFocus();
}

void TGlavnoOkno::ApplyStart() {
    if (const std::string problem = EnterStart(*world_, start_); !problem.empty()) {
        std::fprintf(stderr, "partivo: %s\n", problem.c_str());
        asker_.ShowError(this, ToQString(problem));
    }
    SyncControls();
}

void TGlavnoOkno::SyncControls() {
    for (const ControlRow& row : ControlTable()) {
        if (row.kind != ControlKind::Choice || row.action != ControlAction::Molecule) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(WidgetOf(row)))
            button->setChecked(row.arg == world_->Molecule());
    }
    {
        auto* volume = Control<QScrollBar>(Role::VolumeBar);
        const QSignalBlocker quiet(volume);
        volume->setValue(std::clamp(world_->PressureExperiment->Walls[2].X1, volume->minimum(),
                                    volume->maximum()));
    }
    {
        auto* gravity = Control<QSpinBox>(Role::GravityField);
        const QSignalBlocker quiet(gravity);
        gravity->setValue(static_cast<int>(world_->AggregationExperiment->Gravity));
        gravityText_ = gravity->text();
    }
    Control<QPushButton>(Role::BarrierButton)->setText(Translated(world_->BarrierCaption()));
}

// --- the chapter switch -------------------------------------------------------

void TGlavnoOkno::ShowChapter() {
    partivo::ShowChapter(static_cast<ChapterScreen&>(*this), world_->Chapter(), world_->Molecule(),
                         world_->Lattice());
    ShowGraph();
    ShowTimeControls();
    DisplayChanged();
    // A text that cannot be read is said over the new chapter, not over the
    // old one's picture with the new one's title.
    if (!descriptionError_.isEmpty()) asker_.ShowError(this, std::exchange(descriptionError_, {}));
}

void TGlavnoOkno::RefreshDescription(bool pupilActed) {
    if (!setUpDone_ || !world_->Created()) return;
    if (!descriptionTimer_.Due(static_cast<double>(clock_.elapsed()) / 1000.0, pupilActed)) return;
    const auto set = [](QWidget* widget, const std::string& name, const std::string& description) {
        // Setting them tells a screen reader: only when they change.
        if (!name.empty() && widget->accessibleName() != ToQString(name)) {
            widget->setAccessibleName(ToQString(name));
        }
        if (widget->accessibleDescription() != ToQString(description)) {
            widget->setAccessibleDescription(ToQString(description));
        }
    };
    const int c = world_->Chapter(), m = world_->Molecule(), L = world_->Lattice();
    // Paused, a screen reader hears so first.
    const bool paused = world_->Paused() && world_->View().experiment != ExperimentId::None;
    set(Control(Role::Display), DisplayName(c, m, L),
        (paused ? std::string(Translate("Paused.")) + " " : std::string()) +
            DescribeDisplay(*world_, c, m, L));
    if (c == 5) set(Control(Role::Manometer), {}, DescribeManometer(*world_));
    if (GrafImage->isVisible()) {
        set(GrafImage, Translated(graph_text::kGraphButton).toStdString(),
            world_->GraphDescription(ExperimentOfChapter(c)));
    }
}

void TGlavnoOkno::ShowGraph() {
    const GraphView v = GraphViewFor(layout_, world_->Chapter(), world_->GraphShown());
    auto* graph = Control<QPushButton>(Role::GraphButton);
    graph->setVisible(v.button);
    graph->setChecked(v.pressed);
    Control(Role::ClearButton)->setVisible(v.clear);
    ShowReadingsButtons();
    QWidget* text = Control(Role::DescriptionText);
    ApplyBox(text, v.place.memo);
    text->setVisible(v.place.memo.height > 0);
    if (!v.shown) {
        GrafImage->hide();
        return;
    }
    QWidget* host = v.place.host == GraphHost::Description
                        ? Control(Role::DescriptionPanel)
                        : Control<QStackedWidget>(Role::InstructionPages)->widget(v.page);
    if (GrafImage->parentWidget() != host) GrafImage->setParent(host);
    ApplyBox(GrafImage, v.place.image);
    // At the display's scale: the view shows whole pixel scales one to one.
    world_->SizeGraph(v.place.image.width, v.place.image.height, world_->Metrics().ViewScale());
    world_->DrawGraph(ExperimentOfChapter(world_->Chapter()));
    GrafImage->show();
    GrafImage->raise();
    GrafImage->update();
}

void TGlavnoOkno::UpdateGraph() {
    const ExperimentId experiment = ExperimentOfChapter(world_->Chapter());
    if (!GrafImage->isVisible() || !world_->GraphChanged(experiment)) return;
    GrafImage->UpdateImageParts(world_->DrawGraph(experiment));
}

void TGlavnoOkno::DisplayChanged() {
    RefreshDescription(true);
    for (const ControlRow& row : ControlTable()) {
        if (auto* view = qobject_cast<TImageView*>(WidgetOf(row))) view->update();
    }
}

void TGlavnoOkno::ShowChapterTitle(const std::string& title) {
    Control<TPanel>(Role::TitleBar)->SetCaption(ToQString(title));
}

void TGlavnoOkno::StartTimers() {
    // Paused, nothing ticks: a paused chapter costs what a still one does.
    if (world_->Paused()) return;
    for (QTimer* timer : timers_) timer->start();
}

void TGlavnoOkno::StopTimers() {
    for (QTimer* timer : timers_) timer->stop();
}

bool TGlavnoOkno::TimersRunning() const {
    return timers_[0]->isActive() && timers_[1]->isActive() && timers_[2]->isActive();
}

void TGlavnoOkno::ShowSubstanceButtons(bool shown) {
    for (const ControlRow& row : ControlTable()) {
        if (row.action == ControlAction::Substance && WidgetOf(row) != nullptr)
            WidgetOf(row)->setVisible(shown);
    }
}

void TGlavnoOkno::ShowSubstanceTree() {
    ShowSubstanceButtons(true);
    world_->DrawSubstanceTree(layout_);
}

void TGlavnoOkno::HideSubstanceTree() { ShowSubstanceButtons(false); }

void TGlavnoOkno::ShowLatticePanel() {
    world_->DrawLatticeOverview();
    Control(Role::LatticePanel)->show();
}

void TGlavnoOkno::HideLatticePanel() { Control(Role::LatticePanel)->hide(); }

void TGlavnoOkno::DrawModel(ModelId model) { world_->DrawModel(model); }

void TGlavnoOkno::SetInstructionPage(int page) {
    Control<QStackedWidget>(Role::InstructionPages)->setCurrentIndex(page);
}

void TGlavnoOkno::SetNavigation(bool backEnabled, bool forwardEnabled) {
    Control(Role::BackButton)->setEnabled(backEnabled);
    Control(Role::ForwardButton)->setEnabled(forwardEnabled);
}

void TGlavnoOkno::SelectChapterItem(int index) {
    Control<QComboBox>(Role::ChapterList)->setCurrentIndex(index);
}

bool TGlavnoOkno::LoadDescription(const std::string& fileName) {
    const DescriptionText text = ReadDescription(fileName);
    if (!text.ok) {
        descriptionError_ = ToQString(text.error);
        return false;
    }
    Control<QPlainTextEdit>(Role::DescriptionText)->setPlainText(ToQString(JoinLines(text.lines)));
    return true;
}

void TGlavnoOkno::DrawLegend(LegendImage image, int legend) {
    Control(image == LegendImage::NaCl ? Role::NaClLegend : Role::MoleculeLegend)
        ->setAccessibleDescription(ToQString(DescribeLegend(legend)));
    world_->DrawLegend(image, legend, ToCanvasFont(layout_.NalogaNotebookFont));
}

void TGlavnoOkno::Set3DButtonVisible(bool visible) {
    Control(Role::LookButton)->setVisible(visible);
}

// --- what the controls ask for ------------------------------------------------

void TGlavnoOkno::ChangeMolecule(int molecule) {
    if (world_->PickMolecule(molecule)) ShowChapter();
}

void TGlavnoOkno::ChangeLattice(int lattice) {
    if (world_->PickLattice(lattice)) ShowChapter();
}

void TGlavnoOkno::Act(ControlAction action, int arg) {
    switch (action) {
        case ControlAction::Forward:
            if (world_->StepChapter(+1)) ShowChapter();
            break;
        case ControlAction::Back:
            if (world_->StepChapter(-1)) ShowChapter();
            break;
        case ControlAction::ChapterItem:
            if (world_->PickChapter(arg)) ShowChapter();
            break;
        case ControlAction::Molecule:
            ChangeMolecule(arg);
            break;
        case ControlAction::Lattice:
            ChangeLattice(arg);
            break;
        case ControlAction::Look:
            world_->SetLook3D(arg != 0);
            ShowChapter();
            break;
        case ControlAction::TemperatureUp:
        case ControlAction::TemperatureDown:
            TemperatureChanged(action, arg);
            break;
        case ControlAction::Volume:
            world_->VolumeChange(arg);
            Control(Role::Manometer)->update();
            RefreshDescription(true);
            break;
        case ControlAction::Gravity:
            break;  // the field's text, GravityTyped
        case ControlAction::Barrier:
            Control<QPushButton>(Role::BarrierButton)->setText(Translated(world_->ToggleBarrier()));
            RefreshDescription(true);
            break;
        case ControlAction::Graph:
            world_->ToggleGraph();
            ShowGraph();
            RefreshDescription(true);
            break;
        case ControlAction::ClearGraph:
            world_->ClearGraph();
            UpdateGraph();
            RefreshDescription(true);
            break;
        case ControlAction::Substance:
            ShowSubstanceDialog(arg);
            break;
        case ControlAction::About:
            asker_.RunModal(AboutDialog());
            break;
        case ControlAction::Exit:
            close();
            break;
        case ControlAction::Values:
            world_->ShowValues(!world_->ValuesShown());
            ShowReadingsButtons();
            Control(Role::Display)->update();
            Control(Role::Manometer)->update();
            RefreshDescription(true);
            break;
        case ControlAction::Record:
            world_->ToggleRecording();
            ShowReadingsButtons();
            break;
        case ControlAction::SaveData:
            SaveData();
            break;
        case ControlAction::Pause:
            TogglePause();
            break;
        case ControlAction::Step:
            StepOnce();
            break;
        case ControlAction::Speed:
            world_->SetSpeed(arg);
            ShowTimeControls();
            break;
        case ControlAction::Restart:
            if (!world_->Restart(ClockSeed())) return;
            SyncControls();
            ShowChapter();
            break;
        case ControlAction::FullScreen:
            ToggleFullScreen();
            break;
        case ControlAction::LargeDisplay:
            ToggleLargeDisplay();
            break;
        case ControlAction::Help:
            OpenGuide();
            break;
        case ControlAction::None:
        case ControlAction::ExitConfirmed:  // the question's own button (TAsker)
        case ControlAction::Description:    // a narrow page's
            break;
    }
}

void TGlavnoOkno::TemperatureChanged(ControlAction action, int chapter) {
    const ExperimentId experiment = ExperimentOfChapter(chapter);
    if (action == ControlAction::TemperatureUp) {
        world_->TemperatureUp(experiment);
    } else {
        world_->TemperatureDown(experiment);
    }
    if (experiment == ExperimentId::Pressure) Control(Role::Manometer)->update();
    // The handlers are the experiment's; the screen reader hears the result.
    RefreshDescription(true);
}

void TGlavnoOkno::GravityTyped(const QString& text, bool refresh) {
    if (text != gravityText_) {
        gravityText_ = text;
        world_->GravityText(text.toStdString());
    }
    if (refresh) RefreshDescription(true);
}

void TGlavnoOkno::ShowSubstanceDialog(int k) {
    const std::optional<SubstanceDialogText> content = SubstanceDialogFor(k);
    if (!content) return;
    TSnoviDialog* dialog = SubstanceDialog();
    dialog->SetHeader(ToQString(content->header));
    if (!content->text.ok) {
        asker_.ShowError(this, ToQString(content->text.error));
        return;
    }
    dialog->SetText(ToQString(JoinLines(content->text.lines)));
    asker_.RunModal(dialog);
}

// --- timers -------------------------------------------------------------------

void TGlavnoOkno::Timer1Timer() {
    // The three timers tick in one pass of the event loop: the physics steps
    // on every tick, the picture is drawn once, when it is painted.
    const World::TickChanges changes = world_->TimerTick();
    if (!changes.stepped) return;
    if (!frameAsked_) {
        // Posted: it runs after this pass's other ticks, and so asks only for
        // where the parts are then, not where they passed through.
        frameAsked_ = true;
        QMetaObject::invokeMethod(this, &TGlavnoOkno::AskForFrame, Qt::QueuedConnection);
    }
    if (changes.manometer) Control(Role::Manometer)->update();
    RefreshDescription(false);
    UpdateGraph();
}

void TGlavnoOkno::AskForFrame() {
    frameAsked_ = false;
    Control<TImageView>(Role::Display)->UpdateImageRects(world_->FrameChanges());
}

void TGlavnoOkno::Timer2Timer() { Timer1Timer(); }
void TGlavnoOkno::Timer3Timer() { Timer1Timer(); }

void TGlavnoOkno::ShowReadingsButtons() {
    const bool experiment = GraphViewFor(layout_, world_->Chapter(), world_->GraphShown()).readings;
    auto* values = Control<QPushButton>(Role::ValuesButton);
    values->setVisible(experiment);
    values->setChecked(world_->ValuesShown());
    auto* record = Control<QPushButton>(Role::RecordButton);
    record->setVisible(experiment);
    // Recording goes on in another chapter's experiment only until a chapter shows.
    record->setChecked(world_->Recording.Recording());
    const ControlRow& row = RowOf(Role::RecordButton);
    record->setText(Translated(world_->Recording.Recording() ? row.otherCaption : row.caption));
    auto* save = Control<QPushButton>(Role::SaveButton);
    save->setVisible(experiment);
    // A finished recording: not while it goes on, nor with nothing recorded.
    save->setEnabled(!world_->Recording.Recording() && world_->Recording.Rows() > 0);
}

void TGlavnoOkno::SaveData() {
    if (world_->Recording.Rows() == 0) return;
    const QString title = Translated(RowOf(Role::SaveButton).caption).remove(QChar(0x2026));
    const QString suggested = QStringLiteral("partivo-chapter%1.csv").arg(world_->Chapter());
    const QString file = asker_.AskSaveFile(this, title, suggested, QStringLiteral("CSV (*.csv)"));
    if (file.isEmpty()) return;
    const std::string csv = world_->Recording.Csv(true);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size()) ||
        !out.commit()) {
        asker_.ShowError(this,
                         Translated("Cannot save file %s").replace(QStringLiteral("%s"), file));
    }
}

// --- closing ------------------------------------------------------------------

bool TGlavnoOkno::FormCloseQuery() {
    StopTimers();
    bool yes = true;
    try {
        yes = asker_.AskExit(this);
    } catch (...) {
        yes = true;  // a failing question lets the window close
    }
    // On No the animation goes on where there is one.
    if (!yes && world_->View().timersRunning) StartTimers();
    return yes;
}

void TGlavnoOkno::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery()) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace partivo
