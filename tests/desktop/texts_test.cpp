// The desktop window against the list of texts: every text it shows has a
// template entry, every room in the list is the room the widget really
// gives, and the core measures text as Qt does.
#include "text/Texts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "base/Globali.h"
#include "desktop/OpenWindow.h"
#include "desktop/Wait.h"
#include "i18n/Language.h"
#include "platform/BuildInfo.h"
#include "platform/Font.h"
#include "text/Description.h"
#include "text/Translation.h"
#include "text/WindowTexts.h"
#include "desktop/Asker.h"
#include "desktop/Osnokno.h"
#include "desktop/Widgets.h"
#include "support/TempPath.h"

namespace partivo {
namespace {

class RecordingAsker : public TAsker {
  public:
    QStringList errors;
    bool AskExit(QWidget*) override { return false; }
    void ShowError(QWidget*, const QString& message) override { errors << message; }
    void RunModal(QDialog*) override {}
    void OpenUrl(const QUrl&) override {}
    QString AskSaveFile(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
};

// A main window set up for one screen, its descriptions from a folder in
// which DES5.QDT is missing (so that the error box is shown once).
class ShownTexts : public ::testing::Test {
  protected:
    void Open(int width, int height) {
        dir_ = testing::TempPath("texts-" + std::to_string(width) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        for (const char* name :
             {"DES1", "DES2", "DES3", "DES4", "DES6", "DES7", "DES8", "DES9", "DES81", "DES82",
              "DES83", "DES11", "DES12", "DES13", "DES14", "DES15"}) {
            std::ofstream(dir_ / (std::string(name) + ".QDT"), std::ios::binary) << name << "\n";
        }
        SetDescriptionDir(dir_);
        OpenWindow(window_, QRect(0, 0, width, height), asker_);
    }
    void TearDown() override {
        window_.reset();
        SetDescriptionDir(std::filesystem::path());
        std::filesystem::remove_all(dir_);
    }

    // Every text the window and its dialogs show now.
    void Collect(std::set<std::string>& texts) {
        const auto add = [&](const QString& s) {
            if (!s.isEmpty()) texts.insert(s.toStdString());
        };
        QList<QWidget*> widgets = window_->findChildren<QWidget*>();
        widgets << window_.get();
        for (QWidget* w : widgets) {
            if (w->isWindow()) add(w->windowTitle());
            add(w->toolTip());
            // The pictures' names and descriptions are made from the titles and of
            // sentences (access/Describe.cpp).
            if (!qobject_cast<TImageView*>(w)) {
                add(w->accessibleName());
                add(w->accessibleDescription());
            }
            if (auto* label = qobject_cast<QLabel*>(w)) add(label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text());
            if (auto* panel = qobject_cast<TPanel*>(w)) add(panel->Caption());
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                for (int i = 0; i < combo->count(); ++i) add(combo->itemText(i));
            }
        }
        for (const QString& error : asker_.errors) add(error);
    }

    RecordingAsker asker_;
    std::unique_ptr<TGlavnoOkno> window_;
    std::filesystem::path dir_;
};

// Whether a shown text is an entry of the list: its English exactly, with a
// directive standing for any text, or following the text it is drawn after.
bool Listed(const std::string& shown) {
    for (const UiText& t : UiTexts()) {
        QString pattern = QRegularExpression::escape(QString::fromStdString(std::string(t.msgid)));
        // "%s" and "%1$s" stand for any text ("$" is escaped by now).
        pattern.replace(QRegularExpression(QStringLiteral(R"(\\?%(\d\\\$)?s)")), QStringLiteral(".+"));
        const QRegularExpression exact(QRegularExpression::anchoredPattern(pattern));
        if (exact.match(QString::fromStdString(shown)).hasMatch()) return true;
        for (const TextPlace& place : t.places) {
            if (!place.after.empty() && shown == std::string(place.after) + std::string(t.msgid))
                return true;
        }
    }
    return false;
}

// A line of the About box's list of keys: names in words that are listed,
// digits, letters, signs and arrows (also after "Alt+"), which read alike
// in every language.
bool IsKeyList(const std::string& shown) {
    const auto isKey = [](const std::string& key) {
        if (FindUiText(key, "key") != nullptr || key.size() == 1) return true;
        // The function keys, F1 to F12, read alike in every language.
        if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F' &&
            std::all_of(key.begin() + 1, key.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return true;
        }
        const std::string rest = key.rfind("Alt+", 0) == 0 ? key.substr(4) : key;
        return !rest.empty() && static_cast<unsigned char>(rest[0]) >= 0x80;
    };
    std::size_t start = 0;
    while (true) {
        const std::size_t end = shown.find(", ", start);
        if (!isKey(shown.substr(start, end == std::string::npos ? end : end - start))) return false;
        if (end == std::string::npos) return true;
        start = end + 2;
    }
}

TEST_F(ShownTexts, EveryTextOfEveryViewHasATemplateEntry) {
    Open(1024, 768);
    std::set<std::string> texts;
    for (int c = 1; c <= 9; ++c) {
        ASSERT_TRUE(window_->GetWorld().SetChapter(c));
        for (int m = 1; m <= 4; ++m) {
            for (int lattice = 0; lattice <= 3; ++lattice) {
                ASSERT_TRUE(window_->GetWorld().PickMolecule(m));
                ASSERT_TRUE(window_->GetWorld().PickLattice(lattice));
                window_->ShowChapter();
                Collect(texts);
            }
        }
    }
    for (int k = 0; k < 5; ++k) {
        window_->ShowSubstanceDialog(k);
        Collect(texts);
    }
    window_->Act(ControlAction::Barrier);  // the barrier's other caption
    Collect(texts);
    ASSERT_FALSE(asker_.errors.isEmpty());  // chapter 5's text is missing

    // Names and addresses are not translated; each language is named in itself.
    std::set<std::string> untranslated = {"Partivo", std::string(kWebAddress),
                                          std::string(kSupportMail)};
    for (const Language& language : kLanguages) untranslated.insert(std::string(language.name));
    int listed = 0;
    for (const std::string& text : texts) {
        if (untranslated.count(text)) continue;
        EXPECT_TRUE(Listed(text) || IsKeyList(text))
            << "\"" << text << "\" has no entry in text/Texts.cpp";
        ++listed;
    }
    EXPECT_GE(listed, 60);
}

// Whether a widget shows a text or says one to a screen reader.
bool HasText(const QWidget* w) {
    if (w->isWindow() && !w->windowTitle().isEmpty()) return true;
    if (!w->toolTip().isEmpty() || !w->accessibleName().isEmpty() ||
        !w->accessibleDescription().isEmpty())
        return true;
    if (auto* label = qobject_cast<const QLabel*>(w)) return !label->text().isEmpty();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return !button->text().isEmpty();
    if (auto* panel = qobject_cast<const TPanel*>(w)) return !panel->Caption().isEmpty();
    return false;
}

// The controls' texts come from one table, which the page shows too: each
// control it names is in the window, its dialogs or the exit question, and
// each widget with a text has its entry, but for those whose texts are made
// elsewhere.
TEST_F(ShownTexts, TheTableAndTheWindowNameTheSameControls) {
    Open(1024, 768);
    const std::unique_ptr<QMessageBox> exitQuestion = ExitQuestion(window_.get());
    QList<QWidget*> widgets = window_->findChildren<QWidget*>();
    widgets << window_.get();

    // The page alone has these: the molecule buttons' group, and the note
    // that a page cannot close itself.
    const std::set<QString> pageOnly = {"MoleculeGroup", "ExitNote", "OpisGumb"};
    // The program's and the chapter's titles, the display's name and
    // description, the substance box's header and text, the About box's
    // name, version and addresses, and the question in the exit box's own label.
    const std::set<QString> madeElsewhere = {
        "GlavnoOkno", "NaslovPanel",  "PrikazImage", "SnoviPanel", "SnoviMemo",      "Label1",
        "Label2",     "LabelSupport", "Label12",     "Label13",    "qt_msgbox_label"};
    std::set<QString> inWindow, inTable;
    for (const ControlText& c : ControlTexts()) inTable.insert(QString::fromUtf8(c.control));
    for (QWidget* w : widgets) {
        const QString name = w->objectName();
        inWindow.insert(name);
        if (!HasText(w) || inTable.count(name) || madeElsewhere.count(name)) continue;
        if (name.contains(QRegularExpression(QStringLiteral("^LabelKeys(What)?\\d+$")))) continue;
        // A text area's scroll bars are named after it.
        if (qobject_cast<QScrollBar*>(w) &&
            qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget()))
            continue;
        ADD_FAILURE() << w->metaObject()->className() << " \"" << name.toStdString()
                      << "\" has a text but no entry in text/WindowTexts.cpp";
    }
    for (const QString& name : inTable) {
        EXPECT_NE(inWindow.count(name), pageOnly.count(name))
            << name.toStdString()
            << (pageOnly.count(name) ? " is in the window" : " is not in the window");
    }
}

struct ExitCase {
    const char* code;
    const char* question;
    const char* yes;
    const char* no;
    friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.code; }
};

class ExitQuestions : public ::testing::TestWithParam<ExitCase> {
  protected:
    void TearDown() override { UseLanguage(kEnglish); }
};

TEST_P(ExitQuestions, AreAskedInTheCurrentLanguage) {
    const ExitCase& c = GetParam();
    ASSERT_TRUE(UseLanguage(*FindLanguage(c.code)).empty());
    const std::unique_ptr<QMessageBox> box = ExitQuestion(nullptr);
    EXPECT_EQ(box->text().toStdString(), c.question);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text().toStdString(), c.yes);
    EXPECT_EQ(box->button(QMessageBox::No)->text().toStdString(), c.no);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
    EXPECT_EQ(box->windowTitle(), "Partivo");
}

INSTANTIATE_TEST_SUITE_P(Languages, ExitQuestions,
                         ::testing::Values(ExitCase{"en", "Do you want to exit?", "&Yes", "&No"},
                                           ExitCase{"de", "Möchtest du das Programm beenden?",
                                                    "&Ja", "&Nein"},
                                           ExitCase{"sl", "Ali želiš končati?", "&Da", "&Ne"}),
                         [](const auto& info) { return std::string(info.param.code); });

// The widget a place names, in the window or one of its dialogs.
QWidget* ControlOf(QWidget* window, std::string_view name) {
    return window->findChild<QWidget*>(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

class Rooms : public ShownTexts, public ::testing::WithParamInterface<int> {};

// The list's rooms are those of the real widgets: the same font, and the
// width the widget leaves for its text.
TEST_P(Rooms, AreTheRoomsOfTheRealWidgets) {
    const int c = GetParam();
    Open(kRoomScreens[c].width, kRoomScreens[c].height);
    // The rooms of the window's own layout, for the client area its frame leaves.
    const WindowLayout& layout = window_->Layout();
    ASSERT_EQ(layout.screenClass, c);
    int checked = 0;
    for (const UiText& t : UiTexts()) {
        for (const TextPlace& place : t.places) {
            const TextRoom room = RoomIn(place, layout);
            if (room.fit == Fit::Free) continue;
            QWidget* w = ControlOf(window_.get(), place.control);
            ASSERT_NE(w, nullptr) << place.control;
            const std::string where =
                std::string(place.control) + " for \"" + std::string(t.msgid) + "\"";
            if (!room.drawnByCore) {
                const QFontInfo font(w->font());
                EXPECT_EQ(font.pixelSize(), room.font.PixelSize()) << where;
                EXPECT_EQ(font.bold(), room.font.bold || room.font.face == "System") << where;
                EXPECT_EQ(font.italic(), room.font.italic) << where;
            }
            EXPECT_LE(room.width, w->width()) << where;
            // Labels wrap in their whole box; buttons keep only a frame or a
            // picture for themselves. (A panel's caption may end at a button
            // laid over it.)
            auto* label = qobject_cast<QLabel*>(w);
            if (label != nullptr && room.fit == Fit::Wrapped &&
                label->text().toStdString() == t.msgid) {
                EXPECT_EQ(room.width, w->width()) << where;
                EXPECT_EQ(room.height, w->height()) << where;
            } else if (qobject_cast<QAbstractButton*>(w) != nullptr) {
                EXPECT_GE(room.width, w->width() - 30) << where;
            }
            ++checked;
        }
    }
    EXPECT_GE(checked, 50);
}

INSTANTIATE_TEST_SUITE_P(Screens, Rooms, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "class" + std::to_string(info.param); });

// The substance dialog's text area is the room its texts are checked against.
TEST_F(ShownTexts, TheSubstanceTextRoomIsTheDialogsTextArea) {
    Open(1024, 768);
    window_->ShowSubstanceDialog(0);
    auto* memo = window_->findChild<QPlainTextEdit*>(QStringLiteral("SnoviMemo"));
    ASSERT_NE(memo, nullptr);
    memo->show();
    memo->ensurePolished();
    const TextRoom room = SubstanceDescriptionRoom();
    const int margin = static_cast<int>(memo->document()->documentMargin());
    EXPECT_EQ(room.width,
              memo->width() - 2 * memo->frameWidth() - 2 * margin - memo->cursorWidth());
    EXPECT_EQ(room.height, memo->height() - 2 * memo->frameWidth() - 2 * margin);
    EXPECT_EQ(QFontInfo(memo->font()).pixelSize(), room.font.PixelSize());
}

// The fit of every text is measured in the core: its widths and line
// spacing must be Qt's, to a pixel or so (and never narrower).
TEST(CoreMetrics, AgreeWithTheToolkit) {
    for (const int pixels : {11, 13, 16, 19}) {
        for (const bool bold : {false, true}) {
            const FontStyle style{"MS Sans Serif", pixels, false, bold};
            const QFontMetrics qt(ToQFont(style));
            Font core;
            core.pixelHeight = pixels;
            core.bold = bold;
            EXPECT_EQ(MeasureText(core, "V").lineSpacing, qt.lineSpacing())
                << pixels << (bold ? " bold" : "");
            EXPECT_EQ(LinesFitting(style, 55), (55 - qt.height()) / qt.lineSpacing() + 1) << pixels;
            for (const UiText& t : UiTexts()) {
                if (t.msgid.find('\n') != std::string_view::npos) continue;
                // The launcher's and the software centre's texts are not drawn here.
                if (t.source.starts_with("packaging/")) continue;
                const std::string text(t.msgid);
                const int coreWidth = ToolkitTextWidth(core, text);
                const int qtWidth = qt.horizontalAdvance(QString::fromStdString(text));
                EXPECT_GE(coreWidth, qtWidth - 1) << text << " at " << pixels;
                EXPECT_LE(coreWidth, qtWidth + 4) << text << " at " << pixels;
            }
        }
    }
}

}  // namespace
}  // namespace partivo
