// The teacher's guide that F1 opens: made at build time from the guide's
// Markdown and staged beside the data, with every picture it shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "platform/Assets.h"
#include "platform/Files.h"
#include "text/Translation.h"

namespace partivo {
namespace {

TEST(Guide, IsShippedAsHtmlWithItsPictures) {
    const std::filesystem::path file = GuideFile();
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
    const FileBytes read = ReadWholeFile(file, 4 << 20);
    ASSERT_EQ(read.problem, ReadProblem::None) << read.reason;
    const std::string& html = read.bytes;
    EXPECT_NE(html.find("<h1"), std::string::npos);
    EXPECT_NE(html.find("<title>Partivo: a guide for teachers</title>"), std::string::npos);
    // No Markdown left over: every emphasis, code block and link was made HTML.
    for (const char* markdown : {"**", "```", "](", "\n# ", "\n- "}) {
        EXPECT_EQ(html.find(markdown), std::string::npos) << markdown;
    }
    const std::regex image("<img src=\"([^\"]+)\"");
    int pictures = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), image); it != std::sregex_iterator(); ++it) {
        ++pictures;
        EXPECT_TRUE(std::filesystem::is_regular_file(file.parent_path() / (*it)[1].str())) << (*it)[1];
    }
    EXPECT_GE(pictures, 5);
}

}  // namespace
}  // namespace partivo
