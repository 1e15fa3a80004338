/*
 * Builds a fixed-size window of teaching simulations and connects its controls to a World that
 * holds the pictures and takes the input. The constructor creates the widgets and pairs those to
 * be positioned with boxes of layout_, which ApplyLayout turns into geometry. FormActivate
 * finishes the set-up once, after the window is activated or shown. Choices of chapter, molecule
 * or lattice change the shared selection and then call ShowChapter, which sets the screen up anew
 * from that selection. Timers tick the World and repaint the picture when a tick reports a change,
 * and closing passes through a question in closeEvent.
 */
#include "shell/qt/Osnokno.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QStyledItemDelegate>

#include "base/Globali.h"
#include "platform/Random.h"
#include "shell/Description.h"
#include "shell/Handlers.h"
#include "simulation/Controls.h"
#include "shell/qt/Asker.h"
#include "shell/qt/Oprog.h"
#include "shell/qt/Snovid.h"

namespace partivo {

namespace {

constexpr FontStyle kClassButtonFont{"MS Sans Serif", 19, false, true, false, false, kBlue};
constexpr FontStyle kOwnLabelFont{"MS Sans Serif", 13};

// List items of one fixed height, drawn as plain text.
class TFixedHeightDelegate : public QStyledItemDelegate {
public:
    // The parent owns the delegate, as with any QObject, so the combo box that passes itself here
    // also deletes it.
    TFixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The width still comes from the text; the height that the style would choose is replaced
        // by the fixed one.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), height_);
    }

private:
    int height_;
};

// Cuts a strip of two pictures side by side into one icon: the left half is the normal look, the
// right half the disabled one. A strip 40 wide gives two pictures of 20; with an odd width such as
// 41 the right half gets the extra column, 20 and 21. A null pixmap gives a null icon, which
// BuildControls tests to fall back to a text.
QIcon TwoStateIcon(const QPixmap& glyph) {
    QIcon icon;
    if (glyph.isNull()) return icon;
    const int half = glyph.width() / 2;
    icon.addPixmap(glyph.copy(0, 0, half, glyph.height()), QIcon::Normal);
    icon.addPixmap(glyph.copy(half, 0, glyph.width() - half, glyph.height()), QIcon::Disabled);
    return icon;
}

// A picture that cannot be loaded leaves the button as it was, with its text if it has one.
void SetIconFrom(QAbstractButton* button, const QString& asset) {
    const QPixmap pixmap = AssetPixmap(asset);
    if (pixmap.isNull()) return;
    button->setIcon(QIcon(pixmap));
    // Without this the icon would be scaled down to the style's default size when the picture is
    // larger.
    button->setIconSize(pixmap.size());
}

}  // namespace

// The order matters here. world_ has to exist before BuildControls, which binds image views to its
// images and reads the barrier caption from it. FormCreate comes last because it gives geometry to
// the widgets that BuildControls has recorded in placed_.
TGlavnoOkno::TGlavnoOkno(QSize screenSize, TAsker& asker)
    : QWidget(nullptr), screenSize_(screenSize), asker_(asker), layout_(DesignLayout()),
      world_(std::make_unique<World>()) {
    setObjectName(QStringLiteral("GlavnoOkno"));
    setWindowTitle(QStringLiteral("Partivo"));
    // CustomizeWindowHint drops the default title bar buttons, so those wanted are listed one by
    // one. Maximize is left out, in keeping with the fixed size that FormCreate sets.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    ApplyFont(this, FontStyle{"MS Sans Serif", 16});
    BuildControls();
    // The loop variable is a reference to the array's pointer, so the new timer is stored in
    // timers_ itself. The timers are created stopped; StartTimers sets them going.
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

// Member objects are destroyed before the QWidget base class, whose destructor would otherwise
// delete the child widgets after world_ is gone. Listing direct children is enough, since each
// deletes its own descendants; a recursive list would delete the nested ones twice.
TGlavnoOkno::~TGlavnoOkno() {
    for (QTimer* timer : timers_) timer->stop();
    // The image views show the world's images: they go before the world does.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// Makes both dialogs on the first request for either. The pointer tests let later calls keep the
// existing objects, so a dialog is reused with whatever was last put into it.
void TGlavnoOkno::CreateDialogs() {
    if (!snoviDialog_) snoviDialog_ = new TSnoviDialog(this);
    if (!oProgramuDialog_) oProgramuDialog_ = new TOProgramuDialog(this, asker_);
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

QWidget* TGlavnoOkno::AddPage(const char* name) {
    // A page's index in the notebook is the order in which it was added, and SetInstructionPage
    // selects by that index. Adding or moving an AddPage call therefore shifts the numbers of the
    // pages after it. NalogaNotebook must already exist.
    auto* page = new QWidget(NalogaNotebook);
    page->setObjectName(QString::fromLatin1(name));
    NalogaNotebook->addWidget(page);
    return page;
}

QLabel* TGlavnoOkno::AddLabel(QWidget* parent, const char* name, const char* text, bool ownFont) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A label without a font of its own takes the font of its parent, as Qt widgets do.
    if (ownFont) ApplyFont(label, kOwnLabelFont);
    return label;
}

TSpinButton* TGlavnoOkno::AddSpin(QWidget* parent, const char* name) {
    auto* spin = new TSpinButton(parent);
    spin->setObjectName(QString::fromLatin1(name));
    return spin;
}

TBevel* TGlavnoOkno::AddBevel(QWidget* parent, const char* name) {
    auto* bevel = new TBevel(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    return bevel;
}

// Creates the widgets from the outer panels inwards, because each needs its parent at
// construction. No position is set here: the place helper notes which box of the layout belongs to
// which widget, and ApplyLayout reads the boxes later.
void TGlavnoOkno::BuildControls() {
    using L = WindowLayout;
    // The box is kept as a pointer to a member, not as a copy of its values. The set-up changes
    // layout_ several times after this, and each ApplyLayout call then picks up the current
    // numbers without the list being rebuilt.
    const auto place = [this](QWidget* w, const char* name, Box L::*box) {
        w->setObjectName(QString::fromLatin1(name));
        placed_.emplace_back(w, box);
    };

    // Title bar.
    NaslovPanel = new TPanel(this, BevelKind::Raised, BevelKind::Lowered, 1);
    NaslovPanel->SetAlignment(Qt::AlignLeft);
    ApplyFont(NaslovPanel, FontStyle{"MS Sans Serif", 19, false, false, false, false, kBlue});
    place(NaslovPanel, "NaslovPanel", &L::NaslovPanel);

    Izgled3DGumb = new QToolButton(NaslovPanel);
    Izgled3DGumb->setText(QStringLiteral("3D"));
    Izgled3DGumb->setCheckable(true);
    Izgled3DGumb->setChecked(true);
    // Without focus the button leaves the keyboard with the control that had it, and no focus
    // frame is drawn over its face.
    Izgled3DGumb->setFocusPolicy(Qt::NoFocus);
    ApplyFont(Izgled3DGumb, FontStyle{"System", 19, false, true, true, false, kBlue});
    place(Izgled3DGumb, "Izgled3DGumb", &L::Izgled3DGumb);
    connect(Izgled3DGumb, &QToolButton::clicked, this, &TGlavnoOkno::Izgled3DGumbClick);

    OProgramuGumb = new QToolButton(NaslovPanel);
    OProgramuGumb->setToolTip(QStringLiteral("About"));
    OProgramuGumb->setAutoRaise(true);
    OProgramuGumb->setFocusPolicy(Qt::NoFocus);
    const QIcon about = TwoStateIcon(AssetPixmap(QStringLiteral("about.png")));
    // With no picture the button would be blank, so it shows a question mark instead.
    if (about.isNull()) {
        OProgramuGumb->setText(QStringLiteral("?"));
    } else {
        OProgramuGumb->setIcon(about);
        OProgramuGumb->setIconSize(QSize(20, 20));
    }
    place(OProgramuGumb, "OProgramuGumb", &L::OProgramuGumb);
    connect(OProgramuGumb, &QToolButton::clicked, this, &TGlavnoOkno::OProgramuGumbClick);

    // Navigation bar.
    NavigatorPanel = new TPanel(this, BevelKind::Raised, BevelKind::Lowered, 1);
    ApplyFont(NavigatorPanel, FontStyle{"System", 16, false, true});
    place(NavigatorPanel, "NavigatorPanel", &L::NavigatorPanel);

    BitBtn1 = new QPushButton(QStringLiteral("Exit"), NavigatorPanel);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    place(BitBtn1, "BitBtn1", &L::BitBtn1);
    // Exit only asks the window to close; the question and the final decision are in closeEvent,
    // as they are for Alt+F4 and the close box.
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

    Label3 = new QLabel(QStringLiteral("Chapter:"), NavigatorPanel);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignTop);
    place(Label3, "Label3", &L::Label3);

    SekvencaCombo = new QComboBox(NavigatorPanel);
    // FormActivate fills in nine chapters, so the open list shows all of them without scrolling.
    SekvencaCombo->setMaxVisibleItems(9);
    SekvencaCombo->setItemDelegate(new TFixedHeightDelegate(13, SekvencaCombo));
    ApplyFont(SekvencaCombo, FontStyle{"MS Sans Serif", 11, false, false, false, false, kNavy});
    place(SekvencaCombo, "SekvencaCombo", &L::SekvencaCombo);
    // The activated signal comes from a choice by the user, not from setCurrentIndex.
    // SelectChapterItem can thus move the selection from code without starting another chapter
    // change.
    connect(SekvencaCombo, &QComboBox::activated, this, &TGlavnoOkno::SekvencaComboChange);

    NazajGumb = new QPushButton(QStringLiteral("Back"), NavigatorPanel);
    SetIconFrom(NazajGumb, QStringLiteral("arrow-back.png"));
    place(NazajGumb, "NazajGumb", &L::NazajGumb);
    connect(NazajGumb, &QPushButton::clicked, this, &TGlavnoOkno::NazajGumbClick);

    NaprejGumb = new QPushButton(QStringLiteral("Forward"), NavigatorPanel);
    SetIconFrom(NaprejGumb, QStringLiteral("arrow-forward.png"));
    NaprejGumb->setLayoutDirection(Qt::RightToLeft);  // the arrow right of the text
    place(NaprejGumb, "NaprejGumb", &L::NaprejGumb);
    connect(NaprejGumb, &QPushButton::clicked, this, &TGlavnoOkno::NaprejGumbClick);

    // Description area.
    OpisPanel = new TPanel(this, BevelKind::Raised, BevelKind::Lowered, 1);
    place(OpisPanel, "OpisPanel", &L::OpisPanel);
    OpisLabelP = new TPanel(OpisPanel);
    OpisLabelP->SetCaption(QStringLiteral(" Description:"));
    OpisLabelP->SetAlignment(Qt::AlignLeft);
    place(OpisLabelP, "OpisLabelP", &L::OpisLabelP);
    OpisMemo = new QPlainTextEdit(OpisPanel);
    OpisMemo->setReadOnly(true);
    OpisMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QPalette palette = OpisMemo->palette();
        // Base is the colour behind the text of an edit field; the frame and scroll bar use other
        // palette roles.
        palette.setColor(QPalette::Base, QColor(255, 255, 0));
        OpisMemo->setPalette(palette);
    }
    place(OpisMemo, "OpisMemo", &L::OpisMemo);

    // Display area.
    PrikazPanel = new TPanel(this, BevelKind::Raised, BevelKind::Lowered, 1);
    place(PrikazPanel, "PrikazPanel", &L::PrikazPanel);
    PrikazNotebook = new QStackedWidget(PrikazPanel);
    place(PrikazNotebook, "PrikazNotebook", &L::PrikazNotebook);
    auto* prikazPage = new QWidget(PrikazNotebook);
    prikazPage->setObjectName(QStringLiteral("PRIKAZ"));
    PrikazNotebook->addWidget(prikazPage);
    // The view is bound to the world's Display image. Drawing into that image does not refresh the
    // widget, which is why the handlers call update() after a change.
    PrikazImage = new TImageView(prikazPage, world_->Display);
    place(PrikazImage, "PrikazImage", &L::PrikazImage);
    // The view reports mouse actions through plain callbacks, not signals. They capture this,
    // which holds because the destructor deletes the view before the window itself is gone.
    PrikazImage->onMouseDown = [this](int x, int y) { PrikazImageMouseDown(x, y); };
    PrikazImage->onMouseUp = [this] { PrikazImageMouseUp(); };
    PrikazImage->onMouseMove = [this](int x, int y) { PrikazImageMouseMove(x, y); };

    // Makes one button of the substance tree and stores it in the member passed by reference. Its
    // parent is the picture, so it lies on top of the drawing and moves with it. It stays hidden
    // until ShowSubstanceTree.
    const auto classButton = [&](QPushButton*& button, const char* name, const char* caption,
                                 Box L::*box, void (TGlavnoOkno::*handler)()) {
        button = new QPushButton(QString::fromLatin1(caption), PrikazImage);
        ApplyFont(button, kClassButtonFont);
        button->hide();
        place(button, name, box);
        connect(button, &QPushButton::clicked, this, handler);
    };
    classButton(SnoviGumb, "SnoviGumb", "SUBSTANCES", &L::SnoviGumb, &TGlavnoOkno::SnoviGumbClick);
    classButton(TekocineGumb, "TekocineGumb", "FLUIDS", &L::TekocineGumb, &TGlavnoOkno::TekocineGumbClick);
    classButton(TrdnineGumb, "TrdnineGumb", "SOLIDS", &L::TrdnineGumb, &TGlavnoOkno::TrdnineGumbClick);
    classButton(KapljevineGumb, "KapljevineGumb", "LIQUIDS", &L::KapljevineGumb,
                &TGlavnoOkno::KapljevineGumbClick);
    classButton(PliniGumb, "PliniGumb", "GASES", &L::PliniGumb, &TGlavnoOkno::PliniGumbClick);

    // This panel also lies over the picture and is hidden at first. Its lattice buttons are
    // children of it, so showing or hiding the panel is enough for all of them.
    KMPanel = new TPanel(PrikazImage);
    KMPanel->hide();
    place(KMPanel, "KMPanel", &L::KMPanel);
    KMNaslovPanel = new TPanel(KMPanel);
    KMNaslovPanel->SetCaption(QStringLiteral("Cubic Crystal Structures"));
    ApplyFont(KMNaslovPanel, FontStyle{"MS Sans Serif", 16, false, true, false, false, kNavy});
    place(KMNaslovPanel, "KMNaslovPanel", &L::KMNaslovPanel);
    // Unlike the substance buttons these carry a picture and no text, and they need no hide() of
    // their own.
    const auto latticeButton = [&](QPushButton*& button, const char* name, const char* picture,
                                   Box L::*box, void (TGlavnoOkno::*handler)()) {
        button = new QPushButton(KMPanel);
        SetIconFrom(button, QString::fromLatin1(picture));
        place(button, name, box);
        connect(button, &QPushButton::clicked, this, handler);
    };
    latticeButton(EKMGumb, "EKMGumb", "lattice-simple.png", &L::EKMGumb, &TGlavnoOkno::EKMGumbClick);
    latticeButton(PrCKMGumb, "PrCKMGumb", "lattice-body.png", &L::PrCKMGumb, &TGlavnoOkno::PrCKMGumbClick);
    latticeButton(PlCKMGumb, "PlCKMGumb", "lattice-face.png", &L::PlCKMGumb, &TGlavnoOkno::PlCKMGumbClick);

    // Instruction area.
    NalogaPanel = new TPanel(this, BevelKind::Raised, BevelKind::Lowered, 1);
    place(NalogaPanel, "NalogaPanel", &L::NalogaPanel);
    NavodiloLabelP = new TPanel(NalogaPanel);
    NavodiloLabelP->SetCaption(QStringLiteral(" Instruction:"));
    NavodiloLabelP->SetAlignment(Qt::AlignLeft);
    place(NavodiloLabelP, "NavodiloLabelP", &L::NavodiloLabelP);
    NalogaNotebook = new QStackedWidget(NalogaPanel);
    place(NalogaNotebook, "NalogaNotebook", &L::NalogaNotebook);
    // The pages go into NalogaNotebook, so they can be built only after it.
    BuildPages();
}

// Adds the instruction pages in a fixed order that gives them their indexes: Snovi is 0,
// OMolekulah 1, OGibanjuBrown 2, Temper 3, Tlak 4, Difuzija 5, Tekocina 6, KristalnaZgradba 7,
// NaCl 8 and KubicneKZ 9. Keep the order in step with the numbers passed to SetInstructionPage.
void TGlavnoOkno::BuildPages() {
    using L = WindowLayout;
    // This variant of the helper sets no object name, because the Add functions or the lines
    // around the call have done so.
    const auto place = [this](QWidget* w, Box L::*box) { placed_.emplace_back(w, box); };

    QWidget* page = AddPage("Snovi");
    LabelS1L1 = AddLabel(page, "LabelS1L1",
                         "See detailed descriptions (pressing the buttons above with the mouse) for "
                         "particular substances. ");
    place(LabelS1L1, &L::LabelS1L1);

    page = AddPage("OMolekulah");
    LabelS2L1 = AddLabel(page, "LabelS2L1",
                         "Press left mouse button and drag cursor across the displayed molecule.");
    place(LabelS2L1, &L::LabelS2L1);
    MoleculeGroup = new QButtonGroup(this);
    // The group keeps exactly one molecule button down: pressing another releases the former, and
    // pressing the one that is down does not release it.
    MoleculeGroup->setExclusive(true);
    const auto moleculeButton = [&](QToolButton*& button, const char* name, const char* caption,
                                    Box L::*box, void (TGlavnoOkno::*handler)()) {
        button = new QToolButton(page);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(QString::fromLatin1(caption));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        MoleculeGroup->addButton(button);
        place(button, box);
        connect(button, &QToolButton::clicked, this, handler);
    };
    moleculeButton(VodaGumb, "VodaGumb", "Water", &L::VodaGumb, &TGlavnoOkno::VodaGumbClick);
    moleculeButton(MetanGumb, "MetanGumb", "Methane", &L::MetanGumb, &TGlavnoOkno::MetanGumbClick);
    moleculeButton(EtanGumb, "EtanGumb", "Ethane", &L::EtanGumb, &TGlavnoOkno::EtanGumbClick);
    moleculeButton(BenzenGumb, "BenzenGumb", "Benzene", &L::BenzenGumb, &TGlavnoOkno::BenzenGumbClick);
    // Matches molecule 1 of VodaGumbClick. setChecked does not emit clicked, so no chapter is
    // drawn while the window is still being built.
    VodaGumb->setChecked(true);
    LegendaMolPanel = new TPanel(page, BevelKind::Lowered, BevelKind::None, 2, 2);
    LegendaMolPanel->setObjectName(QStringLiteral("LegendaMolPanel"));
    place(LegendaMolPanel, &L::LegendaMolPanel);
    LegendaMolImage = new TImageView(LegendaMolPanel, world_->LegendMol);
    LegendaMolImage->setObjectName(QStringLiteral("LegendaMolImage"));
    place(LegendaMolImage, &L::LegendaMolImage);

    // Builds the parts that three pages share: an introduction, a bevel, a temperature label and a
    // spin button. The widgets go into members through reference parameters, and the page is
    // returned so that a caller can add more to it. The Difuzija and Tekocina pages are built by
    // hand, since their temperature labels ask for a font of their own.
    const auto temperaturePage = [&](const char* pageName, const char* introName, const char* intro,
                                     Box L::*introBox, TBevel*& bevel, const char* bevelName, Box L::*bevelBox,
                                     QLabel*& label, const char* labelName, Box L::*labelBox, TSpinButton*& spin,
                                     const char* spinName, Box L::*spinBox, QLabel*& introLabel) {
        QWidget* p = AddPage(pageName);
        introLabel = AddLabel(p, introName, intro);
        place(introLabel, introBox);
        bevel = AddBevel(p, bevelName);
        place(bevel, bevelBox);
        label = AddLabel(p, labelName, "Increase/decrease temperature");
        place(label, labelBox);
        spin = AddSpin(p, spinName);
        place(spin, spinBox);
        return p;
    };
    temperaturePage("OGibanjuBrown", "LabelS3L1",
                    "Change temperature to observe the motion of molecules and dust particles.",
                    &L::LabelS3L1, BevelS3B1, "BevelS3B1", &L::BevelS3B1, LabelS3L2, "LabelS3L2",
                    &L::LabelS3L2, BrownTemSpin, "BrownTemSpin", &L::BrownTemSpin, LabelS3L1);
    temperaturePage("Temper", "LabelS4L1", "Change temperature to observe the motion of molecules.",
                    &L::LabelS4L1, BevelS4B1, "BevelS4B1", &L::BevelS4B1, LabelS4L2, "LabelS4L2",
                    &L::LabelS4L2, OGMTemSpin, "OGMTemSpin", &L::OGMTemSpin, LabelS4L1);
    // The returned page is kept this time, because the volume bar and the pressure gauge are added
    // to it below.
    page = temperaturePage("Tlak", "LabelS5L1", "Change temperature and volume to observe the simulation.",
                           &L::LabelS5L1, BevelS5B1, "BevelS5B1", &L::BevelS5B1, LabelS5L2, "LabelS5L2",
                           &L::LabelS5L2, TlakTemSpin, "TlakTemSpin", &L::TlakTemSpin, LabelS5L1);
    LabelS5L3 = AddLabel(page, "LabelS5L3", "Volume:");
    place(LabelS5L3, &L::LabelS5L3);
    TlakVolumenSB = new QScrollBar(Qt::Horizontal, page);
    TlakVolumenSB->setObjectName(QStringLiteral("TlakVolumenSB"));
    // The maximum belongs to the design layout for now; FormActivate replaces it once the layout
    // for the real screen is known. The range is set before the value because a scroll bar clamps
    // its value to the range.
    TlakVolumenSB->setRange(kVolumeMinimum, layout_.VolumeMaximum);
    TlakVolumenSB->setValue(500);
    TlakVolumenSB->setSingleStep(10);
    TlakVolumenSB->setPageStep(20);
    place(TlakVolumenSB, &L::TlakVolumenSB);
    // Connected after the range and value are set, so those first settings do not reach the world
    // as volume changes.
    connect(TlakVolumenSB, &QScrollBar::valueChanged, this, &TGlavnoOkno::TlakVolumenSBChange);
    TlakTlakImage = new TImageView(page, world_->Manometer);
    TlakTlakImage->setObjectName(QStringLiteral("TlakTlakImage"));
    place(TlakTlakImage, &L::TlakTlakImage);

    page = AddPage("Difuzija");
    LabelS6L1 = AddLabel(page, "LabelS6L1",
                         "Change temperature to observe intensity of diffusion at different temperatures.");
    place(LabelS6L1, &L::LabelS6L1);
    BevelS6B1 = AddBevel(page, "BevelS6B1");
    place(BevelS6B1, &L::BevelS6B1);
    LabelS6L2 = AddLabel(page, "LabelS6L2", "Increase/decrease temperature", true);
    place(LabelS6L2, &L::LabelS6L2);
    DifuzijaTemSpin = AddSpin(page, "DifuzijaTemSpin");
    place(DifuzijaTemSpin, &L::DifuzijaTemSpin);
    // The first caption comes from the world, as do the later ones from ToggleBarrier, so the
    // button and the barrier agree from the start.
    DifuzijaStenaGumb = new QPushButton(ToQString(world_->BarrierCaption()), page);
    DifuzijaStenaGumb->setObjectName(QStringLiteral("DifuzijaStenaGumb"));
    ApplyFont(DifuzijaStenaGumb, FontStyle{"System", 13, false, true});
    place(DifuzijaStenaGumb, &L::DifuzijaStenaGumb);
    connect(DifuzijaStenaGumb, &QPushButton::clicked, this, &TGlavnoOkno::DifuzijaStenaGumbClick);

    page = AddPage("Tekocina");
    LabelS7L1 = AddLabel(page, "LabelS7L1",
                         "Change temperature and gravity acceleration to observe crossings between "
                         "different aggregations.");
    place(LabelS7L1, &L::LabelS7L1);
    BevelS7B1 = AddBevel(page, "BevelS7B1");
    place(BevelS7B1, &L::BevelS7B1);
    LabelS7L2 = AddLabel(page, "LabelS7L2", "Acceleration due to gravity", true);
    place(LabelS7L2, &L::LabelS7L2);
    GravitacijaSpin = new QSpinBox(page);
    GravitacijaSpin->setObjectName(QStringLiteral("GravitacijaSpin"));
    GravitacijaSpin->setRange(0, 10);
    GravitacijaSpin->setValue(10);
    // Remembers the starting text, \"10\", before the signals are connected, so that the handler
    // compares the first report with what is really shown.
    gravityText_ = GravitacijaSpin->text();
    place(GravitacijaSpin, &L::GravitacijaSpin);
    // The spin box reports acceptable values, typed or stepped; only its field
    // reports the text while it is empty or holds only a sign. A typed value
    // comes from both: the handler takes each text once.
    connect(GravitacijaSpin, &QSpinBox::textChanged, this, &TGlavnoOkno::GravitacijaSpinChange);
    // The spin box's lineEdit() is protected, so its field is looked up as a child object.
    // QSpinBox creates the field in its constructor, so it is there to be found.
    connect(GravitacijaSpin->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
            &TGlavnoOkno::GravitacijaSpinChange);
    BevelS7B2 = AddBevel(page, "BevelS7B2");
    place(BevelS7B2, &L::BevelS7B2);
    LabelS7L3 = AddLabel(page, "LabelS7L3", "Increase/decrease temperature", true);
    place(LabelS7L3, &L::LabelS7L3);
    TekocinaTemSpin = AddSpin(page, "TekocinaTemSpin");
    place(TekocinaTemSpin, &L::TekocinaTemSpin);

    page = AddPage("KristalnaZgradba");
    LabelS8L1 = AddLabel(page, "LabelS8L1",
                         "Press the button above to examine cubic crystal structure into detail.");
    place(LabelS8L1, &L::LabelS8L1);

    page = AddPage("NaCl");
    LabelS9L1 = AddLabel(page, "LabelS9L1",
                         "Press left mouse button and drag cursor across the displayed crystal structure.");
    place(LabelS9L1, &L::LabelS9L1);
    LegendaNaClPanel = new TPanel(page, BevelKind::Lowered, BevelKind::None, 2, 2);
    LegendaNaClPanel->setObjectName(QStringLiteral("LegendaNaClPanel"));
    place(LegendaNaClPanel, &L::LegendaNaClPanel);
    LegendaNaClImage = new TImageView(LegendaNaClPanel, world_->LegendNaCl);
    LegendaNaClImage->setObjectName(QStringLiteral("LegendaNaClImage"));
    place(LegendaNaClImage, &L::LegendaNaClImage);

    page = AddPage("KubicneKZ");
    LabelS10L1 = AddLabel(page, "LabelS10L1",
                          "Press left mouse button and drag cursor across the displayed crystal structure.");
    place(LabelS10L1, &L::LabelS10L1);
    NazajGumbKS = new QPushButton(QStringLiteral("Back to the crystal structure"), page);
    NazajGumbKS->setObjectName(QStringLiteral("NazajGumbKS"));
    place(NazajGumbKS, &L::NazajGumbKS);
    connect(NazajGumbKS, &QPushButton::clicked, this, &TGlavnoOkno::NazajGumbKSClick);

    // Each spin button is wired to an up and a down handler here at the end, when all five exist.
    connect(BrownTemSpin, &TSpinButton::UpClick, this, &TGlavnoOkno::BrownTemSpinUpClick);
    connect(BrownTemSpin, &TSpinButton::DownClick, this, &TGlavnoOkno::BrownTemSpinDownClick);
    connect(OGMTemSpin, &TSpinButton::UpClick, this, &TGlavnoOkno::OGMTemSpinUpClick);
    connect(OGMTemSpin, &TSpinButton::DownClick, this, &TGlavnoOkno::OGMTemSpinDownClick);
    connect(TlakTemSpin, &TSpinButton::UpClick, this, &TGlavnoOkno::TlakTemSpinUpClick);
    connect(TlakTemSpin, &TSpinButton::DownClick, this, &TGlavnoOkno::TlakTemSpinDownClick);
    connect(DifuzijaTemSpin, &TSpinButton::UpClick, this, &TGlavnoOkno::DifuzijaTemSpinUpClick);
    connect(DifuzijaTemSpin, &TSpinButton::DownClick, this, &TGlavnoOkno::DifuzijaTemSpinDownClick);
    connect(TekocinaTemSpin, &TSpinButton::UpClick, this, &TGlavnoOkno::TekocinaTemSpinUpClick);
    connect(TekocinaTemSpin, &TSpinButton::DownClick, this, &TGlavnoOkno::TekocinaTemSpinDownClick);
}

// Moves every recorded widget to the present values of its box. It can be repeated at will and has
// to be called after each change to layout_, which by itself moves nothing on the screen.
void TGlavnoOkno::ApplyLayout() {
    for (auto& [widget, box] : placed_) ApplyBox(widget, layout_.*box);
}

// --- creation and set-up ------------------------------------------------------

void TGlavnoOkno::FormCreate() {
    // The window covers the size given to the constructor and is not resizable, so the layout has
    // to be worked out for one size only.
    setFixedSize(screenSize_);
    move(0, 0);
    // Stays set until the end of FormActivate, so code that tests it can tell changes made by the
    // set-up from those made by the user.
    LayoutInProgress = true;
    // The gauge's box gets its size before the layout is computed and applied, so the first
    // ApplyLayout already uses it.
    SizePressureGaugeImage();
    FormCreateLayout(layout_, screenSize_.width(), screenSize_.height());
    ApplyLayout();
}

// The image and its box get the same 100 by 89 pixels. Change both together, or the gauge and the
// widget showing it no longer match.
void TGlavnoOkno::SizePressureGaugeImage() {
    world_->Manometer.SetSize(100, 89);
    layout_.TlakTlakImage.width = 100;
    layout_.TlakTlakImage.height = 89;
}

// Does the part of the set-up that waits for the window to be on the screen. The order is binding:
// layout first, then the world's objects, which are created from that layout, then the panels over
// the picture, and last the first chapter.
void TGlavnoOkno::FormActivate() {
    if (setUpDone_) return;
    // Set before the work, not after it. A message box opened during the set-up runs its own event
    // loop, and closing it activates this window again; that second call has to return at once.
    setUpDone_ = true;

    setWindowTitle(QStringLiteral("Partivo"));
    RandomizeFromClock();

    SetUpLayout(layout_, screenSize_.width(), screenSize_.height());
    ApplyLayout();
    // The bar's limit is copied from the layout, so it must follow SetUpLayout. Moving the value
    // to the new maximum starts the experiment at the largest volume.
    TlakVolumenSB->setMaximum(layout_.VolumeMaximum);
    TlakVolumenSB->setValue(TlakVolumenSB->maximum());  // the handler ignores it during the set-up
    ApplyFont(this, layout_.WindowFont);
    if (layout_.screenClass == 2) {
        ApplyFont(NalogaNotebook, layout_.NalogaNotebookFont);
        ApplyFont(OpisLabelP, layout_.OpisLabelPFont);
        ApplyFont(NavodiloLabelP, layout_.NavodiloLabelPFont);
    }
    ArrangeInstructionPages();

    // Has to follow SetUpLayout, because the objects are made from the finished layout_.
    world_->CreateObjects(layout_);

    PlaceSubstanceButtons();
    PlaceLatticePanel();
    ShowChapter();

    // Chapters count from 1 and list items from 0, so chapter 1 becomes item 0 and chapter 9 item
    // 8. Filling the list and selecting in it emit no activated signal, so the chapter just shown
    // is not drawn again.
    for (int c = 1; c <= 9; ++c) SekvencaCombo->addItem(ToQString(ChapterTitles[c]));
    SekvencaCombo->setCurrentIndex(0);

    LayoutInProgress = false;
}

void TGlavnoOkno::ArrangeInstructionPages() {
    // SetUpLayout has rearranged the boxes for the screen class already.
    ApplyLayout();
}

void TGlavnoOkno::PlaceSubstanceButtons() {
    // The qualified name selects the free function that changes the layout. Unqualified, the name
    // would find this method, which takes no argument.
    partivo::PlaceSubstanceButtons(layout_);
    ApplyLayout();
}

void TGlavnoOkno::PlaceLatticePanel() {
    partivo::PlaceLatticePanel(layout_);
    ApplyLayout();
}

// Activation comes again whenever the user returns to the window; the flag in FormActivate makes
// the later ones harmless. The event still goes to the base class, which does Qt's own work for
// it.
bool TGlavnoOkno::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(event);
}

// Offers a second way into FormActivate. The delay of 0 runs it from the event loop, after the
// show has been handled; if an activation arrives first, the delayed call finds setUpDone_ set and
// returns.
void TGlavnoOkno::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    activateWindow();
    // Where no window manager activates the window, the set-up still runs
    // once it is on the screen.
    if (!setUpDone_) QTimer::singleShot(0, this, &TGlavnoOkno::FormActivate);
}

// --- the chapter switch -------------------------------------------------------

void TGlavnoOkno::ShowChapter() {
    // The chapter logic is a free function that sees the window only as a ChapterScreen. The
    // shared selection is passed in, so callers change it first and then call this method. The
    // views are refreshed afterwards, when drawing is complete.
    partivo::ShowChapter(static_cast<ChapterScreen&>(*this), CurrentChapter, SelectedMolecule,
                         SelectedLattice);
    DisplayChanged();
}

// update() merely schedules a repaint and does nothing for a widget that is not visible. All four
// views can therefore be named without asking which page is open.
void TGlavnoOkno::DisplayChanged() {
    PrikazImage->update();
    LegendaMolImage->update();
    LegendaNaClImage->update();
    TlakTlakImage->update();
}

void TGlavnoOkno::ShowChapterTitle(const std::string& title) { NaslovPanel->SetCaption(ToQString(title)); }

void TGlavnoOkno::StartTimers() {
    for (QTimer* timer : timers_) timer->start();
}

void TGlavnoOkno::StopTimers() {
    for (QTimer* timer : timers_) timer->stop();
}

// True only while all three run; a single stopped timer makes it false.
bool TGlavnoOkno::TimersRunning() const {
    return timers_[0]->isActive() && timers_[1]->isActive() && timers_[2]->isActive();
}

// The lines of the tree are drawn from the same layout_ that positions the buttons, so the two fit
// as long as ApplyLayout has run.
void TGlavnoOkno::ShowSubstanceTree() {
    for (QPushButton* b : {SnoviGumb, TekocineGumb, TrdnineGumb, KapljevineGumb, PliniGumb}) b->show();
    world_->DrawSubstanceTree(layout_);
}

// Takes away the buttons but leaves the drawn tree in the image until something else is drawn
// there.
void TGlavnoOkno::HideSubstanceTree() {
    for (QPushButton* b : {SnoviGumb, TekocineGumb, TrdnineGumb, KapljevineGumb, PliniGumb}) b->hide();
}

void TGlavnoOkno::ShowLatticePanel() {
    // The overview is drawn before the panel appears, so the panel comes up over the finished
    // picture.
    world_->DrawLatticeOverview();
    KMPanel->show();
}

void TGlavnoOkno::HideLatticePanel() { KMPanel->hide(); }

void TGlavnoOkno::DrawModel(ModelId model) { world_->DrawModel(model); }

// The number is the page's position in BuildPages, counted from 0: 4 opens Tlak, for instance.
void TGlavnoOkno::SetInstructionPage(int page) { NalogaNotebook->setCurrentIndex(page); }

void TGlavnoOkno::SetNavigation(bool backEnabled, bool forwardEnabled) {
    NazajGumb->setEnabled(backEnabled);
    NaprejGumb->setEnabled(forwardEnabled);
}

// Sets the list without emitting activated, so SekvencaComboChange is not called and no loop
// arises.
void TGlavnoOkno::SelectChapterItem(int index) { SekvencaCombo->setCurrentIndex(index); }

// Puts the text into the description area only if it could be read. On failure the user gets the
// error message, the former text stays, and the caller learns of it from the false result.
bool TGlavnoOkno::LoadDescription(const std::string& fileName) {
    const DescriptionText text = ReadDescription(fileName);
    if (!text.ok) {
        asker_.ShowError(this, ToQString(text.error));
        return false;
    }
    OpisMemo->setPlainText(ToQString(JoinLines(text.lines)));
    return true;
}

void TGlavnoOkno::DrawLegend(LegendImage image, int legend) {
    world_->DrawLegend(image, legend, ToCanvasFont(layout_.NalogaNotebookFont));
}

void TGlavnoOkno::Set3DButtonVisible(bool visible) { Izgled3DGumb->setVisible(visible); }

// --- navigation handlers ------------------------------------------------------

void TGlavnoOkno::NaprejGumbClick() {
    // The screen is rebuilt only if the step was accepted; on false it stays as it is.
    if (StepChapter(+1)) ShowChapter();
}

void TGlavnoOkno::NazajGumbClick() {
    if (StepChapter(-1)) ShowChapter();
}

// The index is that of the list and counts from 0; PickChapter receives it unchanged.
void TGlavnoOkno::SekvencaComboChange(int index) {
    if (PickChapter(index)) ShowChapter();
}

// Redraws without asking whether the choice differs, so pressing the molecule already chosen sets
// the chapter up again.
void TGlavnoOkno::ChangeMolecule(int molecule) {
    PickMolecule(molecule);
    ShowChapter();
}

// Numbers 1 to 3 choose a lattice from the overview panel; 0 is sent by the button that goes back
// to the crystal structure.
void TGlavnoOkno::ChangeLattice(int lattice) {
    PickLattice(lattice);
    ShowChapter();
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
    // A checkable button has already switched when clicked is emitted, so isChecked() is the new
    // state. The chapter is shown again so that the picture takes on the new look.
    world_->SetLook3D(Izgled3DGumb->isChecked());
    ShowChapter();
}

// The dialog runs in its own event loop and the timers are not stopped, so a running simulation
// goes on behind it.
void TGlavnoOkno::OProgramuGumbClick() { asker_.RunModal(OProgramuDialog()); }

// The dialog is reused, so header and text are both replaced before it opens. If the text cannot
// be read, the error is shown and the dialog stays closed, which keeps the text of an earlier
// substance from appearing under the new header.
void TGlavnoOkno::ShowSubstanceDialog(int k) {
    TSnoviDialog* dialog = SnoviDialog();
    const SubstanceDialogText content = SubstanceDialogFor(k);
    dialog->SetHeader(ToQString(content.header));
    if (!content.text.ok) {
        asker_.ShowError(this, ToQString(content.text.error));
        return;
    }
    dialog->SetText(ToQString(JoinLines(content.text.lines)));
    asker_.RunModal(dialog);
}

void TGlavnoOkno::SnoviGumbClick() { ShowSubstanceDialog(0); }
// The numbers select the content and do not follow the order in which the buttons are created:
// solids are 1 and fluids 2.
void TGlavnoOkno::TrdnineGumbClick() { ShowSubstanceDialog(1); }
void TGlavnoOkno::TekocineGumbClick() { ShowSubstanceDialog(2); }
void TGlavnoOkno::KapljevineGumbClick() { ShowSubstanceDialog(3); }
void TGlavnoOkno::PliniGumbClick() { ShowSubstanceDialog(4); }

// --- timers and experiment controls -------------------------------------------

void TGlavnoOkno::Timer1Timer() {
    // A tick that reports no change costs no repaint. In chapter 5 the pressure gauge is refreshed
    // along with the picture.
    if (!world_->Tick(CurrentChapter)) return;
    PrikazImage->update();
    if (CurrentChapter == 5) TlakTlakImage->update();
}

// All three timers do the same step, so the world advances three times per 30 ms interval,
// nominally 100 ticks a second. Removing one timer or changing its interval changes the speed of
// the simulation.
void TGlavnoOkno::Timer2Timer() { Timer1Timer(); }
void TGlavnoOkno::Timer3Timer() { Timer1Timer(); }

// The temperature handlers differ in the experiment they name. They ask for no repaint of the
// picture; it comes with the next tick that reports a change.
void TGlavnoOkno::BrownTemSpinUpClick() { world_->TemperatureUp(ExperimentId::Brownian); }
void TGlavnoOkno::BrownTemSpinDownClick() { world_->TemperatureDown(ExperimentId::Brownian); }
void TGlavnoOkno::OGMTemSpinUpClick() { world_->TemperatureUp(ExperimentId::Motion); }
void TGlavnoOkno::OGMTemSpinDownClick() { world_->TemperatureDown(ExperimentId::Motion); }

void TGlavnoOkno::TlakTemSpinUpClick() {
    world_->TemperatureUp(ExperimentId::Pressure);
    // The gauge is repainted at once here and in the next two handlers, without waiting for a
    // tick.
    TlakTlakImage->update();
}

void TGlavnoOkno::TlakTemSpinDownClick() {
    world_->TemperatureDown(ExperimentId::Pressure);
    TlakTlakImage->update();
}

// Called for each change of the bar's value, whether by the user or by setValue in FormActivate.
void TGlavnoOkno::TlakVolumenSBChange(int position) {
    world_->VolumeChange(position);
    TlakTlakImage->update();
}

void TGlavnoOkno::DifuzijaTemSpinUpClick() { world_->TemperatureUp(ExperimentId::Diffusion); }
void TGlavnoOkno::DifuzijaTemSpinDownClick() { world_->TemperatureDown(ExperimentId::Diffusion); }

// The call both switches the barrier and returns the caption for the new state, so it must be made
// once per click.
void TGlavnoOkno::DifuzijaStenaGumbClick() { DifuzijaStenaGumb->setText(ToQString(world_->ToggleBarrier())); }

void TGlavnoOkno::TekocinaTemSpinUpClick() { world_->TemperatureUp(ExperimentId::Aggregation); }
void TGlavnoOkno::TekocinaTemSpinDownClick() { world_->TemperatureDown(ExperimentId::Aggregation); }

// Drops a text it has just handled. When \"10\" is replaced by \"7\", both connected signals may
// bring \"7\": the first passes it on, the second finds it in gravityText_ and stops. The text is
// handed over unparsed and can be empty while the user is typing.
void TGlavnoOkno::GravitacijaSpinChange(const QString& text) {
    if (text == gravityText_) return;
    gravityText_ = text;
    world_->GravityText(text.toStdString());
}

void TGlavnoOkno::PrikazImageMouseDown(int x, int y) { world_->MouseDown(x, y); }

void TGlavnoOkno::PrikazImageMouseUp() { world_->MouseUp(); }

void TGlavnoOkno::PrikazImageMouseMove(int x, int y) {
    // Moves that change nothing, as the world reports it, cause no repaint.
    if (world_->MouseMove(x, y)) PrikazImage->update();
}

// --- closing ------------------------------------------------------------------

bool TGlavnoOkno::FormCloseQuery() {
    // The question runs its own event loop in which timers would still fire, so they are stopped
    // first and the simulation stands still while the box is open. Answering No starts them again;
    // on Yes they stay stopped.
    StopTimers();
    bool yes = true;
    try {
        yes = asker_.AskExit(this);
    } catch (...) {
        yes = true;  // a failing question lets the window close
    }
    if (!yes) StartTimers();
    return yes;
}

// Every way of closing ends here. An accepted event lets Qt close the window; an ignored one keeps
// it open.
void TGlavnoOkno::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery()) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace partivo
