/*
 * Checks how PO text is turned into entries, header fields and errors. Most tests hand a short
 * literal to ParsePo and look at the PoFile it returns; tables cover the escapes, the strings
 * continued over several lines and the broken entries. A broken entry must cost only itself, so
 * the error cases add a good entry and expect it to be read. The fixture near the end works with
 * real files in a directory of its own, to check what ReadPoFile accepts and refuses. The last
 * tests keep the number and the length of error messages within bounds.
 */
#include "i18n/Po.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "support/TempPath.h"

namespace partivo {
namespace {

// The one entry a small PO text holds.
PoEntry Only(const PoFile& po) {
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(po.errors.empty()) << po.errors.front().line << ": " << po.errors.front().message;
    EXPECT_EQ(po.entries.size(), 1u);
    // The checks above do not stop the test, so an empty result must still give an entry back.
    // Calling front() on an empty vector would be undefined.
    return po.entries.empty() ? PoEntry{} : po.entries.front();
}

// One escape sequence and its decoded bytes. The table writes most of the quoted texts as raw
// strings, so that the backslashes reach the parser and are not taken by the C++ compiler.
struct EscapeCase {
    const char* name;
    std::string quoted;    // as written between the quotes of msgstr
    std::string expected;  // the bytes it stands for
    friend void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }
};

class Escapes : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(Escapes, DecodeToTheirBytes) {
    const PoEntry e = Only(ParsePo("msgid \"x\"\nmsgstr \"" + GetParam().quoted + "\"\n"));
    // Must be an ASSERT, because the next line indexes the vector.
    ASSERT_EQ(e.strings.size(), 1u);
    EXPECT_EQ(e.strings[0], GetParam().expected);
}

// Octal escapes take up to three digits and hex ones two, so "\x41BC" is "A" followed by a plain
// "BC". Bytes are joined before they are judged as UTF-8: "\303\251" makes one valid letter, while
// a lone "\377", or a "\xC3" with nothing after it, becomes the replacement character. That
// expected text is split in two because C++ would otherwise read the "b" as one more hex digit.
INSTANTIATE_TEST_SUITE_P(
    Po, Escapes,
    ::testing::Values(
        EscapeCase{"newline", R"(a\nb)", "a\nb"}, EscapeCase{"tab", R"(a\tb)", "a\tb"},
        EscapeCase{"quote", R"(say \"hi\")", "say \"hi\""},
        EscapeCase{"backslash", R"(a\\n)", "a\\n"}, EscapeCase{"octal_letter", R"(\101)", "A"},
        EscapeCase{"octal_utf8", R"(\303\251t\303\251)", "\xC3\xA9t\xC3\xA9"},
        EscapeCase{"hex_utf8", R"(\xc3\xa9)", "\xC3\xA9"},
        EscapeCase{"hex_stops_after_two_digits", R"(\x41BC)", "ABC"},
        EscapeCase{"raw_utf8_kept", "\xC5\xA1ola", "\xC5\xA1ola"},
        // A byte that is no UTF-8 shows as U+FFFD, escaped or not.
        EscapeCase{"invalid_escape_byte", R"(a\377b)",
                   "a\xEF\xBF\xBD"
                   "b"},
        EscapeCase{"invalid_raw_byte", "a\xC3", "a\xEF\xBF\xBD"}, EscapeCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Po, StringsOnFollowingLinesJoin) {
    // The id starts with an empty string, as the header's does, but it is not the header: only the
    // joined text decides. The indent before "button" does not matter either.
    const PoEntry e =
        Only(ParsePo("msgid \"\"\n\"Press the \"\n  \"button\"\nmsgstr \"\"\n\"Pritisni \"\n"
                     "\"gumb\"\n"));
    EXPECT_EQ(e.id, "Press the button");
    EXPECT_EQ(e.strings, std::vector<std::string>{"Pritisni gumb"});
}

// Every keyword's text may go on over the lines below it, each quoted, with
// escapes of their own: the parts join into that keyword's field only.
struct ContinuedCase {
    // Used as the test's name, so it has to be unique and made of letters, digits and underscores.
    // That is why "msgstr[0]" goes by "msgstr_0" here.
    const char* name;
    const char* keyword;  // whose text goes on over the following lines
    bool plural;
    friend void PrintTo(const ContinuedCase& c, std::ostream* os) { *os << c.name; }
};

class Continued : public ::testing::TestWithParam<ContinuedCase> {};

TEST_P(Continued, JoinIntoTheirKeywordsFieldOnly) {
    // What the three pieces must add up to once the escaped quotes and the tab are decoded.
    const std::string joined = "First \"part\"\tand the last";
    // Writes one keyword with its text. For the keyword under test it ignores the text and writes
    // three quoted pieces instead, with escapes in the second and third and an indent before the
    // last. All other keywords stay on one line, so a piece that lands in the wrong field changes
    // a value that is known.
    const auto line = [&](const std::string& keyword, const std::string& text) {
        if (keyword != GetParam().keyword) return keyword + " \"" + text + "\"\n";
        return keyword + " \"First \"\n\"\\\"part\\\"\"\n   \"\\tand the last\"\n";
    };
    std::string po = line("msgctxt", "context") + line("msgid", "one");
    if (GetParam().plural) {
        po += line("msgid_plural", "many") + line("msgstr[0]", "string 0") + line("msgstr[1]", "string 1");
    } else {
        po += line("msgstr", "string");
    }
    // The entry after the blank line shows that the joining ends with its own entry and that
    // nothing spills over.
    po += "\nmsgid \"next\"\nmsgstr \"after\"\n";
    const PoFile file = ParsePo(po);
    // On failure the generated text is printed too, since it cannot be read off the source.
    ASSERT_TRUE(file.errors.empty()) << file.errors.front().message << "\n" << po;
    ASSERT_EQ(file.entries.size(), 2u) << po;
    const PoEntry& e = file.entries[0];
    // The counterpart of the lambda above: the joined text for the keyword under test, the plain
    // text for the rest.
    const auto expect = [&](const std::string& keyword, const std::string& text) {
        return keyword == GetParam().keyword ? joined : text;
    };
    EXPECT_EQ(e.context, expect("msgctxt", "context"));
    EXPECT_EQ(e.id, expect("msgid", "one"));
    if (GetParam().plural) {
        EXPECT_EQ(e.idPlural, expect("msgid_plural", "many"));
        EXPECT_EQ(e.strings, (std::vector<std::string>{expect("msgstr[0]", "string 0"),
                                                       expect("msgstr[1]", "string 1")}));
    } else {
        // A singular entry has no plural id at all, which is different from an empty one.
        EXPECT_FALSE(e.idPlural.has_value());
        EXPECT_EQ(e.strings, std::vector<std::string>{expect("msgstr", "string")});
    }
    EXPECT_EQ(file.entries[1].id, "next");
    EXPECT_EQ(file.entries[1].strings, std::vector<std::string>{"after"});
}

INSTANTIATE_TEST_SUITE_P(
    Po, Continued,
    ::testing::Values(ContinuedCase{"msgctxt", "msgctxt", false}, ContinuedCase{"msgid", "msgid", false},
                      ContinuedCase{"msgstr", "msgstr", false},
                      ContinuedCase{"msgctxt_plural", "msgctxt", true},
                      ContinuedCase{"msgid_with_plural", "msgid", true},
                      ContinuedCase{"msgid_plural", "msgid_plural", true},
                      ContinuedCase{"msgstr_0", "msgstr[0]", true}, ContinuedCase{"msgstr_1", "msgstr[1]", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Po, CommentsFlagsAndReferencesBelongToTheEntryBelow) {
    // The Slovenian word is split after its hex escape because the following "e" is a hex digit
    // and would be taken into the escape.
    const PoFile po = ParsePo(
        "# a translator's note\n"
        "#. Title bar: one line of 574 px.\n"
        "#. Keep it short.\n"
        "#: base/Globali.h\n"
        "#, fuzzy, c-format\n"
        "msgid \"Cannot open file %s\"\n"
        "msgstr \"Datoteke %s ni mogo\xC4\x8D"
        "e odpreti\"\n"
        "\n"
        "msgid \"Exit\"\n"
        "msgstr \"Izhod\"\n");
    ASSERT_TRUE(po.errors.empty());
    ASSERT_EQ(po.entries.size(), 2u);
    const PoEntry& first = po.entries[0];
    // Only the "#." lines, meant for translators, are kept as comments. The translator's own "#"
    // note is not among them.
    EXPECT_EQ(first.comments,
              (std::vector<std::string>{"Title bar: one line of 574 px.", "Keep it short."}));
    EXPECT_EQ(first.references, std::vector<std::string>{"base/Globali.h"});
    EXPECT_TRUE(first.HasFlag("fuzzy"));
    EXPECT_TRUE(first.HasFlag("c-format"));
    // The line of an entry is that of its msgid, here below five comment lines, and not that of
    // its first comment.
    EXPECT_EQ(first.line, 6);
    const PoEntry& second = po.entries[1];
    // Comments and flags are used up by the entry they stand above; they must not stick to the
    // next one.
    EXPECT_TRUE(second.comments.empty());
    EXPECT_TRUE(second.flags.empty());
    EXPECT_EQ(second.line, 9);
}

TEST(Po, ContextMakesEntriesOfTheirOwn) {
    // All three share the id "Back" and differ only in their context, so none may be dropped as a
    // duplicate of another.
    const PoFile po = ParsePo(
        "msgid \"Back\"\nmsgstr \"Nazaj\"\n\n"
        "msgctxt \"keys\"\nmsgid \"Back\"\nmsgstr \"Vra\xC4\x8Dilka\"\n\n"
        "msgctxt \"\"\nmsgid \"Back\"\nmsgstr \"Prazen\"\n");
    ASSERT_TRUE(po.errors.empty());
    ASSERT_EQ(po.entries.size(), 3u);
    EXPECT_FALSE(po.entries[0].context.has_value());
    EXPECT_EQ(po.entries[1].context, "keys");
    EXPECT_EQ(po.entries[2].context, "");  // an empty context is still a context
}

TEST(Po, PluralFormsInOrder) {
    const PoEntry e = Only(
        ParsePo("msgid \"%d molecule\"\nmsgid_plural \"%d molecules\"\n"
                "msgstr[0] \"%d molekula\"\nmsgstr[1] \"%d molekuli\"\nmsgstr[2] \"%d molekule\"\n"
                "msgstr[3] \"%d molekul\"\n"));
    EXPECT_EQ(e.idPlural, "%d molecules");
    // The position in the vector is the index in msgstr[n], which is what a plural rule picks by.
    EXPECT_EQ(e.strings, (std::vector<std::string>{"%d molekula", "%d molekuli", "%d molekule",
                                                   "%d molekul"}));
}

TEST(Po, HeaderIsReadForItsFields) {
    // The text starts with a UTF-8 byte order mark and ends its lines with CR LF, as some editors
    // save it. Both must vanish: a mark left in place would spoil the first line, and a CR left
    // behind would follow the closing quotes.
    const PoFile po = ParsePo(
        "\xEF\xBB\xBF# Slovenian\r\n"
        "msgid \"\"\r\n"
        "msgstr \"\"\r\n"
        "\"Language: sl\\n\"\r\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\r\n"
        "\"Plural-Forms: nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || "
        "n%100==4 ? 2 : 3);\\n\"\r\n"
        "\r\n"
        "msgid \"Exit\"\r\nmsgstr \"Izhod\"\r\n");
    ASSERT_TRUE(po.errors.empty());
    // The value comes without the blank after the colon and without the newline that ends the
    // field.
    EXPECT_EQ(po.HeaderField("Language"), "sl");
    EXPECT_EQ(po.HeaderField("Plural-Forms"),
              "nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3);");
    // A field that is not there reads as empty and is no error.
    EXPECT_EQ(po.HeaderField("Project-Id-Version"), "");
    ASSERT_EQ(po.entries.size(), 1u);  // the header is no entry
    EXPECT_EQ(po.entries[0].strings[0], "Izhod");
}

TEST(Po, ObsoleteEntriesAndTheirCommentsAreLeftOut) {
    // The fuzzy flag stands above an obsolete "#~" entry and has to go with it. If it carried over
    // to "New", a good translation would be taken for a fuzzy one.
    const PoFile po = ParsePo(
        "#, fuzzy\n"
        "#~ msgid \"Old\"\n"
        "#~ msgstr \"Staro\"\n"
        "\n"
        "msgid \"New\"\nmsgstr \"Novo\"\n");
    ASSERT_TRUE(po.errors.empty());
    ASSERT_EQ(po.entries.size(), 1u);
    EXPECT_EQ(po.entries[0].id, "New");
    EXPECT_FALSE(po.entries[0].HasFlag("fuzzy"));
}

// A broken text with the line and the part of the message that must be reported for it.
struct ErrorCase {
    const char* name;
    std::string text;
    int line;             // where the error is reported
    const char* message;  // part of the message
    friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }
};

class Errors : public ::testing::TestWithParam<ErrorCase> {};

// Each broken entry is reported with its line and left out; the good entry
// after it (past a blank line) is still read.
TEST_P(Errors, AreReportedAndTheNextEntryIsRead) {
    // The first added newline ends the broken text's last line, and the second makes the blank
    // line at which the parser picks up again.
    const PoFile po = ParsePo(GetParam().text + "\n\nmsgid \"Exit\"\nmsgstr \"Izhod\"\n");
    // Exactly one error: the remaining lines of a broken entry must not add errors of their own.
    ASSERT_EQ(po.errors.size(), 1u);
    EXPECT_EQ(po.errors[0].line, GetParam().line);
    EXPECT_NE(po.errors[0].message.find(GetParam().message), std::string::npos)
        << po.errors[0].message;
    // Only the last entry is looked at, so a case may leave other entries before it.
    ASSERT_FALSE(po.entries.empty());
    EXPECT_EQ(po.entries.back().id, "Exit");
    EXPECT_EQ(po.entries.back().strings[0], "Izhod");
}

INSTANTIATE_TEST_SUITE_P(
    Po, Errors,
    ::testing::Values(
        ErrorCase{"unclosed_string", "msgid \"Back\nmsgstr \"Nazaj\"", 1, "not closed"},
        ErrorCase{"unknown_escape", "msgid \"a\\qb\"\nmsgstr \"x\"", 1, "unknown escape"},
        ErrorCase{"text_after_string", "msgid \"a\" b\nmsgstr \"x\"", 1, "after the closing quote"},
        ErrorCase{"no_quotes", "msgid Back\nmsgstr \"x\"", 1, "quoted string"},
        ErrorCase{"unknown_keyword", "msgid \"a\"\nmsgtxt \"x\"", 2, "unknown keyword"},
        ErrorCase{"msgstr_first", "msgstr \"x\"", 1, "msgstr without msgid"},
        ErrorCase{"string_without_keyword", "\"x\"", 1, "without a keyword"},
        ErrorCase{"missing_msgstr", "msgid \"a\"", 1, "msgid without msgstr"},
        ErrorCase{"second_msgid", "msgid \"a\"\nmsgid \"b\"\nmsgstr \"x\"", 1,
                  "msgid without msgstr"},
        ErrorCase{"context_without_msgid", "msgctxt \"keys\"\nmsgstr \"x\"", 2,
                  "msgstr without msgid"},
        ErrorCase{"second_msgstr", "msgid \"a\"\nmsgstr \"x\"\nmsgstr \"y\"", 3, "second msgstr"},
        ErrorCase{"index_in_singular", "msgid \"a\"\nmsgstr[0] \"x\"", 2, "without msgid_plural"},
        ErrorCase{"no_index_in_plural", "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr \"x\"", 3,
                  "without an index"},
        ErrorCase{"plural_out_of_order",
                  "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"x\"\nmsgstr[2] \"y\"", 4,
                  "out of order"},
        ErrorCase{"plural_without_msgid", "msgid_plural \"as\"\nmsgstr[0] \"x\"", 1,
                  "without msgid"},
        ErrorCase{"context_after_msgid", "msgid \"a\"\nmsgctxt \"k\"\nmsgid \"b\"\nmsgstr \"x\"", 1,
                  "msgid without msgstr"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Po, DuplicateKeepsTheFirst) {
    // Without a context both entries have the same key, so the later "Izhod" must not replace
    // "Konec".
    const PoFile po =
        ParsePo("msgid \"Exit\"\nmsgstr \"Konec\"\n\nmsgid \"Exit\"\nmsgstr \"Izhod\"\n");
    ASSERT_EQ(po.entries.size(), 1u);
    EXPECT_EQ(po.entries[0].strings[0], "Konec");
}

TEST(Po, EmptyAndCommentOnlyTextsHoldNothing) {
    // Comments with no entry below them are no error, and neither is a text that ends at once.
    for (const char* text : {"", "\n\n", "# only a comment\n#. and another\n", "#\n"}) {
        const PoFile po = ParsePo(text);
        EXPECT_TRUE(po.errors.empty()) << text;
        EXPECT_TRUE(po.entries.empty()) << text;
        EXPECT_TRUE(po.header.empty()) << text;
    }
}

// Gives each test an empty directory of its own, made before the test and removed after it.
class PoFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The running test's name goes into the path, so two tests of this fixture do not write
        // into the same directory.
        dir_ = testing::TempPath(std::string("po-") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    // Runs even after a failed ASSERT, so the directory goes in that case as well, along with
    // everything in it.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(PoFiles, ReadsARegularFile) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read below.
    std::ofstream(dir_ / "sl.po", std::ios::binary) << "msgid \"Exit\"\nmsgstr \"Izhod\"\n";
    const PoFile po = ReadPoFile(dir_ / "sl.po");
    EXPECT_TRUE(po.errors.empty());
    ASSERT_EQ(po.entries.size(), 1u);
}

TEST_F(PoFiles, RefusesWhatIsNoCatalogue) {
#ifdef __EMSCRIPTEN__
    // The skip returns from the test at once, so nothing below runs on that platform.
    GTEST_SKIP() << "node's file system under WebAssembly makes no real named pipe";
#endif
    std::filesystem::create_directory(dir_ / "folder.po");
    ASSERT_EQ(::mkfifo((dir_ / "pipe.po").c_str(), 0600), 0);  // reading it would block
    {
        // The inner block closes the stream, so the whole file is on disk before it is read.
        std::ofstream big(dir_ / "big.po", std::ios::binary);
        const std::string line = "# " + std::string(98, 'x') + "\n";
        // Each line is 101 bytes. The loop goes on while the count is still at the limit, so the
        // file ends up at least one byte over it. It holds nothing but valid comments, which
        // leaves its size as the only reason to refuse it.
        for (std::size_t written = 0; written <= kMaxPoBytes; written += line.size()) big << line;
    }
    for (const char* name : {"missing.po", "folder.po", "pipe.po", "big.po"}) {
        const PoFile po = ReadPoFile(dir_ / name);
        ASSERT_EQ(po.errors.size(), 1u) << name;
        EXPECT_EQ(po.errors[0].line, 0) << name;
        EXPECT_NE(po.errors[0].message.find(name), std::string::npos) << po.errors[0].message;
        EXPECT_TRUE(po.entries.empty()) << name;
    }
}

}  // namespace
}  // namespace partivo

namespace partivo {
namespace {

// A file of junk has an error on every line: the first are listed, the rest counted.
TEST(Po, ErrorsOfAJunkFileAreCappedAndCounted) {
    std::string junk;
    // The blank line after each piece of junk makes it an entry of its own. Otherwise the parser
    // would pass over the lines after the first, and there would be one error instead of 5000.
    for (int i = 0; i < 5000; ++i) junk += "junk" + std::to_string(i) + " line\n\n";
    const PoFile po = ParsePo(junk);
    ASSERT_EQ(po.errors.size(), kMaxPoErrors + 1);
    EXPECT_EQ(po.errors[0].line, 1);
    EXPECT_EQ(po.errors.back().line, 0);
    EXPECT_EQ(po.errors.back().message, std::to_string(5000 - kMaxPoErrors) + " more errors after these");
}

// An error quotes at most the start of a long line.
TEST(Po, ErrorsQuoteTheStartOfALongLine) {
    // The unknown keyword is 100000 characters long. Quoting it whole would make a message no one
    // can read, so the complete message must stay under 80 bytes.
    const PoFile po = ParsePo(std::string(100000, 'k') + " x\n");
    ASSERT_EQ(po.errors.size(), 1u);
    EXPECT_LT(po.errors[0].message.size(), 80u) << po.errors[0].message;
}

}  // namespace
}  // namespace partivo
