// The substance-classification dialog of chapter 1.
#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

#include "desktop/Widgets.h"

namespace partivo {

class TSnoviDialog : public TFixedDialog {
    Q_OBJECT
public:
    explicit TSnoviDialog(QWidget* parent);
    // The title and the button in the current language (the header and the
    // text are the class's, set each time it opens).
    void ApplyTexts();
    void SetHeader(const QString& caption);
    void SetText(const QString& text);
    QString Header() const { return SnoviPanel->Caption(); }
    QString Text() const { return SnoviMemo->toPlainText(); }

    TPanel* SnoviPanel;
    QPushButton* SnoviOKGumb;
    QPlainTextEdit* SnoviMemo;
};

}  // namespace partivo
