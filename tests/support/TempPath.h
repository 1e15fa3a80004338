// Paths under the system's temporary folder that belong to this test process:
// suites of several build trees run at once on one machine, and a fixed name
// would let one run delete another's files.
#pragma once

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace partivo::testing {

// `name` may be a parameterised test's name: its slashes become dashes, so the
// path is one folder that a removal takes away whole.
inline std::filesystem::path TempPath(std::string_view name) {
    static const std::string run = std::to_string(std::random_device{}());
    std::string leaf = "partivo-" + std::string(name) + "-" + run;
    std::replace(leaf.begin(), leaf.end(), '/', '-');
    return std::filesystem::temp_directory_path() / leaf;
}

}  // namespace partivo::testing
