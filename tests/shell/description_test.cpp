/*
 * Checks how description texts are found, split into lines and joined again, on real files in a
 * temporary folder. A fixture points the description folder there, a test writes its files, and
 * ReadDescription then returns either the lines or an error with the path. The language tests add
 * catalogues and per-language folders, which UseLanguage and later reads draw on, so files are
 * written before the language is chosen. Folder and catalogue are settings that outlive a test, so
 * the fixtures put them back afterwards.
 */
#include "shell/Description.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "i18n/Catalogue.h"
#include "i18n/Language.h"
#include "shell/Translation.h"
#include "support/TempPath.h"

namespace partivo {
namespace {

class DescriptionFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // A parameterised test's name holds a slash, as in SplitIntoLines/lf, so the path may span
        // several levels.
        dir_ = testing::TempPath(std::string("desc-") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        SetDescriptionDir(dir_);
    }
    void TearDown() override {
        // Cleared before the folder is deleted, so that the setting does not go on naming a folder
        // that is gone.
        SetDescriptionDir(std::filesystem::path());
        std::filesystem::remove_all(dir_);
    }
    void Write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps line ends exactly as given on every platform. The temporary stream
        // closes at the end of the statement, so the bytes are on disk before the test reads them.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::filesystem::path dir_;
};

struct LineCase {
    // Also the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class LineEnds : public DescriptionFiles, public ::testing::WithParamInterface<LineCase> {};

// Line ends of every kind split lines and never reach the text control; a
// line end at the end of the file adds no empty line.
TEST_P(LineEnds, SplitIntoLines) {
    Write("DES1.QDT", GetParam().bytes);
    const DescriptionText text = ReadDescription("DES1.QDT");
    ASSERT_TRUE(text.ok);
    EXPECT_EQ(text.lines, GetParam().lines);
}

// In invalid_utf8 the stray FF and the cut-off C3 each become EF BF BD, the replacement character.
// The literals are split because a hex escape would otherwise swallow the following b.
INSTANTIATE_TEST_SUITE_P(
    Files, LineEnds,
    ::testing::Values(
        LineCase{"lf", "one\ntwo\n", {"one", "two"}},
        LineCase{"crlf", "one\r\ntwo\r\n", {"one", "two"}},
        LineCase{"lone_cr", "one\rtwo", {"one", "two"}},
        LineCase{"empty_lines_kept", "a\r\n\r\nb", {"a", "", "b"}}, LineCase{"empty_file", "", {}},
        LineCase{"bom", "\xEF\xBB\xBFtitle\n", {"title"}},
        LineCase{"invalid_utf8",
                 "a\xFF"
                 "b\xC3",
                 {"a\xEF\xBF\xBD"
                  "b\xEF\xBF\xBD"}},
        LineCase{"valid_utf8_kept", "\xC5\xA1ola \xE2\x86\x92", {"\xC5\xA1ola \xE2\x86\x92"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file is an error value naming the full path, never an exception.
TEST_F(DescriptionFiles, MissingFileReportsTheFullPath) {
    const DescriptionText text = ReadDescription("DES7.QDT");
    EXPECT_FALSE(text.ok);
    EXPECT_EQ(text.path, dir_ / "DES7.QDT");
    // The English wording relies on no other catalogue being left in place by an earlier test.
    EXPECT_EQ(text.error, "Cannot open file " + (dir_ / "DES7.QDT").string());
    EXPECT_TRUE(text.lines.empty());
}

TEST_F(DescriptionFiles, FolderInPlaceOfAFileIsAnError) {
    // On Linux a folder can be opened for reading and fails only at the read, so checking the open
    // alone would not catch this.
    std::filesystem::create_directories(dir_ / "DES3.QDT");
    EXPECT_FALSE(ReadDescription("DES3.QDT").ok);
}

TEST_F(DescriptionFiles, VeryLongFileIsReadWhole) {
    std::string bytes;
    for (int i = 0; i < 20000; ++i) bytes += std::string(200, 'x') + "\r\n";
    Write("DES4.QDT", bytes);
    const DescriptionText text = ReadDescription("DES4.QDT");
    ASSERT_TRUE(text.ok);
    EXPECT_EQ(text.lines.size(), 20000u);
    // Each line counts 200 characters plus one separator, less the one missing after the last:
    // 4,019,999.
    EXPECT_EQ(JoinLines(text.lines).size(), 20000u * 201 - 1);
}

// --- languages ------------------------------------------------------------------

class LanguageFiles : public DescriptionFiles {
  protected:
    // The catalogue goes back to an empty one first, then the base class clears and deletes the
    // folder.
    void TearDown() override {
        SetCatalogue(Catalogue());
        DescriptionFiles::TearDown();
    }
    void WriteIn(const std::string& folder, const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(dir_ / folder);
        std::ofstream(dir_ / folder / name, std::ios::binary) << bytes;
    }
    // The code must be one that FindLanguage knows, as the result is dereferenced directly.
    static const Language& Lang(std::string_view code) { return *FindLanguage(code); }
};

TEST_F(LanguageFiles, ATextOfTheLanguageComesFromItsFolderAndTheRestIsEnglish) {
    Write("DES1.QDT", "English one\n");
    Write("DES2.QDT", "English two\n");
    WriteIn("sl", "DES1.QDT", "Prvi\n");
    WriteIn("po", "sl.po", "msgid \"Exit\"\nmsgstr \"Izhod\"\n");
    EXPECT_TRUE(UseLanguage(Lang("sl")).empty());
    EXPECT_EQ(Translate("Exit"), "Izhod");
    EXPECT_EQ(ReadDescription("DES1.QDT").lines, std::vector<std::string>{"Prvi"});
    EXPECT_EQ(ReadDescription("DES2.QDT").lines, std::vector<std::string>{"English two"});
    EXPECT_EQ(DescriptionPath("DES2.QDT"), dir_ / "DES2.QDT");
    // Back to English: the folder of another language is not read.
    EXPECT_TRUE(UseLanguage(kEnglish).empty());
    EXPECT_EQ(ReadDescription("DES1.QDT").lines, std::vector<std::string>{"English one"});
    EXPECT_EQ(Translate("Exit"), "Exit");
}

TEST_F(LanguageFiles, AMissingTextIsReportedWithTheEnglishPathInTheLanguage) {
    // Octal escapes end after three digits; a hex escape before "ffnen" would take in both f's.
    WriteIn("po", "de.po",
            "msgid \"Cannot open file %s\"\nmsgstr \"Die Datei %s l\303\244sst sich nicht "
            "\303\266ffnen\"\n");
    EXPECT_TRUE(UseLanguage(Lang("de")).empty());
    const DescriptionText text = ReadDescription("DES7.QDT");
    EXPECT_FALSE(text.ok);
    EXPECT_EQ(text.error,
              "Die Datei " + (dir_ / "DES7.QDT").string() + " l\u00e4sst sich nicht \u00f6ffnen");
}

TEST_F(LanguageFiles, AMissingOrBrokenCatalogueLeavesEnglishTextsAndSaysWhy) {
    Write("DES1.QDT", "English\n");
    WriteIn("fr", "DES1.QDT", "Fran\u00e7ais\n");
    const std::vector<PoError> missing = UseLanguage(Lang("fr"));
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].message.find("fr.po"), std::string::npos);
    EXPECT_EQ(Translate("Exit"), "Exit");
    // The texts of the language are there, so they are read.
    EXPECT_EQ(ReadDescription("DES1.QDT").lines, std::vector<std::string>{"Fran\u00e7ais"});

    // The quote left open after Back is on the fourth line, counted from 1; the entry before it is
    // complete and stays usable.
    WriteIn("po", "es.po", "msgid \"Exit\"\nmsgstr \"Salir\"\n\nmsgid \"Back\nmsgstr \"x\"\n");
    const std::vector<PoError> broken = UseLanguage(Lang("es"));
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0].line, 4);
    EXPECT_EQ(Translate("Exit"), "Salir");  // what could be read is used
}

TEST_F(LanguageFiles, ThePseudoLanguageIsMadeFromTheTemplate) {
    // The template's msgstr is empty, so the expected text is made from the msgid.
    WriteIn("po", "partivo.pot", "msgid \"\"\nmsgstr \"\"\n\nmsgid \"Back\"\nmsgstr \"\"\n");
    Write("DES1.QDT", "English\n");
    EXPECT_TRUE(UseLanguage(kPseudo).empty());
    EXPECT_EQ(Translate("Back"), Pseudolocalize("Back"));
    EXPECT_EQ(ReadDescription("DES1.QDT").lines, std::vector<std::string>{"English"});
}

TEST(JoinLines, NoTrailingLineEnd) {
    EXPECT_EQ(JoinLines({"a", "", "b"}), "a\n\nb");
    EXPECT_EQ(JoinLines({}), "");
}

}  // namespace
}  // namespace partivo
