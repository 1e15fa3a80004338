// The description texts: plain files in the data folder, read line by line.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace partivo {

struct DescriptionText {
    bool ok = false;
    std::filesystem::path path;      // the full path that was tried
    std::vector<std::string> lines;  // valid UTF-8, without line ends
    std::string error;               // "Cannot open file <path>", and why, translated, when not ok
};

// The folder the texts are looked for in: the data folder (DataDir()), unless
// a front end or a test sets another (an empty path goes back to it).
const std::filesystem::path& DescriptionDir();
void SetDescriptionDir(const std::filesystem::path& dir);

// Where the text `name` of the current language is: in the language's own
// folder of DescriptionDir() (DescriptionDir()/de/DES1.QDT), or, where the
// language has none, the English one beside it (DescriptionDir()/DES1.QDT).
std::filesystem::path DescriptionPath(std::string_view name);

// The largest description read: far above any real text, small enough to
// show without a pause.
inline constexpr std::size_t kMaxDescriptionBytes = 1u << 20;

// A longer line is shown as several: the text control takes seconds to lay out
// one unbroken line of a few hundred kilobytes, and no real line comes near.
inline constexpr std::size_t kMaxDescriptionLineBytes = 16u << 10;

// Reads DescriptionPath(name). Only a regular file of at most
// kMaxDescriptionBytes is read; anything else is an error that says why.
DescriptionText ReadDescription(std::string_view name);
DescriptionText ReadDescriptionFile(const std::filesystem::path& file);

// The lines of a file's bytes: UTF-8, or UTF-16 after its byte-order mark (a
// UTF-8 mark is dropped). Lines end at LF, CR LF or a lone CR, and are cut
// before kMaxDescriptionLineBytes; what is not valid becomes U+FFFD.
std::vector<std::string> DescriptionLines(std::string_view bytes);

// The lines joined with '\n', as a text control shows them.
std::string JoinLines(const std::vector<std::string>& lines);

// `text` with every invalid UTF-8 sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace partivo
