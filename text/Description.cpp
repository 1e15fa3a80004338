/*
 * Finds a description text on disk, reads it up to a size limit and turns its bytes into lines of
 * valid UTF-8. DescriptionPath picks the file for the current language, ReadDescriptionFile loads
 * it, and DescriptionLines decodes, splits and cuts. The folder override is the one state kept
 * between calls, so it has to be set before the reads it should affect. A failed read comes back
 * as a translated message in the result, beside the path that was tried.
 */
#include "text/Description.h"

#include <optional>

#include "i18n/Catalogue.h"
#include "i18n/Language.h"
#include "platform/Assets.h"
#include "platform/Files.h"
#include "platform/Font.h"

namespace partivo {

namespace {

// Returned by reference so that the setter can change it. Being a local static, it exists from the
// first call on, whatever the order in which other files' globals are built.
std::optional<std::filesystem::path>& DirOverride() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

// Writes one to four bytes by the size of the code point: U+00E9 becomes 0xC3 0xA9. Surrogates are
// not checked here, so a caller must replace them first.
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

// Decodes and encodes again, one code point at a time. The loop ends because NextCodePoint moves
// `pos` on, past invalid bytes too.
std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) AppendUtf8(out, NextCodePoint(text, pos));
    return out;
}

namespace {

// UTF-16 in the byte order given, as UTF-8; a lone surrogate or an odd last
// byte becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    // Stops before an odd last byte, since `unit` reads two bytes without a check of its own.
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The low half is
                // then skipped, or it would be taken for a lone surrogate.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        AppendUtf8(out, c >= 0xD800 && c <= 0xDFFF ? char32_t{0xFFFD} : c);
    }
    if (i < bytes.size()) AppendUtf8(out, 0xFFFD);
    return out;
}

}  // namespace

std::vector<std::string> DescriptionLines(std::string_view bytes) {
    std::string decoded;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        decoded = Utf16ToUtf8(bytes.substr(2), bytes[0] == '\xFE');
        // The view now points into `decoded`, which is why that string is declared outside the
        // branch.
        bytes = decoded;
    } else if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);  // the mark is not part of the first line
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A line end at the very end adds no empty line: "a\n" gives one line, "a\n\n" two.
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string line = ValidUtf8(bytes.substr(start, end - start));
        std::size_t from = 0;
        while (line.size() - from > kMaxDescriptionLineBytes) {
            std::size_t cut = from + kMaxDescriptionLineBytes;
            // The line is valid UTF-8 by now, so this steps back three bytes at most and each
            // piece still makes progress.
            while ((static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
                --cut;  // not inside a character
            lines.push_back(line.substr(from, cut - from));
            from = cut;
        }
        lines.push_back(from == 0 ? std::move(line) : line.substr(from));
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

DescriptionText ReadDescriptionFile(const std::filesystem::path& file) {
    DescriptionText result;
    result.path = file;
    const FileBytes read = ReadWholeFile(file, kMaxDescriptionBytes);
    const std::string path = file.string();
    switch (read.problem) {
        case ReadProblem::None:
            result.lines = DescriptionLines(read.bytes);
            result.ok = true;
            return result;
        case ReadProblem::NotRegular:
            result.error = FormatMessage(Translate("Cannot open file %s: it is not a text file"), {path});
            break;
        case ReadProblem::TooLarge:
            result.error = FormatMessage(
                Translate("Cannot open file %s: it is larger than 1 MB, far more than a description"),
                {path});
            break;
        case ReadProblem::Missing:
        case ReadProblem::Unreadable:
            result.error = FormatMessage(Translate("Cannot open file %s"), {path});
            break;
    }
    return result;
}

std::filesystem::path DescriptionPath(std::string_view name) {
    const std::filesystem::path english = DescriptionDir() / std::filesystem::path(name);
    const std::string& language = Tr().Language();
    if (language == kEnglish.code) return english;
    std::filesystem::path translated = DescriptionDir() / language / std::filesystem::path(name);
    // With an error code the check does not throw; a folder that cannot be examined counts as
    // having no translation.
    std::error_code ec;
    return std::filesystem::exists(translated, ec) ? translated : english;
}

DescriptionText ReadDescription(std::string_view name) {
    return ReadDescriptionFile(DescriptionPath(name));
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

}  // namespace partivo
