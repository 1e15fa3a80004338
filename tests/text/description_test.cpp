/*
 * Checks how description files become lines of text: their line ends and encodings, the files that
 * are refused and the reasons given, the cutting of long lines, and the choice between a
 * language's text and the English one. Most tests write a file into a folder of their own, to
 * which the fixture points the reader, and then read it by its bare name. That folder and the
 * catalogue of translations are settings that outlast a test, so the fixtures put them back
 * afterwards.
 */
#include "text/Description.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <ostream>
#include <string>

#include "i18n/Catalogue.h"
#include "i18n/Language.h"
#include "text/Translation.h"
#include "support/ScratchFolder.h"
#include "support/TempPath.h"

namespace partivo {
namespace {

class DescriptionFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // A parameterised test's name holds a slash, which TempPath turns into a dash, so this
        // stays a single folder to remove.
        dir_ = testing::TempPath(std::string("desc-") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        SetDescriptionDir(dir_);
    }
    void TearDown() override {
        // Reset before the folder goes, so that no later test is left pointing at a removed one.
        SetDescriptionDir(std::filesystem::path());
        std::filesystem::remove_all(dir_);
    }
    void Write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps the line ends exactly as the test spells them.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::filesystem::path dir_;
};

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

// DescriptionFiles is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class LineEnds : public DescriptionFiles, public ::testing::WithParamInterface<LineCase> {};

// Line ends of every kind split lines and never reach the text control; a
// line end at the end of the file adds no empty line.
TEST_P(LineEnds, SplitIntoLines) {
    Write("DES1.QDT", GetParam().bytes);
    const DescriptionText text = ReadDescription("DES1.QDT");
    ASSERT_TRUE(text.ok);
    EXPECT_EQ(text.lines, GetParam().lines);
}

// Strings with zero bytes are given a length, since a plain literal would end at the first zero:
// the 14 of "utf16le" are the 2-byte mark and six 2-byte units. Some literals are split because a
// hex escape would swallow a following a or b. In the pair case D83D gives 0x3D << 10 and DE00
// gives 0x200; with 0x10000 added that is U+1F600, the four bytes expected.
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
        LineCase{"valid_utf8_kept", "\xC5\xA1ola \xE2\x86\x92", {"\xC5\xA1ola \xE2\x86\x92"}},
        // What a Windows editor saves as "Unicode": UTF-16 after a mark.
        LineCase{"utf16le", std::string("\xFF\xFEH\0i\0\r\0\n\0\x61\x01!\0", 14), {"Hi", "\xC5\xA1!"}},
        LineCase{"utf16be", std::string("\xFE\xFF\0H\0i\0\n\x01\x61", 10), {"Hi", "\xC5\xA1"}},
        LineCase{"utf16le_surrogate_pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6),
                 {"\xF0\x9F\x98\x80"}},
        LineCase{"utf16le_lone_surrogate", std::string("\xFF\xFE\x3D\xD8x\0", 6), {"\xEF\xBF\xBDx"}},
        LineCase{"utf16le_odd_last_byte", std::string("\xFF\xFE"
                                                      "a\0b",
                                                      5),
                 {"a\xEF\xBF\xBD"}},
        LineCase{"utf16_mark_only", "\xFE\xFF", {}},
        // Without a mark, UTF-16 is not guessed: it stays bytes as UTF-8.
        LineCase{"no_mark_no_guess", std::string("a\0", 2), {std::string("a\0", 2)}},
        LineCase{"utf8_mark_then_crlf", "\xEF\xBB\xBF\r\nx", {"", "x"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file is an error value naming the full path, never an exception.
TEST_F(DescriptionFiles, MissingFileReportsTheFullPath) {
    const DescriptionText text = ReadDescription("DES7.QDT");
    EXPECT_FALSE(text.ok);
    // The path is filled in on failure too.
    EXPECT_EQ(text.path, dir_ / "DES7.QDT");
    EXPECT_EQ(text.error, "Cannot open file " + (dir_ / "DES7.QDT").string());
    EXPECT_TRUE(text.lines.empty());
}

TEST_F(DescriptionFiles, FolderInPlaceOfAFileIsAnError) {
    // On Linux a folder can be opened for reading and only the read fails, so a successful open
    // does not prove there is a file.
    std::filesystem::create_directories(dir_ / "DES3.QDT");
    EXPECT_FALSE(ReadDescription("DES3.QDT").ok);
}

// Long texts are read whole up to the limit.
TEST_F(DescriptionFiles, LongFileUpToTheLimitIsReadWhole) {
    std::string bytes;
    for (int i = 0; i < 5190; ++i) bytes += std::string(200, 'x') + "\r\n";
    // The loop made 5190 * 202 = 1048380 bytes; these 196 bring the file to exactly 1048576, the
    // largest size accepted.
    bytes += std::string(kMaxDescriptionBytes - bytes.size(), 'y');  // 196 bytes
    Write("DES4.QDT", bytes);
    const DescriptionText text = ReadDescription("DES4.QDT");
    ASSERT_TRUE(text.ok) << text.error;
    EXPECT_EQ(text.lines.size(), 5191u);
    EXPECT_EQ(text.lines.back(), std::string(196, 'y'));
    // Each CR LF comes back as a single line feed, so the joined text is one byte shorter for each
    // of the 5190 line ends.
    EXPECT_EQ(JoinLines(text.lines).size(), kMaxDescriptionBytes - 5190);
}

// One byte past the limit the user is told plainly, as for a missing file.
TEST_F(DescriptionFiles, FileOverTheLimitIsRefusedWithAReason) {
    Write("DES4.QDT", std::string(kMaxDescriptionBytes + 1, 'x'));
    const DescriptionText text = ReadDescription("DES4.QDT");
    EXPECT_FALSE(text.ok);
    EXPECT_TRUE(text.lines.empty());
    EXPECT_EQ(text.error, "Cannot open file " + (dir_ / "DES4.QDT").string() +
                              ": it is larger than 1 MB, far more than a description");
}

TEST_F(DescriptionFiles, LinkToDevZeroIsRefusedAtOnce) {
    if (!test::kSpecialFiles) GTEST_SKIP() << "no pipes, devices or link loops here";
    // /dev/zero never ends, so a reader that went on to the end of the file would not come back.
    std::filesystem::create_symlink("/dev/zero", dir_ / "DES1.QDT");
    const DescriptionText text = ReadDescription("DES1.QDT");
    EXPECT_FALSE(text.ok);
    EXPECT_EQ(text.error,
              "Cannot open file " + (dir_ / "DES1.QDT").string() + ": it is not a text file");
}

// A pipe with nobody writing once blocked the window for ever. If the read
// waits, the test frees it by opening the writing end, and fails.
TEST_F(DescriptionFiles, PipeWithoutWriterIsRefusedWithoutWaiting) {
    if (!test::kSpecialFiles) GTEST_SKIP() << "no pipes, devices or link loops here";
    const auto fifo = dir_ / "DES6.QDT";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Read on another thread, so that this one can notice when the read hangs.
    auto read = std::async(std::launch::async, [] { return ReadDescription("DES6.QDT"); });
    // The 20 seconds are a limit, not a delay: the wait ends as soon as the read does. On a
    // timeout, opening the writing end releases the blocked reader and closing it gives end of
    // file. Without that, the future's destructor would itself wait for ever.
    if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ::close(::open(fifo.c_str(), O_WRONLY));
        read.wait();
        FAIL() << "the read waited for a writer";
    }
    EXPECT_FALSE(read.get().ok);
}

struct CutCase {
    const char* name;
    std::string character;            // repeated to make one long line
    std::size_t count;
    std::vector<std::size_t> pieces;  // byte lengths of the lines shown
    friend void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
};

// Needs no folder, because DescriptionLines takes the text directly.
class LongLines : public ::testing::TestWithParam<CutCase> {};

// An overlong line is cut into lines of at most 16384 bytes, never inside a
// character: 16384 is not a multiple of 3, so the arrows' cut comes a byte early.
TEST_P(LongLines, AreCutBetweenCharacters) {
    const CutCase& c = GetParam();
    std::string bytes;
    for (std::size_t i = 0; i < c.count; ++i) bytes += c.character;
    // The short second line shows that cutting one line leaves the next alone.
    const auto lines = DescriptionLines(bytes + "\nend");
    // Must hold before the loop, which indexes `lines` by the expected pieces.
    ASSERT_EQ(lines.size(), c.pieces.size() + 1);
    std::string joined;
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
        EXPECT_EQ(lines[i].size(), c.pieces[i]) << "piece " << i;
        // A cut inside a character would leave a broken sequence at the edge of a piece.
        EXPECT_EQ(ValidUtf8(lines[i]), lines[i]) << "piece " << i;
        joined += lines[i];
    }
    // The pieces put together give the line back, so a cut neither drops nor adds a byte.
    EXPECT_EQ(joined, bytes);
    EXPECT_EQ(lines.back(), "end");
}

// A line of exactly 16384 bytes stays whole. For three-byte characters 5461 fit, 5461 * 3 = 16383,
// and the other 539 make 1617 bytes. The 4097 four-byte ones fill 16384 exactly and leave one
// over.
INSTANTIATE_TEST_SUITE_P(
    Text, LongLines,
    ::testing::Values(CutCase{"at_the_limit", "x", 16384, {16384}},
                      CutCase{"ascii", "x", 40000, {16384, 16384, 7232}},
                      CutCase{"two_byte", "\xC5\xA1", 10000, {16384, 3616}},
                      CutCase{"three_byte", "\xE2\x86\x92", 6000, {16383, 1617}},
                      CutCase{"four_byte", "\xF0\x9F\x98\x80", 4097, {16384, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- languages ------------------------------------------------------------------

class LanguageFiles : public DescriptionFiles {
  protected:
    // Clears the catalogue that UseLanguage loaded, then calls the base class by name, since this
    // override would otherwise leave the folder in place.
    void TearDown() override {
        SetCatalogue(Catalogue());
        DescriptionFiles::TearDown();
    }
    void WriteIn(const std::string& folder, const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(dir_ / folder);
        std::ofstream(dir_ / folder / name, std::ios::binary) << bytes;
    }
    // The result is dereferenced unchecked, so `code` must be one that FindLanguage knows.
    static const Language& Lang(std::string_view code) { return *FindLanguage(code); }
};

TEST_F(LanguageFiles, ATextOfTheLanguageComesFromItsFolderAndTheRestIsEnglish) {
    Write("DES1.QDT", "English one\n");
    Write("DES2.QDT", "English two\n");
    WriteIn("sl", "DES1.QDT", "Prvi\n");
    WriteIn("po", "sl.po", "msgid \"Exit\"\nmsgstr \"Izhod\"\n");
    // UseLanguage returns the errors it met, so an empty list means that the catalogue was read.
    EXPECT_TRUE(UseLanguage(Lang("sl")).empty());
    EXPECT_EQ(Translate("Exit"), "Izhod");
    EXPECT_EQ(ReadDescription("DES1.QDT").lines, std::vector<std::string>{"Prvi"});
    // There is no sl/DES2.QDT, so the reader falls back to the file in the main folder.
    EXPECT_EQ(ReadDescription("DES2.QDT").lines, std::vector<std::string>{"English two"});
    EXPECT_EQ(DescriptionPath("DES2.QDT"), dir_ / "DES2.QDT");
    // Back to English: the folder of another language is not read.
    EXPECT_TRUE(UseLanguage(kEnglish).empty());
    EXPECT_EQ(ReadDescription("DES1.QDT").lines, std::vector<std::string>{"English one"});
    EXPECT_EQ(Translate("Exit"), "Exit");
}

TEST_F(LanguageFiles, AMissingTextIsReportedWithTheEnglishPathInTheLanguage) {
    // Octal escapes end after three digits, whereas a hex escape before "ffnen" would take the f's
    // with it. These are the UTF-8 bytes of the letters expected below.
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
    // No fr.po was written, which gives one error; the French description is still used, as its
    // folder does not depend on the catalogue.
    const std::vector<PoError> missing = UseLanguage(Lang("fr"));
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].message.find("fr.po"), std::string::npos);
    EXPECT_EQ(Translate("Exit"), "Exit");
    // The texts of the language are there, so they are read.
    EXPECT_EQ(ReadDescription("DES1.QDT").lines, std::vector<std::string>{"Fran\u00e7ais"});

    WriteIn("po", "es.po", "msgid \"Exit\"\nmsgstr \"Salir\"\n\nmsgid \"Back\nmsgstr \"x\"\n");
    const std::vector<PoError> broken = UseLanguage(Lang("es"));
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0].line, 4);
    EXPECT_EQ(Translate("Exit"), "Salir");  // what could be read is used
}

TEST_F(LanguageFiles, ThePseudoLanguageIsMadeFromTheTemplate) {
    // A template's translations are empty, so the expected text has to come from the msgid. The
    // first entry, with an empty msgid, is the header.
    WriteIn("po", "partivo.pot", "msgid \"\"\nmsgstr \"\"\n\nmsgid \"Back\"\nmsgstr \"\"\n");
    Write("DES1.QDT", "English\n");
    EXPECT_TRUE(UseLanguage(kPseudo).empty());
    EXPECT_EQ(Translate("Back"), Pseudolocalize("Back"));
    // The pseudo language has no folder of descriptions here, so the English text is read
    // unaltered.
    EXPECT_EQ(ReadDescription("DES1.QDT").lines, std::vector<std::string>{"English"});
}

TEST(JoinLines, NoTrailingLineEnd) {
    // Line ends go between lines only, so three lines have two, and the empty middle line shows as
    // two in a row.
    EXPECT_EQ(JoinLines({"a", "", "b"}), "a\n\nb");
    EXPECT_EQ(JoinLines({}), "");
}

}  // namespace
}  // namespace partivo
