/*
 * Finds a description text for the current language and turns its bytes into clean lines.
 * ReadDescription asks DescriptionPath for the file, and ReadDescriptionFile splits it and passes
 * each line through ValidUtf8. The folder is shared state behind DirOverride, so SetDescriptionDir
 * affects later lookups by every caller.
 */
#include "shell/Description.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "i18n/Catalogue.h"
#include "i18n/Language.h"
#include "platform/Assets.h"
#include "platform/Font.h"

namespace partivo {

namespace {

std::optional<std::filesystem::path>& DirOverride() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

// Picks the sequence length by range, then puts six bits in each trailing byte: U+20AC becomes E2
// 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

const std::filesystem::path& DescriptionDir() { return DirOverride() ? *DirOverride() : DataDir(); }

void SetDescriptionDir(const std::filesystem::path& dir) {
    if (dir.empty()) {
        DirOverride().reset();
    } else {
        DirOverride() = dir;
    }
}

std::string ValidUtf8(std::string_view text) {
    // The reserved size is only a start: a bad byte replaced by U+FFFD takes three bytes.
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) AppendUtf8(out, NextCodePoint(text, pos));
    return out;
}

DescriptionText ReadDescriptionFile(const std::filesystem::path& file) {
    DescriptionText result;
    result.path = file;
    std::ifstream in(file, std::ios::binary);
    // Some platforms open a directory as a stream without an error, which would pass for an empty
    // text.
    if (!in || std::filesystem::is_directory(file)) {
        result.error = FormatMessage(Translate("Cannot open file %s"), {file.string()});
        return result;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A byte-order mark is not part of the first line.
    std::size_t start = bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    // A line end closes a line and does not open another: "a\n" gives one line, "a\n\nb" three, an
    // empty file none.
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        result.lines.push_back(ValidUtf8(std::string_view(bytes).substr(start, end - start)));
        // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() &&
            bytes[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
    result.ok = true;
    return result;
}

std::filesystem::path DescriptionPath(std::string_view name) {
    const std::filesystem::path english = DescriptionDir() / std::filesystem::path(name);
    const std::string& language = Tr().Language();
    if (language == kEnglish.code) return english;
    std::filesystem::path translated = DescriptionDir() / language / std::filesystem::path(name);
    std::error_code ec;
    // With the error code, a failed check yields false instead of throwing, so English is used.
    // The English path is not checked here; if it is missing, ReadDescriptionFile reports it.
    return std::filesystem::exists(translated, ec) ? translated : english;
}

DescriptionText ReadDescription(std::string_view name) {
    return ReadDescriptionFile(DescriptionPath(name));
}

// Separators go only between lines, so the last gets none.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

}  // namespace partivo
