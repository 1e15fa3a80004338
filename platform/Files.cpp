/*
 * Reads whole files into memory up to a caller's limit and writes whole files by way of a
 * temporary, with one implementation for Windows and one for POSIX systems. Both report failure
 * through a short reason phrase rather than an exception of their own. A write first follows
 * symbolic links to the real file, then fills a temporary in the same folder and renames it over
 * the file, so the old contents stay in place until the new ones are complete. Existing targets
 * that are neither ordinary files nor folders are written directly instead.
 */
#include "platform/Files.h"

#include <atomic>
#include <cerrno>
#include <system_error>

#if defined(_WIN32)
#include <process.h>

#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace partivo {
namespace fs = std::filesystem;

namespace {

// Lowers only a leading ASCII capital, so the system's message can stand in the middle of a
// sentence.
std::string Phrase(int error) {
    std::string text = std::generic_category().message(error);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

// Why a new file cannot be made at `file`: a missing folder says more than
// "no such file or directory".
std::string CreateFailure(const fs::path& file, int error) {
    // An empty parent means the current folder, so it is not blamed. The error-code form of exists
    // keeps the check from throwing, and ENOENT with an existing folder falls through to the
    // system's phrase.
    std::error_code ec;
    const fs::path folder = file.parent_path();
    if (error == ENOENT && !folder.empty() && !fs::exists(folder, ec)) {
        return "the folder " + folder.string() + " does not exist";
    }
    if (error == ENOTDIR) return "the folder " + folder.string() + " is not a folder";
    return Phrase(error);
}

// The path with every symbolic link in its last component followed, so a link
// is written through and stays a link. A dangling link gives its target.
bool FollowLinks(fs::path& file, std::string& reason) {
    // The hop limit ends a cycle of links: a chain of 39 links still resolves, while the 40th
    // gives ELOOP. A path that does not exist is not a link, so it ends the walk successfully and
    // can be created.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(file, ec)) return true;
        const fs::path target = fs::read_symlink(file, ec);
        if (ec) {
            reason = Phrase(ec.value());
            return false;
        }
        // A relative target counts from the link's own folder, not the current one: a/b pointing
        // to c gives a/c.
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    reason = Phrase(ELOOP);
    return false;
}

// A name for a temporary file beside `file` that no other run picks.
fs::path TemporaryBeside(const fs::path& file, unsigned attempt) {
    // Shared by all calls in the process and atomic, so concurrent writers get different names,
    // while the process id separates running processes. In process 123, a first call for out.txt
    // gives .out.txt.123-0-0.tmp and a retry gives .out.txt.123-1-1.tmp. Staying in the file's
    // folder lets the later rename work within one file system.
    static std::atomic<unsigned> counter{0};
#if defined(_WIN32)
    const auto id = static_cast<unsigned long>(::_getpid());
#else
    const auto id = static_cast<unsigned long>(::getpid());
#endif
    std::string name = ".";
    name += file.filename().string();
    name += '.';
    name += std::to_string(id);
    name += '-';
    name += std::to_string(counter++);
    name += '-';
    name += std::to_string(attempt);
    name += ".tmp";
    return file.parent_path() / name;
}

}  // namespace

#if defined(_WIN32)

FileBytes ReadWholeFile(const fs::path& file, std::size_t limit) {
    FileBytes result;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) {
        result.problem = ReadProblem::Missing;
        result.reason = "no such file";
        return result;
    }
    if (!fs::is_regular_file(status)) {
        result.problem = ReadProblem::NotRegular;
        result.reason = "it is not an ordinary file";
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.problem = ReadProblem::Unreadable;
        result.reason = "it cannot be read";
        return result;
    }
    // One byte beyond the limit is asked for, so an oversized file shows itself: with a limit of
    // 10, an 11-byte file yields 11 bytes and is refused. A shorter file ends the read early, and
    // gcount gives its true length.
    result.bytes.resize(limit + 1);
    in.read(result.bytes.data(), static_cast<std::streamsize>(limit + 1));
    result.bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (result.bytes.size() > limit) {
        result = FileBytes{ReadProblem::TooLarge, {}, "it is too large"};
    }
    return result;
}

bool WriteWholeFile(const fs::path& path, std::string_view bytes, std::string& reason) {
    fs::path file = path;
    if (!FollowLinks(file, reason)) return false;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (fs::is_directory(status)) {
        reason = "it is a folder";
        return false;
    }
    // A missing or ordinary file is replaced through a temporary; anything else is opened and
    // written under its own name.
    const bool replace = !fs::exists(status) || fs::is_regular_file(status);
    const fs::path target = replace ? TemporaryBeside(file, 0) : file;
    {
        std::ofstream out(target, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            reason = CreateFailure(file, errno);
            fs::remove(target, ec);
            return false;
        }
    }
    if (!replace) return true;
    // The stream's scope has ended, so the temporary is closed before it is renamed.
    fs::rename(target, file, ec);
    if (ec) {
        reason = ec.message();
        fs::remove(target, ec);
        return false;
    }
    return true;
}

#else

FileBytes ReadWholeFile(const fs::path& file, std::size_t limit) {
    FileBytes result;
    // Clears the bytes too, so a failed read never hands back partial contents.
    const auto fail = [&](ReadProblem problem, std::string reason) {
        result.problem = problem;
        result.reason = std::move(reason);
        result.bytes.clear();
        return result;
    };
    // Look before opening: opening a device can have effects of its own.
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        return fail(errno == EACCES ? ReadProblem::Unreadable : ReadProblem::Missing,
                    Phrase(errno));
    }
    if (!S_ISREG(st.st_mode)) return fail(ReadProblem::NotRegular, "it is not an ordinary file");
    if (static_cast<unsigned long long>(st.st_size) > limit)
        return fail(ReadProblem::TooLarge, "it is too large");

    // Without waiting, in case a pipe took the file's place since the look;
    // and checked again on what was opened.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail(ReadProblem::Unreadable, Phrase(errno));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(ReadProblem::NotRegular, "it is not an ordinary file");
    }
    // A file may grow while it is read; never take more than the limit and one byte.
    result.bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), limit) + 1);
    std::size_t have = 0;
    for (;;) {
        // The buffer starts one byte larger than the reported size, so an unchanged 10-byte file
        // fills 10 of 11 bytes and the next read returns 0. If the file grew, the buffer grows,
        // capped at one byte past the limit. It must have room before each read, since a
        // zero-length read would look like the end of the file.
        if (have == result.bytes.size()) {
            if (have > limit) break;
            result.bytes.resize(std::min(limit + 1, have * 2 + 4096));
        }
        const ssize_t n = ::read(fd, result.bytes.data() + have, result.bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            return fail(ReadProblem::Unreadable, Phrase(error));
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (have > limit) return fail(ReadProblem::TooLarge, "it is too large");
    result.bytes.resize(have);
    return result;
}

namespace {

// A write may accept only part of the data, so the rest is offered again until none is left. A
// return of 0 becomes EIO, which keeps the loop from spinning without progress.
bool WriteAll(int fd, std::string_view bytes, std::string& reason) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reason = Phrase(n < 0 ? errno : EIO);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool WriteWholeFile(const fs::path& path, std::string_view bytes, std::string& reason) {
    fs::path file = path;
    if (!FollowLinks(file, reason)) return false;

    struct stat st {};
    const bool exists = ::stat(file.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        reason = "it is a folder";
        return false;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        // A device, a pipe or a socket: written to, never replaced.
        const int fd = ::open(file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            reason = Phrase(errno);
            return false;
        }
        const bool ok = WriteAll(fd, bytes, reason);
        // A close failure counts, but it does not replace the reason of an earlier write failure.
        if (::close(fd) != 0 && ok) {
            reason = Phrase(errno);
            return false;
        }
        return ok;
    }

    fs::path temp;
    int fd = -1;
    // O_EXCL refuses a name already taken, and only that error leads to another name, up to 100
    // tries. After other errors the loop stops with errno still set for the message below.
    for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = TemporaryBeside(file, attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        reason = CreateFailure(file, errno);
        return false;
    }
    // The replacement keeps the old file's permissions.
    if (exists) (void)::fchmod(fd, st.st_mode & 07777);
    bool ok = WriteAll(fd, bytes, reason);
    // The data is flushed to storage before the rename, so the name does not switch to contents
    // not yet written out. EINVAL and EROFS are tolerated, as a file that does not support syncing
    // reports them.
    if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        reason = Phrase(errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        reason = Phrase(errno);
        ok = false;
    }
    // The rename swaps the file in one step: another process opening the name gets either the old
    // file or the complete new one.
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        reason = Phrase(errno);
        ok = false;
    }
    // After any failure the temporary is removed and the old file keeps its contents.
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

#endif

}  // namespace partivo
