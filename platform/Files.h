// Whole files in and out, safe against what a path may name: a folder, a
// device, a pipe with nobody at the other end, a file of gigabytes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace partivo {

enum class ReadProblem {
    None,
    Missing,     // nothing there, or not allowed to look
    NotRegular,  // a folder, a device, a pipe, a socket
    TooLarge,    // more than the caller's limit
    Unreadable,  // there, but opening or reading it failed
};

struct FileBytes {
    ReadProblem problem = ReadProblem::None;
    std::string bytes;
    std::string reason;  // a short lower-case phrase when problem is not None
};

// Reads a regular file of at most `limit` bytes. Anything else is refused
// without reading: a special file is never opened for reading, so a pipe
// without a writer cannot block the caller and a device cannot fill memory.
FileBytes ReadWholeFile(const std::filesystem::path& file, std::size_t limit);

// Writes `bytes` to `file`. A regular file, or one that does not exist yet, is
// replaced whole: the bytes go to a temporary file in the same folder, which
// is then renamed over it, so a failure leaves the old file as it was, and a
// SIGTERM, SIGINT or SIGHUP during the write removes it before the program
// ends (a file-size limit fails the write instead of ending the program). A
// symbolic link is followed and its target written; a device or a pipe is
// written straight through, never replaced. On failure `reason` says why.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& reason);

// Why an existing regular file should not be replaced unless the user says
// so, as cp would not write it: it is read-only, the user may not write it,
// or it belongs to another user (a replacement would be the user's own).
// Empty when nothing stands against it, or there is no such regular file.
std::string ReplaceRefusal(const std::filesystem::path& file);

}  // namespace partivo
