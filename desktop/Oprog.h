// The about dialog: name, version, the support address and the web site.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <utility>
#include <vector>

#include "i18n/Language.h"
#include "text/About.h"
#include "desktop/Widgets.h"

namespace partivo {

class TAsker;

// A label that reports clicks.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    TLinkLabel(const QString& text, QWidget* parent);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TOProgramuDialog : public TFixedDialog {
    Q_OBJECT
public:
    // The links are this build's unless a test gives others.
    TOProgramuDialog(QWidget* parent, TAsker& asker, AboutContent content = BuiltAboutContent());

    void Label13Click();  // the web site, when there is one
    void Label12Click();  // the support mail address, when there is one
    // Every text in the current language.
    void ApplyTexts();

    TPanel* Panel1;
    QLabel* ProgramIcon;
    QLabel* Label1;
    QLabel* LabelPurpose = nullptr;
    QLabel* LabelSupport = nullptr;
    QLabel* Label2;
    TLinkLabel* Label12;
    TLinkLabel* Label13;
    QLabel* LabelKeys;
    QLabel* LabelLanguage;
    QComboBox* LanguageCombo;
    QPushButton* OKButton;

protected:
    // Opens on "OK", so that Enter and Space close it.
    void showEvent(QShowEvent* event) override;

signals:
    // The pupil picked a language in the list.
    void LanguageChosen(const partivo::Language& language);

private:
    TAsker& asker_;
    AboutContent content_;
    std::vector<std::pair<QLabel*, QLabel*>> keyLines_;  // keys, what they do
};

}  // namespace partivo
