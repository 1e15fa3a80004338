// Fuzz target: a description file's bytes into the lines the text control shows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "text/Description.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto lines = partivo::DescriptionLines(bytes);
    std::size_t total = 0;
    for (const std::string& line : lines) {
        // What reaches the control is valid UTF-8, one line each, never overlong.
        if (line.find_first_of("\r\n") != std::string::npos) std::abort();
        if (line.size() > partivo::kMaxDescriptionLineBytes) std::abort();
        if (partivo::ValidUtf8(line) != line) std::abort();
        total += line.size();
    }
    // U+FFFD (3 bytes) for each bad byte or UTF-16 unit is the most it grows.
    if (total > 3 * size + 3) std::abort();
    if (partivo::JoinLines(lines).size() != total + (lines.empty() ? 0 : lines.size() - 1))
        std::abort();
    return 0;
}
