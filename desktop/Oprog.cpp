/*
 * Builds the about dialog and keeps its texts in the current language. The constructor places
 * every control and sets only what no language changes; ApplyTexts then fills in the rest, and can
 * be called again after a switch. Choosing a language only emits LanguageChosen, so the receiver
 * has to do the switching. Clicks on the two link labels go through the asker, which a test can
 * replace.
 */
#include "desktop/Oprog.h"

#include <QMouseEvent>
#include <algorithm>
#include <QUrl>
#include <utility>

#include "i18n/Catalogue.h"
#include "input/Keys.h"
#include "desktop/Asker.h"
#include "desktop/ControlTexts.h"
#include "layout/Fonts.h"
#include "layout/AboutPlace.h"
#include "text/KeyHelp.h"

namespace partivo {

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A press on the label that is dragged off before the release still ends here, so the position
    // test lets the user cancel a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
}

// The parameter `content` is moved from in the initialiser list, so the body must read content_
// instead.
TOProgramuDialog::TOProgramuDialog(QWidget* parent, TAsker& asker, AboutContent content)
    : TFixedDialog(parent, QSize(kAboutWidth, kAboutHeight)), asker_(asker), content_(std::move(content)) {
    setObjectName(QStringLiteral("OProgramuDialog"));
    ApplyFont(this, fonts::kAboutDialog);

    Panel1 = new TPanel(this, BevelKind::Lowered, BevelKind::Raised);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // 13 pixels are left free on either side, hence the 26.
    Panel1->setGeometry(13, 8, kAboutWidth - 26, 393);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(6, 4, 59, 53);
    ProgramIcon->setAlignment(Qt::AlignCenter);
    const QPixmap icon = AssetPixmap(QStringLiteral("icon-32.png"));
    // Without an icon the label stays empty and the rest keeps its place.
    if (!icon.isNull()) ProgramIcon->setPixmap(icon);

    Label1 = new QLabel(QStringLiteral("Partivo"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(80, 0, 299, 65);
    Label1->setWordWrap(true);
    ApplyFont(Label1, fonts::kAboutName);

    Label2 = new QLabel(Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Starts at 50, inside Label1, which reaches down to 65; being the later child, it is stacked
    // on top.
    Label2->setGeometry(80, 50, 169, 25);
    ApplyFont(Label2, fonts::kAboutVersion);

    // What the program is, and what the mail address is for: without them the
    // panel shows two bare addresses.
    LabelPurpose = new QLabel(Panel1);
    LabelPurpose->setObjectName(QStringLiteral("LabelPurpose"));
    LabelPurpose->setGeometry(80, 82, 355, 50);
    LabelPurpose->setWordWrap(true);
    ApplyFont(LabelPurpose, fonts::kAboutText);

    // Without a mail address the caption alone says whom to ask, over the
    // room the address would have taken.
    LabelSupport = new QLabel(Panel1);
    LabelSupport->setObjectName(QStringLiteral("LabelSupport"));
    // With an address the caption ends at 80 + 135 = 215, just before Label12 at 216.
    LabelSupport->setGeometry(content_.supportMail ? QRect(80, 144, 135, 17)
                                                   : QRect(80, 144, 355, 34));
    LabelSupport->setWordWrap(!content_.supportMail);
    ApplyFont(LabelSupport, fonts::kAboutText);

    // Made even without an address, then hidden, so the pointer is valid in both cases.
    Label12 = new TLinkLabel(
        content_.supportMail ? ToQString(content_.supportMail->text) : QString(), Panel1);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setGeometry(216, 144, 185, 17);
    Label12->setVisible(content_.supportMail.has_value());
    ApplyFont(Label12, fonts::kAboutMail);
    connect(Label12, &TLinkLabel::Click, this, &TOProgramuDialog::Label12Click);

    Label13 =
        new TLinkLabel(content_.webSite ? ToQString(content_.webSite->text) : QString(), Panel1);
    Label13->setObjectName(QStringLiteral("Label13"));
    // The panel's width less 12 pixels on each side, so the centred address sits in the middle of
    // the panel.
    Label13->setGeometry(12, 176, kAboutWidth - 26 - 24, 33);
    Label13->setAlignment(Qt::AlignCenter);
    Label13->setVisible(content_.webSite.has_value());
    ApplyFont(Label13, fonts::kAboutWeb);
    connect(Label13, &TLinkLabel::Click, this, &TOProgramuDialog::Label13Click);

    // The keys, one line each: the keys in bold, what they do beside them.
    LabelKeys = new QLabel(Panel1);
    LabelKeys->setObjectName(QStringLiteral("LabelKeys"));
    const AboutKeysPlace place = AboutKeysPlacement();
    LabelKeys->setGeometry(place.left, place.top, place.width, place.headingHeight);
    ApplyFont(LabelKeys, fonts::kKeysHeading);
    // The number of rows is fixed here; ApplyTexts changes their texts but adds no rows.
    const std::size_t lines = KeyHelp().size();
    for (std::size_t i = 0; i < lines; ++i) {
        const AboutKeyLinePlace line = AboutKeyLine(static_cast<int>(i));
        auto* keys = new QLabel(Panel1);
        // Names count from 1: the row with i = 0 gets LabelKeys1 and LabelKeysWhat1.
        keys->setObjectName(QStringLiteral("LabelKeys%1").arg(i + 1));
        keys->setGeometry(line.left, line.top, line.keysWidth, place.lineHeight);
        ApplyFont(keys, fonts::kKeys);
        auto* what = new QLabel(Panel1);
        what->setObjectName(QStringLiteral("LabelKeysWhat%1").arg(i + 1));
        what->setGeometry(line.left + line.keysWidth, line.top, line.whatWidth, place.lineHeight);
        ApplyFont(what, fonts::kKeysWhat);
        // Row i belongs to line i of KeyHelp(); ApplyTexts relies on this order.
        keyLines_.push_back({keys, what});
    }

    // The language, switched at once.
    LabelLanguage = new QLabel(Panel1);
    LabelLanguage->setObjectName(QStringLiteral("LabelLanguage"));
    LabelLanguage->setGeometry(place.left, place.languageTop + 2, place.keysWidth, 18);
    ApplyFont(LabelLanguage, fonts::kLanguageLabel);
    LanguageCombo = new QComboBox(Panel1);
    LanguageCombo->setObjectName(QStringLiteral("LanguageCombo"));
    LanguageCombo->setGeometry(place.left + place.keysWidth, place.languageTop, 170, place.languageHeight);
    ApplyFont(LanguageCombo, fonts::kLanguageList);
    // Items go in the order of kLanguages, so a row's index is also the language's index, both in
    // the handler below and in ApplyTexts.
    for (const Language& language : kLanguages) LanguageCombo->addItem(ToQString(language.name));
    LabelLanguage->setBuddy(LanguageCombo);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // ApplyTexts can select a row without asking for another language switch.
    connect(LanguageCombo, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(kLanguages.size())) {
            emit LanguageChosen(kLanguages[static_cast<std::size_t>(index)]);
        }
    });

    OKButton = new QPushButton(this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // Centred across the dialog; the panel ends at 8 + 393 = 401, which leaves 9 pixels above the
    // button.
    OKButton->setGeometry((kAboutWidth - 88) / 2, 410, 88, 27);
    OKButton->setDefault(true);
    ApplyFont(OKButton, fonts::kAboutOk);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // Has to come last, because it writes to the labels, the key rows and the language list made
    // above.
    ApplyTexts();
}

void TOProgramuDialog::ApplyTexts() {
    ApplyControlTexts(this);
    // The version and the support caption come from content_, and are set after the table's texts
    // so that they have the last word on their labels.
    Label2->setText(ToQString(FormatMessage(Translate("version %s"), {content_.versionNumber})));
    LabelSupport->setText(Translated(content_.supportCaption));
    const std::vector<KeyHelpLine> help = KeyHelp();
    // Stops at the shorter of the two lists, so a help list of another length cannot lead past the
    // end of either.
    for (std::size_t i = 0; i < keyLines_.size() && i < help.size(); ++i) {
        keyLines_[i].first->setText(ToQString(help[i].keys));
        keyLines_[i].second->setText(ToQString(help[i].what));
    }
    const auto current = std::find_if(kLanguages.begin(), kLanguages.end(), [](const Language& l) {
        return l.code == Tr().Language();
    });
    // Index -1 leaves the list with nothing selected when the current language is not among
    // kLanguages.
    LanguageCombo->setCurrentIndex(
        current == kLanguages.end() ? -1 : static_cast<int>(current - kLanguages.begin()));
}

void TOProgramuDialog::showEvent(QShowEvent* event) {
    TFixedDialog::showEvent(event);
    // Each showing starts on OK, whichever control had the focus when the dialog was last closed.
    OKButton->setFocus();
}

void TOProgramuDialog::Label13Click() {
    // The label shows `text` but `target` is what gets opened. The test guards the optional, which
    // must not be dereferenced when empty.
    if (content_.webSite) asker_.OpenUrl(QUrl(ToQString(content_.webSite->target)));
}

void TOProgramuDialog::Label12Click() {
    if (content_.supportMail) asker_.OpenUrl(QUrl(ToQString(content_.supportMail->target)));
}

}  // namespace partivo
