/*
 * Builds a read-only text dialog with a header panel and a close button, placing its controls from
 * the control table. The constructor creates the controls and ends with the language-dependent
 * texts; the caller then supplies header and text, which stay until set again.
 */
#include "desktop/Snovid.h"
#include "layout/Controls.h"
#include "layout/Fonts.h"
#include "desktop/ControlTexts.h"

#include <QScrollBar>

namespace partivo {

namespace {

// A control's place in the dialog, from the control table.
QRect PlaceOf(std::string_view name) {
    // The name must be in the control table, as the entry found is used directly.
    const Box b = FindControl(name)->at[2].box;
    return QRect(b.left, b.top, b.width, b.height);
}

}  // namespace

// Only the size is taken from the table; the base class centres the dialog when it is shown.
TSnoviDialog::TSnoviDialog(QWidget* parent) : TFixedDialog(parent, PlaceOf("SnoviDialog").size()) {
    setObjectName(QStringLiteral("SnoviDialog"));
    ApplyFont(this, fonts::kSubstanceDialog);

    SnoviPanel = new TPanel(this);
    SnoviPanel->setObjectName(QStringLiteral("SnoviPanel"));
    SnoviPanel->SetAlignment(Qt::AlignLeft);
    ApplyFont(SnoviPanel, fonts::kSubstanceHeader);
    SnoviPanel->setGeometry(PlaceOf("SnoviPanel"));

    SnoviOKGumb = new QPushButton(SnoviPanel);
    SnoviOKGumb->setObjectName(QStringLiteral("SnoviOKGumb"));
    ApplyFont(SnoviOKGumb, fonts::kSubstanceClose);
    // The button is the panel's child, so this place counts from the panel's corner, not the
    // dialog's.
    SnoviOKGumb->setGeometry(PlaceOf("SnoviOKGumb"));
    SnoviOKGumb->setDefault(true);
    connect(SnoviOKGumb, &QPushButton::clicked, this, &QDialog::accept);

    SnoviMemo = new QPlainTextEdit(this);
    SnoviMemo->setObjectName(QStringLiteral("SnoviMemo"));
    SnoviMemo->setReadOnly(true);
    SnoviMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SnoviMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ApplyFont(SnoviMemo, fonts::kSubstanceText);
    SnoviMemo->setGeometry(PlaceOf("SnoviMemo"));
    // Comes last because it reaches into SnoviMemo for its scroll bars, which exist even while
    // hidden.
    ApplyTexts();
}

void TSnoviDialog::ApplyTexts() {
    ApplyControlTexts(this);
    // The text is named by its class (SetHeader), its scroll bars by what it is.
    for (QScrollBar* bar : {SnoviMemo->verticalScrollBar(), SnoviMemo->horizontalScrollBar()}) {
        bar->setAccessibleName(Translated("Description"));
    }
}

void TSnoviDialog::SetHeader(const QString& caption) {
    SnoviPanel->SetCaption(caption);
    // A screen reader names the text by its class.
    SnoviMemo->setAccessibleName(caption.trimmed());
}

void TSnoviDialog::SetText(const QString& text) { SnoviMemo->setPlainText(text); }

}  // namespace partivo
