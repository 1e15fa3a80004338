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
    TFixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), height_);
    }

private:
    int height_;
};

// The instruction pages in the order of the page control.
constexpr const char* kPageNames[] = {"Snovi", "OMolekulah", "OGibanjuBrown", "Temper",
                                      "Tlak",  "Difuzija",   "Tekocina",      "KristalnaZgradba",
                                      "NaCl",  "KubicneKZ"};

// A placed control is named three times alike: its object name, the window's
// member that holds it and its box in the layout.
#define PARTIVO_PLACED(name) #name, &TGlavnoOkno::name, &WindowLayout::name

template <class Widget>
struct PageControl {
    int page;
    const char* name;
    Widget* TGlavnoOkno::*field;
    Box WindowLayout::*box;
};

struct PageLabel {
    int page;
    const char* name;
    QLabel* TGlavnoOkno::*field;
    Box WindowLayout::*box;
    bool ownFont;  // MS Sans Serif 13 instead of the window's font
};

struct TemperatureSpin {
    int page;
    const char* name;
    TSpinButton* TGlavnoOkno::*field;
    Box WindowLayout::*box;
    void (TGlavnoOkno::*up)();
    void (TGlavnoOkno::*down)();
};

// A button that chooses something, and its handler.
template <class Button>
struct ChoiceOf {
    const char* name;
    Button* TGlavnoOkno::*field;
    Box WindowLayout::*box;
    void (TGlavnoOkno::*handler)();
};
using Choice = ChoiceOf<QToolButton>;
using PushChoice = ChoiceOf<QPushButton>;

constexpr PageControl<TBevel> kBevels[] = {
    {2, PARTIVO_PLACED(BevelS3B1)}, {3, PARTIVO_PLACED(BevelS4B1)}, {4, PARTIVO_PLACED(BevelS5B1)},
    {5, PARTIVO_PLACED(BevelS6B1)}, {6, PARTIVO_PLACED(BevelS7B1)}, {6, PARTIVO_PLACED(BevelS7B2)},
};

constexpr PageLabel kLabels[] = {
    {0, PARTIVO_PLACED(LabelS1L1), false},  {1, PARTIVO_PLACED(LabelS2L1), false},
    {2, PARTIVO_PLACED(LabelS3L1), false},  {2, PARTIVO_PLACED(LabelS3L2), false},
    {3, PARTIVO_PLACED(LabelS4L1), false},  {3, PARTIVO_PLACED(LabelS4L2), false},
    {4, PARTIVO_PLACED(LabelS5L1), false},  {4, PARTIVO_PLACED(LabelS5L2), false},
    {4, PARTIVO_PLACED(LabelS5L3), false},  {5, PARTIVO_PLACED(LabelS6L1), false},
    {5, PARTIVO_PLACED(LabelS6L2), true},   {6, PARTIVO_PLACED(LabelS7L1), false},
    {6, PARTIVO_PLACED(LabelS7L2), true},   {6, PARTIVO_PLACED(LabelS7L3), true},
    {7, PARTIVO_PLACED(LabelS8L1), false},  {8, PARTIVO_PLACED(LabelS9L1), false},
    {9, PARTIVO_PLACED(LabelS10L1), false},
};

constexpr TemperatureSpin kTemperatureSpins[] = {
    {2, PARTIVO_PLACED(BrownTemSpin), &TGlavnoOkno::BrownTemSpinUpClick,
     &TGlavnoOkno::BrownTemSpinDownClick},
    {3, PARTIVO_PLACED(OGMTemSpin), &TGlavnoOkno::OGMTemSpinUpClick,
     &TGlavnoOkno::OGMTemSpinDownClick},
    {4, PARTIVO_PLACED(TlakTemSpin), &TGlavnoOkno::TlakTemSpinUpClick,
     &TGlavnoOkno::TlakTemSpinDownClick},
    {5, PARTIVO_PLACED(DifuzijaTemSpin), &TGlavnoOkno::DifuzijaTemSpinUpClick,
     &TGlavnoOkno::DifuzijaTemSpinDownClick},
    {6, PARTIVO_PLACED(TekocinaTemSpin), &TGlavnoOkno::TekocinaTemSpinUpClick,
     &TGlavnoOkno::TekocinaTemSpinDownClick},
};

constexpr Choice kMolecules[] = {
    {PARTIVO_PLACED(VodaGumb), &TGlavnoOkno::VodaGumbClick},
    {PARTIVO_PLACED(MetanGumb), &TGlavnoOkno::MetanGumbClick},
    {PARTIVO_PLACED(EtanGumb), &TGlavnoOkno::EtanGumbClick},
    {PARTIVO_PLACED(BenzenGumb), &TGlavnoOkno::BenzenGumbClick},
};

// Chapter 1's class buttons, and chapter 8's lattice buttons with their pictures.
constexpr PushChoice kClasses[] = {
    {PARTIVO_PLACED(SnoviGumb), &TGlavnoOkno::SnoviGumbClick},
    {PARTIVO_PLACED(TekocineGumb), &TGlavnoOkno::TekocineGumbClick},
    {PARTIVO_PLACED(TrdnineGumb), &TGlavnoOkno::TrdnineGumbClick},
    {PARTIVO_PLACED(KapljevineGumb), &TGlavnoOkno::KapljevineGumbClick},
    {PARTIVO_PLACED(PliniGumb), &TGlavnoOkno::PliniGumbClick},
};
constexpr PushChoice kLattices[] = {
    {PARTIVO_PLACED(EKMGumb), &TGlavnoOkno::EKMGumbClick},
    {PARTIVO_PLACED(PrCKMGumb), &TGlavnoOkno::PrCKMGumbClick},
    {PARTIVO_PLACED(PlCKMGumb), &TGlavnoOkno::PlCKMGumbClick},
};

#undef PARTIVO_PLACED

// A control held by the window's member of its own name, placed at the
// layout's box of that name.
#define PARTIVO_PLACE(control) Place(control, #control, &WindowLayout::control)

// The picture the control table gives a control.
QString PictureOf(std::string_view control) { return ToQString(FindControl(control)->picture); }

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
    : QWidget(nullptr), area_(area), asker_(asker), layout_(DesignLayout()),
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
    if (!snoviDialog_) snoviDialog_ = new TSnoviDialog(this);
    if (!oProgramuDialog_) {
        oProgramuDialog_ = new TOProgramuDialog(this, asker_);
        connect(oProgramuDialog_, &TOProgramuDialog::LanguageChosen, this, &TGlavnoOkno::SetLanguage);
    }
}

TSnoviDialog* TGlavnoOkno::SnoviDialog() {
    CreateDialogs();
    return snoviDialog_;
}

TOProgramuDialog* TGlavnoOkno::OProgramuDialog() {
    CreateDialogs();
    return oProgramuDialog_;
}

// --- building -----------------------------------------------------------------

void TGlavnoOkno::Place(QWidget* widget, const char* name, Box WindowLayout::*box) {
    widget->setObjectName(QString::fromLatin1(name));
    placed_.emplace_back(widget, box);
}

void TGlavnoOkno::BuildControls() {
    // Title bar.
    NaslovPanel = new TPanel(this, BevelKind::Raised, BevelKind::Lowered, 1);
    NaslovPanel->SetAlignment(Qt::AlignLeft);
    ApplyFont(NaslovPanel, fonts::kTitle);
    PARTIVO_PLACE(NaslovPanel);

    Izgled3DGumb = new QToolButton(NaslovPanel);
    Izgled3DGumb->setCheckable(true);
    Izgled3DGumb->setChecked(true);
    Izgled3DGumb->setFocusPolicy(Qt::StrongFocus);
    ApplyFont(Izgled3DGumb, fonts::kLook);
    PARTIVO_PLACE(Izgled3DGumb);
    connect(Izgled3DGumb, &QToolButton::clicked, this, &TGlavnoOkno::Izgled3DGumbClick);

    OProgramuGumb = new QToolButton(NaslovPanel);
    OProgramuGumb->setAutoRaise(true);
    OProgramuGumb->setFocusPolicy(Qt::StrongFocus);
    const QIcon about = TwoStateIcon(AssetPixmap(PictureOf("OProgramuGumb")));
    if (about.isNull()) {
        OProgramuGumb->setText(QStringLiteral("?"));
    } else {
        OProgramuGumb->setIcon(about);
        OProgramuGumb->setIconSize(QSize(20, 20));
    }
    PARTIVO_PLACE(OProgramuGumb);
    connect(OProgramuGumb, &QToolButton::clicked, this, &TGlavnoOkno::OProgramuGumbClick);

    // Navigation bar.
    NavigatorPanel = new TPanel(this, BevelKind::Raised, BevelKind::Lowered, 1);
    ApplyFont(NavigatorPanel, fonts::kNavigator);
    PARTIVO_PLACE(NavigatorPanel);

    BitBtn1 = new QPushButton(NavigatorPanel);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    PARTIVO_PLACE(BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

    Label3 = new QLabel(NavigatorPanel);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignTop);
    PARTIVO_PLACE(Label3);

    SekvencaCombo = new QComboBox(NavigatorPanel);
    SekvencaCombo->setMaxVisibleItems(9);
    SekvencaCombo->setItemDelegate(new TFixedHeightDelegate(13, SekvencaCombo));
    ApplyFont(SekvencaCombo, fonts::kChapterList);
    PARTIVO_PLACE(SekvencaCombo);
    connect(SekvencaCombo, &QComboBox::activated, this, &TGlavnoOkno::SekvencaComboChange);
    // On Linux a screen reader names a list by its label and says its item.
    Label3->setBuddy(SekvencaCombo);

    NazajGumb = new QPushButton(NavigatorPanel);
    SetIconFrom(NazajGumb, PictureOf("NazajGumb"));
    PARTIVO_PLACE(NazajGumb);
    connect(NazajGumb, &QPushButton::clicked, this, &TGlavnoOkno::NazajGumbClick);

    NaprejGumb = new QPushButton(NavigatorPanel);
    SetIconFrom(NaprejGumb, PictureOf("NaprejGumb"));
    NaprejGumb->setLayoutDirection(Qt::RightToLeft);  // the arrow right of the text
    PARTIVO_PLACE(NaprejGumb);
    connect(NaprejGumb, &QPushButton::clicked, this, &TGlavnoOkno::NaprejGumbClick);

    // Description area.
    OpisPanel = new TPanel(this, BevelKind::Raised, BevelKind::Lowered, 1);
    PARTIVO_PLACE(OpisPanel);
    OpisLabelP = new TPanel(OpisPanel);
    OpisLabelP->SetAlignment(Qt::AlignLeft);
    PARTIVO_PLACE(OpisLabelP);
    OpisMemo = new QPlainTextEdit(OpisPanel);
    OpisMemo->setReadOnly(true);
    OpisMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QPalette palette = OpisMemo->palette();
        palette.setColor(QPalette::Base, QColor(255, 255, 0));
        OpisMemo->setPalette(palette);
    }
    PARTIVO_PLACE(OpisMemo);
    // The readings' buttons under the description's text.
    for (auto [field, toggle, name, box, handler] :
         {std::tuple{&TGlavnoOkno::VrednostiGumb, true, "VrednostiGumb", &WindowLayout::VrednostiGumb,
                     &TGlavnoOkno::VrednostiGumbClick},
          std::tuple{&TGlavnoOkno::SnemajGumb, true, "SnemajGumb", &WindowLayout::SnemajGumb,
                     &TGlavnoOkno::SnemajGumbClick},
          std::tuple{&TGlavnoOkno::ShraniGumb, false, "ShraniGumb", &WindowLayout::ShraniGumb,
                     &TGlavnoOkno::ShraniGumbClick}}) {
        auto* button = new QPushButton(OpisPanel);
        button->setCheckable(toggle);
        button->hide();
        ApplyFont(button, *FindControl(name)->font);
        this->*field = button;
        Place(button, name, box);
        connect(button, &QPushButton::clicked, this, handler);
    }


    // Display area.
    PrikazPanel = new TPanel(this, BevelKind::Raised, BevelKind::Lowered, 1);
    PARTIVO_PLACE(PrikazPanel);
    PrikazNotebook = new QStackedWidget(PrikazPanel);
    PARTIVO_PLACE(PrikazNotebook);
    auto* prikazPage = new QWidget(PrikazNotebook);
    prikazPage->setObjectName(QStringLiteral("PRIKAZ"));
    PrikazNotebook->addWidget(prikazPage);
    PrikazImage = new TImageView(prikazPage, world_->Display);
    PrikazImage->setFocusPolicy(Qt::StrongFocus);
    PARTIVO_PLACE(PrikazImage);
    PrikazImage->onMouseDown = [this](int x, int y) { PrikazImageMouseDown(x, y); };
    PrikazImage->onMouseUp = [this] { PrikazImageMouseUp(); };
    PrikazImage->onMouseMove = [this](int x, int y) { PrikazImageMouseMove(x, y); };
    // The experiment's picture is drawn once per frame shown, as it is painted.
    PrikazImage->onBeforePaint = [this] { return world_->DrawFrame(); };

    for (const PushChoice& c : kClasses) {
        auto* button = new QPushButton(PrikazImage);
        ApplyFont(button, fonts::kClassButton);
        button->hide();
        this->*c.field = button;
        Place(button, c.name, c.box);
        connect(button, &QPushButton::clicked, this, c.handler);
    }

    KMPanel = new TPanel(PrikazImage);
    KMPanel->hide();
    PARTIVO_PLACE(KMPanel);
    KMNaslovPanel = new TPanel(KMPanel);
    ApplyFont(KMNaslovPanel, fonts::kLatticeTitle);
    PARTIVO_PLACE(KMNaslovPanel);
    for (const PushChoice& c : kLattices) {
        auto* button = new QPushButton(KMPanel);
        this->*c.field = button;
        Place(button, c.name, c.box);
        connect(button, &QPushButton::clicked, this, c.handler);
    }

    // Instruction area.
    NalogaPanel = new TPanel(this, BevelKind::Raised, BevelKind::Lowered, 1);
    PARTIVO_PLACE(NalogaPanel);
    NavodiloLabelP = new TPanel(NalogaPanel);
    NavodiloLabelP->SetAlignment(Qt::AlignLeft);
    PARTIVO_PLACE(NavodiloLabelP);
    GrafGumb = new QPushButton(NavodiloLabelP);
    GrafGumb->setCheckable(true);
    GrafGumb->hide();
    PARTIVO_PLACE(GrafGumb);
    connect(GrafGumb, &QPushButton::clicked, this, &TGlavnoOkno::GrafGumbClick);
    PocistiGumb = new QPushButton(NavodiloLabelP);
    PocistiGumb->hide();
    PARTIVO_PLACE(PocistiGumb);
    connect(PocistiGumb, &QPushButton::clicked, this, &TGlavnoOkno::PocistiGumbClick);
    NalogaNotebook = new QStackedWidget(NalogaPanel);
    PARTIVO_PLACE(NalogaNotebook);
    BuildPages();

    // Drawn only while it is shown, so a hidden graph costs nothing but its records.
    GrafImage = new TImageView(NalogaPanel, world_->GraphImage);
    GrafImage->setObjectName(QStringLiteral("GrafImage"));
    GrafImage->hide();
    BuildTimeControls();
}

void TGlavnoOkno::BuildPages() {
    std::vector<QWidget*> pages;
    for (const char* name : kPageNames) {
        auto* page = new QWidget(NalogaNotebook);
        page->setObjectName(QString::fromLatin1(name));
        NalogaNotebook->addWidget(page);
        pages.push_back(page);
    }
    // Frames first, so that they lie under the controls they frame.
    for (const PageControl<TBevel>& b : kBevels) {
        this->*b.field = new TBevel(pages[static_cast<std::size_t>(b.page)]);
        Place(this->*b.field, b.name, b.box);
    }
    for (const PageLabel& l : kLabels) {
        auto* label = new QLabel(pages[static_cast<std::size_t>(l.page)]);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (l.ownFont) ApplyFont(label, fonts::kOwnLabel);
        this->*l.field = label;
        Place(label, l.name, l.box);
    }
    for (const TemperatureSpin& t : kTemperatureSpins) {
        auto* spin = new TSpinButton(pages[static_cast<std::size_t>(t.page)]);
        this->*t.field = spin;
        Place(spin, t.name, t.box);
        connect(spin, &TSpinButton::UpClick, this, t.up);
        connect(spin, &TSpinButton::DownClick, this, t.down);
        // The handlers are the experiment's; the screen reader hears the result.
        connect(spin, &TSpinButton::UpClick, this, [this] { RefreshDescription(true); });
        connect(spin, &TSpinButton::DownClick, this, [this] { RefreshDescription(true); });
    }

    // Chapter 2: the molecule choice and its legend.
    MoleculeGroup = new QButtonGroup(this);
    MoleculeGroup->setExclusive(true);
    for (const Choice& m : kMolecules) {
        auto* button = new QToolButton(pages[1]);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        MoleculeGroup->addButton(button);
        this->*m.field = button;
        Place(button, m.name, m.box);
        connect(button, &QToolButton::clicked, this, m.handler);
    }
    VodaGumb->setChecked(true);
    LegendaMolPanel = AddLegend(pages[1], LegendaMolImage, world_->LegendMol);
    PARTIVO_PLACE(LegendaMolPanel);
    PARTIVO_PLACE(LegendaMolImage);

    // Chapter 5: the piston and the manometer.
    TlakVolumenSB = new QScrollBar(Qt::Horizontal, pages[4]);
    TlakVolumenSB->setRange(kVolumeMinimum, layout_.VolumeMaximum);
    TlakVolumenSB->setValue(500);
    TlakVolumenSB->setSingleStep(10);
    TlakVolumenSB->setPageStep(20);
    TlakVolumenSB->setFocusPolicy(Qt::StrongFocus);  // a scroll bar takes none of its own
    // Left moves the piston left, as a slider does (a scroll bar's keys are
    // the other way round).
    TlakVolumenSB->setInvertedControls(false);
    PARTIVO_PLACE(TlakVolumenSB);
    connect(TlakVolumenSB, &QScrollBar::valueChanged, this, &TGlavnoOkno::TlakVolumenSBChange);
    connect(TlakVolumenSB, &QScrollBar::valueChanged, this, [this] { RefreshDescription(true); });
    TlakTlakImage = new TImageView(pages[4], world_->Manometer);
    PARTIVO_PLACE(TlakTlakImage);

    // Chapter 6: the barrier.
    DifuzijaStenaGumb = new QPushButton(pages[5]);
    ApplyFont(DifuzijaStenaGumb, fonts::kBarrier);
    PARTIVO_PLACE(DifuzijaStenaGumb);
    connect(DifuzijaStenaGumb, &QPushButton::clicked, this, &TGlavnoOkno::DifuzijaStenaGumbClick);
    connect(DifuzijaStenaGumb, &QPushButton::clicked, this, [this] { RefreshDescription(true); });

    // Chapter 7: gravity.
    GravitacijaSpin = new QSpinBox(pages[6]);
    GravitacijaSpin->setRange(0, kGravityMaximum);
    GravitacijaSpin->setValue(TTekocinaSistem::kStartGravity);
    gravityText_ = GravitacijaSpin->text();
    PARTIVO_PLACE(GravitacijaSpin);
    // The spin box reports acceptable values, typed or stepped; only its field
    // reports the text while it is empty or holds only a sign. A typed value
    // comes from both: the handler takes each text once.
    connect(GravitacijaSpin, &QSpinBox::textChanged, this, &TGlavnoOkno::GravitacijaSpinChange);
    connect(GravitacijaSpin, &QSpinBox::textChanged, this, [this] { RefreshDescription(true); });
    connect(GravitacijaSpin->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
            &TGlavnoOkno::GravitacijaSpinChange);

    // Chapter 9's legend; chapter 8's way back from a lattice.
    LegendaNaClPanel = AddLegend(pages[8], LegendaNaClImage, world_->LegendNaCl);
    PARTIVO_PLACE(LegendaNaClPanel);
    PARTIVO_PLACE(LegendaNaClImage);
    NazajGumbKS = new QPushButton(pages[9]);
    PARTIVO_PLACE(NazajGumbKS);
    connect(NazajGumbKS, &QPushButton::clicked, this, &TGlavnoOkno::NazajGumbKSClick);
}

TPanel* TGlavnoOkno::AddLegend(QWidget* page, TImageView*& view, const Image& image) {
    auto* panel = new TPanel(page, BevelKind::Lowered, BevelKind::None, 2, 2);
    view = new TImageView(panel, image);
    return panel;
}

#undef PARTIVO_PLACE

void TGlavnoOkno::ApplyTexts() {
    ApplyControlTexts(this);
    for (int c = 1; c <= 9; ++c) {
        const QString title = Translated(ChapterTitles[c]);
        if (SekvencaCombo->count() < c) {
            SekvencaCombo->addItem(title);
        } else {
            SekvencaCombo->setItemText(c - 1, title);
        }
    }
    // The lattices' pictures have words on them.
    ShowLatticePictures();
    DifuzijaStenaGumb->setText(Translated(world_->BarrierCaption()));
    ShowReadingsButtons();  // "Record" or "Stop", which the table's caption just undid
}

void TGlavnoOkno::ApplyLayout() {
    for (auto& [widget, box] : placed_) ApplyBox(widget, layout_.*box);
}

// --- creation and set-up ------------------------------------------------------

void TGlavnoOkno::SetLanguage(const Language& language) {
    const std::vector<PoError> problems = UseLanguage(language);
    world_->UseLanguagePictures();
    ApplyTexts();
    if (snoviDialog_) snoviDialog_->ApplyTexts();
    if (oProgramuDialog_) oProgramuDialog_->ApplyTexts();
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
    const PictureFit fit = LatticePictureFit(layout_.SimpleCubicButton(), PixelScale());
    for (const PushChoice& c : kLattices) {
        QAbstractButton* button = this->*c.field;
        const QString name = ToQString(AssetFor(ScaledName(FindControl(c.name)->picture, fit.scale)));
        QPixmap pixmap = AssetPixmap(name);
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
    layout_ = WantsLarge() ? LargeLayout(client.width, client.height, PixelScale())
                           : LayoutForScreen(client.width, client.height);
    ApplyLayout();
    ShowLatticePictures();
    ApplyFont(this, layout_.WindowFont);
    ApplyFont(NalogaNotebook, layout_.NalogaNotebookFont);
    ApplyFont(OpisLabelP, layout_.OpisLabelPFont);
    ApplyFont(NavodiloLabelP, layout_.NavodiloLabelPFont);
    TlakVolumenSB->setMaximum(layout_.VolumeMaximum);
}

void TGlavnoOkno::Relayout() {
    const int scale = PixelScale();
    if (width() == layout_.clientWidth && height() == layout_.clientHeight &&
        scale == world_->Metrics().ViewScale() && layout_.large == WantsLarge()) {
        return;
    }
    // All at once, before the next paint: the controls, the display image
    // and what it shows. The volume bar follows the piston here, not the
    // other way round: its range and value change without its handler.
    {
        const QSignalBlocker quiet(TlakVolumenSB);
        LayOut({width(), height()});
        world_->Resize(layout_, scale);
        ScaleImageViews();
        TlakVolumenSB->setValue(world_->PressureExperiment->PistonX());
    }
    DisplayChanged();
    // The artwork of another pixel scale may be missing: said after the resize.
    QTimer::singleShot(0, this, [this] { SayDataProblems(this, asker_); });
}

void TGlavnoOkno::ScaleImageViews() {
    // The display's image may be magnified: its pixels per pixel of the
    // screen are the screen's. The legends and the manometer are drawn at
    // the display's scale and shown at their size.
    PrikazImage->SetScale(world_->Metrics().ViewScale());
    const int scale = world_->Metrics().pixelScale;
    for (TImageView* view : {LegendaMolImage, LegendaNaClImage, TlakTlakImage}) {
        view->SetScale(scale);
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
    const QSignalBlocker quiet(TlakVolumenSB);

    // The layout, and everything sized by the screen class, is made for the
    // client area the window really has, and again whenever that changes.
    LayOut(FitToArea());
    TlakVolumenSB->setValue(TlakVolumenSB->maximum());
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

    SekvencaCombo->setCurrentIndex(world_->Chapter() - 1);
    // The keyboard starts on Forward: Space then Enter must not quit.
    NaprejGumb->setFocus();
}

void TGlavnoOkno::ApplyStart() {
    if (const std::string problem = EnterStart(*world_, start_); !problem.empty()) {
        std::fprintf(stderr, "partivo: %s\n", problem.c_str());
        asker_.ShowError(this, ToQString(problem));
    }
    SyncControls();
}

void TGlavnoOkno::SyncControls() {
    const int molecule = world_->Molecule();
    for (QToolButton* button : {VodaGumb, MetanGumb, EtanGumb, BenzenGumb}) {
        button->setChecked(MoleculeGroup->buttons().indexOf(button) + 1 == molecule);
    }
    {
        const QSignalBlocker quiet(TlakVolumenSB);
        TlakVolumenSB->setValue(std::clamp(world_->PressureExperiment->Walls[2].X1,
                                           TlakVolumenSB->minimum(), TlakVolumenSB->maximum()));
    }
    {
        const QSignalBlocker quiet(GravitacijaSpin);
        GravitacijaSpin->setValue(static_cast<int>(world_->AggregationExperiment->Gravity));
        gravityText_ = GravitacijaSpin->text();
    }
    DifuzijaStenaGumb->setText(Translated(world_->BarrierCaption()));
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
    set(PrikazImage, DisplayName(c, m, L),
        (paused ? std::string(Translate("Paused.")) + " " : std::string()) + DescribeDisplay(*world_, c, m, L));
    if (c == 5) set(TlakTlakImage, {}, DescribeManometer(*world_));
    if (GrafImage->isVisible()) {
        set(GrafImage, Translated(graph_text::kGraphButton).toStdString(),
            world_->GraphDescription(ExperimentOfChapter(c)));
    }
}

void TGlavnoOkno::ShowGraph() {
    const GraphView v = GraphViewFor(layout_, world_->Chapter(), world_->GraphShown());
    GrafGumb->setVisible(v.button);
    GrafGumb->setChecked(v.pressed);
    PocistiGumb->setVisible(v.clear);
    ShowReadingsButtons();
    ApplyBox(OpisMemo, v.place.memo);
    OpisMemo->setVisible(v.place.memo.height > 0);
    if (!v.shown) {
        GrafImage->hide();
        return;
    }
    QWidget* host = v.place.host == GraphHost::Description ? static_cast<QWidget*>(OpisPanel)
                                                           : NalogaNotebook->widget(v.page);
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
    PrikazImage->update();
    LegendaMolImage->update();
    LegendaNaClImage->update();
    TlakTlakImage->update();
}

void TGlavnoOkno::ShowChapterTitle(const std::string& title) { NaslovPanel->SetCaption(ToQString(title)); }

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

void TGlavnoOkno::ShowSubstanceTree() {
    for (QPushButton* b : {SnoviGumb, TekocineGumb, TrdnineGumb, KapljevineGumb, PliniGumb}) b->show();
    world_->DrawSubstanceTree(layout_);
}

void TGlavnoOkno::HideSubstanceTree() {
    for (QPushButton* b : {SnoviGumb, TekocineGumb, TrdnineGumb, KapljevineGumb, PliniGumb}) b->hide();
}

void TGlavnoOkno::ShowLatticePanel() {
    world_->DrawLatticeOverview();
    KMPanel->show();
}

void TGlavnoOkno::HideLatticePanel() { KMPanel->hide(); }

void TGlavnoOkno::DrawModel(ModelId model) { world_->DrawModel(model); }

void TGlavnoOkno::SetInstructionPage(int page) { NalogaNotebook->setCurrentIndex(page); }

void TGlavnoOkno::SetNavigation(bool backEnabled, bool forwardEnabled) {
    NazajGumb->setEnabled(backEnabled);
    NaprejGumb->setEnabled(forwardEnabled);
}

void TGlavnoOkno::SelectChapterItem(int index) { SekvencaCombo->setCurrentIndex(index); }

bool TGlavnoOkno::LoadDescription(const std::string& fileName) {
    const DescriptionText text = ReadDescription(fileName);
    if (!text.ok) {
        descriptionError_ = ToQString(text.error);
        return false;
    }
    OpisMemo->setPlainText(ToQString(JoinLines(text.lines)));
    return true;
}

void TGlavnoOkno::DrawLegend(LegendImage image, int legend) {
    (image == LegendImage::NaCl ? LegendaNaClImage : LegendaMolImage)
        ->setAccessibleDescription(ToQString(DescribeLegend(legend)));
    world_->DrawLegend(image, legend, ToCanvasFont(layout_.NalogaNotebookFont));
}

void TGlavnoOkno::Set3DButtonVisible(bool visible) { Izgled3DGumb->setVisible(visible); }

// --- navigation handlers ------------------------------------------------------

void TGlavnoOkno::NaprejGumbClick() {
    if (world_->StepChapter(+1)) ShowChapter();
}

void TGlavnoOkno::NazajGumbClick() {
    if (world_->StepChapter(-1)) ShowChapter();
}

void TGlavnoOkno::SekvencaComboChange(int index) {
    if (world_->PickChapter(index)) ShowChapter();
}

void TGlavnoOkno::ChangeMolecule(int molecule) {
    if (world_->PickMolecule(molecule)) ShowChapter();
}

void TGlavnoOkno::ChangeLattice(int lattice) {
    if (world_->PickLattice(lattice)) ShowChapter();
}

void TGlavnoOkno::VodaGumbClick() { ChangeMolecule(1); }
void TGlavnoOkno::MetanGumbClick() { ChangeMolecule(2); }
void TGlavnoOkno::EtanGumbClick() { ChangeMolecule(3); }
void TGlavnoOkno::BenzenGumbClick() { ChangeMolecule(4); }
void TGlavnoOkno::EKMGumbClick() { ChangeLattice(1); }
void TGlavnoOkno::PrCKMGumbClick() { ChangeLattice(2); }
void TGlavnoOkno::PlCKMGumbClick() { ChangeLattice(3); }
void TGlavnoOkno::NazajGumbKSClick() { ChangeLattice(0); }

void TGlavnoOkno::Izgled3DGumbClick() {
    world_->SetLook3D(Izgled3DGumb->isChecked());
    ShowChapter();
}

void TGlavnoOkno::OProgramuGumbClick() { asker_.RunModal(OProgramuDialog()); }

void TGlavnoOkno::ShowSubstanceDialog(int k) {
    const std::optional<SubstanceDialogText> content = SubstanceDialogFor(k);
    if (!content) return;
    TSnoviDialog* dialog = SnoviDialog();
    dialog->SetHeader(ToQString(content->header));
    if (!content->text.ok) {
        asker_.ShowError(this, ToQString(content->text.error));
        return;
    }
    dialog->SetText(ToQString(JoinLines(content->text.lines)));
    asker_.RunModal(dialog);
}

void TGlavnoOkno::SnoviGumbClick() { ShowSubstanceDialog(0); }
void TGlavnoOkno::TrdnineGumbClick() { ShowSubstanceDialog(1); }
void TGlavnoOkno::TekocineGumbClick() { ShowSubstanceDialog(2); }
void TGlavnoOkno::KapljevineGumbClick() { ShowSubstanceDialog(3); }
void TGlavnoOkno::PliniGumbClick() { ShowSubstanceDialog(4); }

// --- timers and experiment controls -------------------------------------------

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
    if (changes.manometer) TlakTlakImage->update();
    RefreshDescription(false);
    UpdateGraph();
}

void TGlavnoOkno::AskForFrame() {
    frameAsked_ = false;
    PrikazImage->UpdateImageRects(world_->FrameChanges());
}

void TGlavnoOkno::GrafGumbClick() {
    world_->ToggleGraph();
    ShowGraph();
    RefreshDescription(true);
}

void TGlavnoOkno::PocistiGumbClick() {
    world_->ClearGraph();
    UpdateGraph();
    RefreshDescription(true);
}

void TGlavnoOkno::ShowReadingsButtons() {
    const bool experiment =
        GraphViewFor(layout_, world_->Chapter(), world_->GraphShown()).readings;
    VrednostiGumb->setVisible(experiment);
    VrednostiGumb->setChecked(world_->ValuesShown());
    SnemajGumb->setVisible(experiment);
    // Recording goes on in another chapter's experiment only until a chapter shows.
    SnemajGumb->setChecked(world_->Recording.Recording());
    const ControlRow& record = *FindControl("SnemajGumb");
    SnemajGumb->setText(
        Translated(world_->Recording.Recording() ? record.otherCaption : record.caption));
    ShraniGumb->setVisible(experiment);
    // A finished recording: not while it goes on, nor with nothing recorded.
    ShraniGumb->setEnabled(!world_->Recording.Recording() && world_->Recording.Rows() > 0);
}

void TGlavnoOkno::VrednostiGumbClick() {
    world_->ShowValues(!world_->ValuesShown());
    ShowReadingsButtons();
    PrikazImage->update();
    TlakTlakImage->update();
    RefreshDescription(true);
}

void TGlavnoOkno::SnemajGumbClick() {
    world_->ToggleRecording();
    ShowReadingsButtons();
}

void TGlavnoOkno::ShraniGumbClick() {
    if (world_->Recording.Rows() == 0) return;
    const QString title = Translated(FindControl("ShraniGumb")->caption).remove(QChar(0x2026));
    const QString suggested =
        QStringLiteral("partivo-chapter%1.csv").arg(world_->Chapter());
    const QString file =
        asker_.AskSaveFile(this, title, suggested, QStringLiteral("CSV (*.csv)"));
    if (file.isEmpty()) return;
    const std::string csv = world_->Recording.Csv(true);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size()) ||
        !out.commit()) {
        asker_.ShowError(this, Translated("Cannot save file %s").replace(QStringLiteral("%s"), file));
    }
}

void TGlavnoOkno::Timer2Timer() { Timer1Timer(); }
void TGlavnoOkno::Timer3Timer() { Timer1Timer(); }

void TGlavnoOkno::BrownTemSpinUpClick() { world_->TemperatureUp(ExperimentId::Brownian); }
void TGlavnoOkno::BrownTemSpinDownClick() { world_->TemperatureDown(ExperimentId::Brownian); }
void TGlavnoOkno::OGMTemSpinUpClick() { world_->TemperatureUp(ExperimentId::Motion); }
void TGlavnoOkno::OGMTemSpinDownClick() { world_->TemperatureDown(ExperimentId::Motion); }

void TGlavnoOkno::TlakTemSpinUpClick() {
    world_->TemperatureUp(ExperimentId::Pressure);
    TlakTlakImage->update();
}

void TGlavnoOkno::TlakTemSpinDownClick() {
    world_->TemperatureDown(ExperimentId::Pressure);
    TlakTlakImage->update();
}

void TGlavnoOkno::TlakVolumenSBChange(int position) {
    world_->VolumeChange(position);
    TlakTlakImage->update();
}

void TGlavnoOkno::DifuzijaTemSpinUpClick() { world_->TemperatureUp(ExperimentId::Diffusion); }
void TGlavnoOkno::DifuzijaTemSpinDownClick() { world_->TemperatureDown(ExperimentId::Diffusion); }

void TGlavnoOkno::DifuzijaStenaGumbClick() { DifuzijaStenaGumb->setText(Translated(world_->ToggleBarrier())); }

void TGlavnoOkno::TekocinaTemSpinUpClick() { world_->TemperatureUp(ExperimentId::Aggregation); }
void TGlavnoOkno::TekocinaTemSpinDownClick() { world_->TemperatureDown(ExperimentId::Aggregation); }

void TGlavnoOkno::GravitacijaSpinChange(const QString& text) {
    if (text == gravityText_) return;
    gravityText_ = text;
    world_->GravityText(text.toStdString());
}

void TGlavnoOkno::PrikazImageMouseDown(int x, int y) { world_->MouseDown(x, y); }

void TGlavnoOkno::PrikazImageMouseUp() {
    world_->MouseUp();
    RefreshDescription(true);
}

void TGlavnoOkno::PrikazImageMouseMove(int x, int y) {
    if (world_->MouseMove(x, y)) {
        PrikazImage->update();
        RefreshDescription(false);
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
