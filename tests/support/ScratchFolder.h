// A folder of its own for each test, and reading a file back whole.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempPath.h"

namespace partivo::test {

// Named pipes, device nodes and link loops behave only on a native file
// system: the WebAssembly build runs its tests on node's, and the page reads
// no such files.
#if defined(__EMSCRIPTEN__)
inline constexpr bool kSpecialFiles = false;
#else
inline constexpr bool kSpecialFiles = true;
#endif

inline std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// `dir` is a new, empty folder of this process named after the running test,
// removed after it.
class ScratchFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = partivo::testing::TempPath(std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
};

}  // namespace partivo::test
