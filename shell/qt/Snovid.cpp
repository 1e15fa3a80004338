/*
 * Builds a fixed-size dialog: a header strip holding the close button, and a read-only text
 * filling the rest. Header and body start empty and come from SetHeader and SetText, while
 * ApplyTexts can be run again for another language.
 */
#include "shell/qt/Snovid.h"
#include "shell/Fonts.h"
#include "shell/qt/ControlTexts.h"

#include <QScrollBar>

namespace partivo {

TSnoviDialog::TSnoviDialog(QWidget* parent) : TFixedDialog(parent, QSize(536, 343)) {
    setObjectName(QStringLiteral("SnoviDialog"));
    ApplyFont(this, fonts::kSubstanceDialog);

    SnoviPanel = new TPanel(this);
    SnoviPanel->setObjectName(QStringLiteral("SnoviPanel"));
    SnoviPanel->SetAlignment(Qt::AlignLeft);
    ApplyFont(SnoviPanel, fonts::kSubstanceHeader);
    SnoviPanel->setGeometry(0, 0, 536, 37);

    SnoviOKGumb = new QPushButton(SnoviPanel);
    SnoviOKGumb->setObjectName(QStringLiteral("SnoviOKGumb"));
    ApplyFont(SnoviOKGumb, fonts::kSubstanceClose);
    SnoviOKGumb->setGeometry(402, 5, 95, 27);
    // Enter presses it too; accept hides the dialog, so the same object can be opened again.
    SnoviOKGumb->setDefault(true);
    connect(SnoviOKGumb, &QPushButton::clicked, this, &QDialog::accept);

    SnoviMemo = new QPlainTextEdit(this);
    SnoviMemo->setObjectName(QStringLiteral("SnoviMemo"));
    SnoviMemo->setReadOnly(true);
    // With the bars hidden, longer text still scrolls by keys or wheel.
    SnoviMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SnoviMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ApplyFont(SnoviMemo, fonts::kSubstanceText);
    SnoviMemo->setGeometry(0, 37, 536, 343 - 37);
    // Has to follow the creation of SnoviMemo, whose scroll bars it names.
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
