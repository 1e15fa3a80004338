// What reaches a terminal from files and arguments: shown, never acted on.
#include "platform/Terminal.h"

#include <gtest/gtest.h>

#include <string>

namespace partivo {
namespace {

// The texts are std::string because one case holds a NUL: built with length 3, "a\0b" keeps its
// last byte, where a C string would end after the a.
struct Shown {
    const char* name;
    std::string text;
    std::string shown;
};

class ForTerminalCases : public ::testing::TestWithParam<Shown> {};

TEST_P(ForTerminalCases, WritesOutWhatATerminalWouldActOn) { EXPECT_EQ(ForTerminal(GetParam().text), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ForTerminalCases,
    ::testing::Values(Shown{"Plain", "out.png: no such file", "out.png: no such file"},
                      Shown{"Utf8", "Datoteka \xC5\xA1 \xE2\x86\x92 \xF0\x9F\x98\x80", "Datoteka \xC5\xA1 \xE2\x86\x92 \xF0\x9F\x98\x80"},
                      Shown{"EscapeSequence", "a\x1B]0;title\x07" "b", "a\\x1B]0;title\\x07" "b"},
                      Shown{"LineBreaks", "one\ntwo\r\tend", "one\\ntwo\\r\\tend"},
                      Shown{"Delete", "x\x7Fy", "x\\x7Fy"},
                      Shown{"InvalidBytes", "\xFF\xC3(\xED\xA0\x80", "\\xFF\\xC3(\\xED\\xA0\\x80"},
                      Shown{"C1Control", "\xC2\x9B" "31m", "\\u{009B}31m"},
                      Shown{"TurnsDirection", "abc\xE2\x80\xAEgnp.exe", "abc\\u{202E}gnp.exe"},
                      Shown{"ReplacementCharacterStays", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
                      Shown{"NulByte", std::string("a\0b", 3), "a\\x00b"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace partivo
