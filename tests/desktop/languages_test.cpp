// The window in every language at the smallest screen of each class,
// measured as the toolkit lays it out: every caption fits its control. The
// pseudo-language (accented, 40 % longer, in brackets) shows each text that
// does not go through the catalogue, and that the measuring finds texts that
// do not fit.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/Globali.h"
#include "desktop/FakeAsker.h"
#include "desktop/OpenWindow.h"
#include "i18n/Catalogue.h"
#include "i18n/Language.h"
#include "platform/BuildInfo.h"
#include "text/Texts.h"
#include "text/Translation.h"
#include "desktop/Oprog.h"
#include "desktop/Osnokno.h"
#include "desktop/Snovid.h"

namespace partivo {
namespace {

struct Shown {
    QWidget* widget;
    QString text;
    int need = 0;  // pixels the text needs
    int room = 0;  // pixels the control leaves it
};

QString WithoutAccessKey(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Where a panel's caption ends: at its frame, or at a control laid over it.
int PanelRoom(const TPanel* panel) {
    int right = panel->width() - 2;
    for (const QWidget* child :
         panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->y() < panel->height() / 2 + 1 && child->x() > 0) {
            right = std::min(right, child->x() - 2);
        }
    }
    return right - 3;  // the caption starts inside the bevel
}

// Every text on show in `window` with what it needs and what it has.
std::vector<Shown> TextsOnShow(QWidget* window) {
    std::vector<Shown> shown;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            const QRect r = label->contentsRect();
            const QString text = WithoutAccessKey(label->text());
            if (label->wordWrap()) {
                // Every line, and its longest word, inside the box.
                int widest = 0;
                for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")))) {
                    widest = std::max(widest, label->fontMetrics().horizontalAdvance(word));
                }
                shown.push_back({w, text, label->heightForWidth(r.width()), r.height()});
                shown.push_back({w, text, widest, r.width()});
            } else {
                shown.push_back({w, text, label->fontMetrics().horizontalAdvance(text), r.width()});
            }
        } else if (auto* push = qobject_cast<QPushButton*>(w)) {
            if (push->text().isEmpty()) continue;
            // The text and its picture inside the style's contents rectangle.
            QStyleOptionButton option;
            option.initFrom(push);
            const QRect contents =
                push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            const QString text = WithoutAccessKey(push->text());
            const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
            shown.push_back(
                {w, text, push->fontMetrics().horizontalAdvance(text) + icon, contents.width()});
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // Tool buttons draw their text over their whole face.
            if (button->text().isEmpty()) continue;
            const QString text = WithoutAccessKey(button->text());
            shown.push_back(
                {w, text, button->fontMetrics().horizontalAdvance(text), button->width()});
        } else if (auto* panel = qobject_cast<TPanel*>(w)) {
            if (panel->Caption().isEmpty()) continue;
            shown.push_back({w, panel->Caption(),
                             panel->fontMetrics().horizontalAdvance(panel->Caption()),
                             PanelRoom(panel)});
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The chapter list cuts its items off; the language list shows its own names.
            if (combo->objectName() != QLatin1String("SekvencaCombo")) continue;
            for (int i = 0; i < combo->count(); ++i) shown.push_back({w, combo->itemText(i), 0, 0});
        }
        if (!w->toolTip().isEmpty()) shown.push_back({w, w->toolTip(), 0, 0});
        if (!w->accessibleName().isEmpty()) shown.push_back({w, w->accessibleName(), 0, 0});
        if (!w->accessibleDescription().isEmpty())
            shown.push_back({w, w->accessibleDescription(), 0, 0});
    }
    return shown;
}

// A text that is English in the pseudo-language: a word of plain letters
// outside its brackets that is not a name.
bool Untranslated(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\[[^\\]]*\\]")));
    for (const Language& language : kLanguages)
        text.remove(QString::fromUtf8(language.name.data()));
    for (std::string_view name :
         {std::string_view("Partivo"), std::string_view("Alt"), kWebAddress, kSupportMail}) {
        if (!name.empty())
            text.remove(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
}

struct LanguageCase {
    const char* code;
    int screenClass;
    friend void PrintTo(const LanguageCase& c, std::ostream* os) {
        *os << c.code << " class " << c.screenClass;
    }
};

class Languages : public ::testing::TestWithParam<LanguageCase> {
  protected:
    void SetUp() override {
        const LanguageCase& c = GetParam();
        const Language* language = FindLanguage(c.code);
        ASSERT_NE(language, nullptr);
        ASSERT_TRUE(UseLanguage(*language).empty());
        const ScreenSize s = kRoomScreens[static_cast<std::size_t>(c.screenClass)];
        OpenWindow(window_, QRect(0, 0, s.width, s.height), asker_);
    }
    void TearDown() override {
        window_.reset();
        UseLanguage(kEnglish);
    }

    // Every view, the barrier's other caption, both dialogs.
    std::vector<Shown> EverythingShown() {
        std::vector<Shown> all;
        const auto add = [&](QWidget* window) {
            for (Shown& s : TextsOnShow(window)) all.push_back(std::move(s));
        };
        const int views[][3] = {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {2, 3, 0}, {2, 4, 0},
                                {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}, {7, 1, 0},
                                {8, 1, 0}, {8, 1, 1}, {8, 1, 2}, {8, 1, 3}, {9, 1, 0}};
        for (const auto& v : views) {
            EXPECT_TRUE(window_->GetWorld().SetChapter(v[0]));
            EXPECT_TRUE(window_->GetWorld().PickMolecule(v[1]));
            EXPECT_TRUE(window_->GetWorld().PickLattice(v[2]));
            window_->ShowChapter();
            add(window_.get());
        }
        window_->Act(ControlAction::Barrier);
        EXPECT_TRUE(window_->GetWorld().SetChapter(6));
        window_->ShowChapter();
        add(window_.get());
        for (QDialog* dialog : {static_cast<QDialog*>(window_->SubstanceDialog()),
                                static_cast<QDialog*>(window_->AboutDialog())}) {
            if (dialog == window_->SubstanceDialog()) window_->ShowSubstanceDialog(1);
            dialog->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog, kPatienceMs));
            add(dialog);
            dialog->hide();
        }
        return all;
    }

    FakeAsker asker_;
    std::unique_ptr<TGlavnoOkno> window_;
};

TEST_P(Languages, EveryCaptionFitsItsControl) {
    for (const Shown& s : EverythingShown()) {
        EXPECT_LE(s.need, s.room) << s.widget->objectName().toStdString() << ": \""
                                  << s.text.toStdString() << "\" needs " << s.need << " px, has "
                                  << s.room;
    }
}

// In the pseudo-language every text that went through the catalogue is in
// brackets: a plain English word shows one that did not. And 40 % more
// text than the English does not fit everywhere: the measuring above finds it.
using PseudoLanguage = Languages;

TEST_P(PseudoLanguage, ShowsWhatIsNotTranslatedAndWhatDoesNotFit) {
    int tooLong = 0;
    for (const Shown& s : EverythingShown()) {
        EXPECT_FALSE(Untranslated(s.text))
            << s.widget->objectName().toStdString() << " shows \"" << s.text.toStdString()
            << "\", which is not in the catalogue";
        tooLong += s.need > s.room;
    }
    EXPECT_GT(tooLong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, Languages,
    ::testing::Values(LanguageCase{"en", 0}, LanguageCase{"en", 1}, LanguageCase{"en", 2},
                      LanguageCase{"sl", 0}, LanguageCase{"sl", 1}, LanguageCase{"sl", 2},
                      LanguageCase{"de", 0}, LanguageCase{"de", 1}, LanguageCase{"de", 2},
                      LanguageCase{"es", 0}, LanguageCase{"es", 1}, LanguageCase{"es", 2},
                      LanguageCase{"fr", 0}, LanguageCase{"fr", 1}, LanguageCase{"fr", 2}),
    [](const auto& info) {
        return std::string(info.param.code) + "_class" + std::to_string(info.param.screenClass);
    });

// 40 % more text does not fit everywhere, least on the smallest screens.
INSTANTIATE_TEST_SUITE_P(Accented, PseudoLanguage,
                         ::testing::Values(LanguageCase{"qps", 0}, LanguageCase{"qps", 2}),
                         [](const auto& info) {
                             return "class" + std::to_string(info.param.screenClass);
                         });

}  // namespace
}  // namespace partivo
