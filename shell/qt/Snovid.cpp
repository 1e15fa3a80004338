#include "shell/qt/Snovid.h"

#include <QScrollBar>

namespace partivo {

TSnoviDialog::TSnoviDialog(QWidget* parent) : TFixedDialog(parent, QSize(536, 343)) {
    setObjectName(QStringLiteral("SnoviDialog"));
    ApplyFont(this, FontStyle{"MS Sans Serif", 11, false, true});

    SnoviPanel = new TPanel(this);
    SnoviPanel->setObjectName(QStringLiteral("SnoviPanel"));
    SnoviPanel->SetAlignment(Qt::AlignLeft);
    ApplyFont(SnoviPanel, FontStyle{"MS Sans Serif", 19, false, true, false, false, kNavy});
    SnoviPanel->setGeometry(0, 0, 536, 37);

    SnoviOKGumb = new QPushButton(SnoviPanel);
    SnoviOKGumb->setObjectName(QStringLiteral("SnoviOKGumb"));
    ApplyFont(SnoviOKGumb, FontStyle{"MS Sans Serif", 13, false, true});
    SnoviOKGumb->setGeometry(402, 5, 95, 27);
    SnoviOKGumb->setDefault(true);
    connect(SnoviOKGumb, &QPushButton::clicked, this, &QDialog::accept);

    SnoviMemo = new QPlainTextEdit(this);
    SnoviMemo->setObjectName(QStringLiteral("SnoviMemo"));
    SnoviMemo->setReadOnly(true);
    SnoviMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SnoviMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ApplyFont(SnoviMemo, FontStyle{"MS Sans Serif", 16});
    SnoviMemo->setGeometry(0, 37, 536, 343 - 37);
    ApplyTexts();
}

void TSnoviDialog::ApplyTexts() {
    setWindowTitle(Translated("Substance Classification"));
    SnoviOKGumb->setText(Translated("Close"));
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
