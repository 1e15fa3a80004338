// The description texts: plain files in the data folder, read line by line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace partivo {

struct DescriptionText {
    bool ok = false;
    std::filesystem::path path;      // the full path that was tried
    std::vector<std::string> lines;  // valid UTF-8, without line ends
    std::string error;               // "Cannot open file <path>", translated, when not ok
};

// The folder the texts are looked for in: the data folder (DataDir()), unless
// a front end or a test sets another (an empty path goes back to it).
const std::filesystem::path& DescriptionDir();
void SetDescriptionDir(const std::filesystem::path& dir);

// Where the text `name` of the current language is: in the language's own
// folder of DescriptionDir() (DescriptionDir()/de/DES1.QDT), or, where the
// language has none, the English one beside it (DescriptionDir()/DES1.QDT).
std::filesystem::path DescriptionPath(std::string_view name);

// Reads DescriptionPath(name). Lines end at LF, CR LF or a lone CR; bytes
// that are not valid UTF-8 become U+FFFD.
DescriptionText ReadDescription(std::string_view name);
DescriptionText ReadDescriptionFile(const std::filesystem::path& file);

// The lines joined with '\n', as a text control shows them.
std::string JoinLines(const std::vector<std::string>& lines);

// `text` with every invalid UTF-8 sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace partivo
