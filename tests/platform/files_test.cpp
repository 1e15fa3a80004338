// Whole-file reads and writes against what a path can name: regular files,
// links, pipes, devices, folders, missing folders.
#include "platform/Files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "support/ScratchFolder.h"

namespace partivo {
namespace {
namespace fs = std::filesystem;

using test::Slurp;

class Files : public test::ScratchFolder {
  protected:
    void Put(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Names in the folder, to see that no temporary file stays behind.
    int Entries() {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
        return n;
    }
};

TEST_F(Files, NewFileIsWrittenWithNothingLeftBeside) {
    std::string reason;
    ASSERT_TRUE(WriteWholeFile(dir / "a.json", "{}\n", reason)) << reason;
    EXPECT_EQ(Slurp(dir / "a.json"), "{}\n");
    EXPECT_EQ(Entries(), 1);
}

// The old content is replaced whole, and the file keeps its permissions.
TEST_F(Files, RegularFileIsReplacedKeepingItsMode) {
    Put(dir / "a.png", std::string(5000, 'x'));
    fs::permissions(dir / "a.png", fs::perms::owner_read | fs::perms::owner_write);
    std::string reason;
    ASSERT_TRUE(WriteWholeFile(dir / "a.png", "new", reason)) << reason;
    EXPECT_EQ(Slurp(dir / "a.png"), "new");
    EXPECT_EQ(fs::status(dir / "a.png").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Entries(), 1);
}

// A name as long as the folder takes is written: the temporary file's name
// keeps only the start of it.
TEST_F(Files, NameAsLongAsTheFolderTakesIsWritten) {
    if (!test::kSpecialFiles) GTEST_SKIP() << "node's file system under WebAssembly names its own limit";
    const long most = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    ASSERT_GT(most, 8);
    for (const std::string& name : {std::string(static_cast<std::size_t>(most), 'n'),
                                    std::string(static_cast<std::size_t>(most) / 2, 'x') + std::string(static_cast<std::size_t>(most) / 4, '\xC5')}) {
        std::string reason;
        ASSERT_TRUE(WriteWholeFile(dir / name, "bytes", reason)) << reason;
        EXPECT_EQ(Slurp(dir / name), "bytes");
    }
    EXPECT_EQ(Entries(), 2);
}

// What cp would not replace without being told: a read-only file, and
// another user's. A file that is not there, or not a regular file, is not
// refused here.
TEST_F(Files, ReplaceRefusalNamesWhatStandsAgainstIt) {
    Put(dir / "mine", "x");
    EXPECT_EQ(ReplaceRefusal(dir / "mine"), "");
    EXPECT_EQ(ReplaceRefusal(dir / "missing"), "");
    EXPECT_EQ(ReplaceRefusal(dir), "");
    Put(dir / "read-only", "x");
    fs::permissions(dir / "read-only", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(ReplaceRefusal(dir / "read-only"), "it is read-only");
    if (::geteuid() == 0) {
        Put(dir / "theirs", "x");
        ASSERT_EQ(::chown((dir / "theirs").c_str(), 65534, 65534), 0);
        EXPECT_EQ(ReplaceRefusal(dir / "theirs"), "it belongs to another user");
    }
}

// A user's file named like the old temporary file is left alone.
TEST_F(Files, FileNamedLikeATemporaryIsNotTouched) {
    Put(dir / "a.json.tmp", "mine");
    std::string reason;
    ASSERT_TRUE(WriteWholeFile(dir / "a.json", "{}", reason)) << reason;
    EXPECT_EQ(Slurp(dir / "a.json.tmp"), "mine");
}

// The link stays a link; its target gets the bytes.
TEST_F(Files, SymlinkIsFollowedToItsTarget) {
    Put(dir / "real.json", "old");
    fs::create_directories(dir / "sub");
    fs::create_symlink("../real.json", dir / "sub" / "link.json");
    std::string reason;
    ASSERT_TRUE(WriteWholeFile(dir / "sub" / "link.json", "new", reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(dir / "sub" / "link.json"));
    EXPECT_EQ(Slurp(dir / "real.json"), "new");
}

TEST_F(Files, DanglingSymlinkCreatesItsTarget) {
    fs::create_symlink("made.json", dir / "link.json");
    std::string reason;
    ASSERT_TRUE(WriteWholeFile(dir / "link.json", "new", reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(dir / "link.json"));
    EXPECT_EQ(Slurp(dir / "made.json"), "new");
}

TEST_F(Files, SymlinkLoopIsAnError) {
    if (!test::kSpecialFiles) GTEST_SKIP() << "no pipes, devices or link loops here";
    fs::create_symlink("b", dir / "a");
    fs::create_symlink("a", dir / "b");
    std::string reason;
    EXPECT_FALSE(WriteWholeFile(dir / "a", "x", reason));
    EXPECT_NE(reason.find("symbolic links"), std::string::npos) << reason;
}

// A pipe is written through and is still a pipe afterwards.
TEST_F(Files, PipeIsWrittenThroughNotReplaced) {
    if (!test::kSpecialFiles) GTEST_SKIP() << "no pipes, devices or link loops here";
    const fs::path fifo = dir / "out.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::string reason;
    ASSERT_TRUE(WriteWholeFile(fifo, "through the pipe", reason)) << reason;
    char buffer[64] = {};
    pollfd p{reader, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 5000), 1);
    const ssize_t n = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), "through the pipe");
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// A device node (a copy of /dev/null, which only root may make) stays a
// device: writing to it must not turn it into a regular file.
TEST_F(Files, DeviceIsWrittenThroughNotReplaced) {
    if (!test::kSpecialFiles) GTEST_SKIP() << "no pipes, devices or link loops here";
    const fs::path node = dir / "fakenull";
    if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        GTEST_SKIP() << "making a device node needs root";
    }
    std::string reason;
    ASSERT_TRUE(WriteWholeFile(node, std::string(3000, 'x'), reason)) << reason;
    EXPECT_TRUE(fs::is_character_file(node));
    EXPECT_EQ(Entries(), 1);
}

struct WriteFailure {
    const char* name;
    const char* path;  // under the test folder
    const char* says;
};

class WriteFailures : public Files, public ::testing::WithParamInterface<WriteFailure> {};

// A failure says why in words, and leaves nothing behind.
TEST_P(WriteFailures, SayWhy) {
    fs::create_directories(dir / "folder");
    Put(dir / "plain", "x");
    std::string reason;
    EXPECT_FALSE(WriteWholeFile(dir / GetParam().path, "bytes", reason));
    EXPECT_NE(reason.find(GetParam().says), std::string::npos) << reason;
    EXPECT_EQ(Entries(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteFailures,
    ::testing::Values(WriteFailure{"MissingFolder", "no/such/o.png", "does not exist"},
                      WriteFailure{"Folder", "folder", "is a folder"},
                      WriteFailure{"FileInPlaceOfAFolder", "plain/o.png", "not a folder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Files, ReadsARegularFileWhole) {
    Put(dir / "t", "line\r\n");
    const FileBytes f = ReadWholeFile(dir / "t", 100);
    EXPECT_EQ(f.problem, ReadProblem::None);
    EXPECT_EQ(f.bytes, "line\r\n");
}

// Exactly the limit is read; one byte more is refused.
TEST_F(Files, LimitIsInclusive) {
    Put(dir / "at", std::string(1000, 'a'));
    Put(dir / "over", std::string(1001, 'a'));
    EXPECT_EQ(ReadWholeFile(dir / "at", 1000).bytes.size(), 1000u);
    const FileBytes over = ReadWholeFile(dir / "over", 1000);
    EXPECT_EQ(over.problem, ReadProblem::TooLarge);
    EXPECT_TRUE(over.bytes.empty());
}

TEST_F(Files, MissingFileAndFolderAreRefused) {
    EXPECT_EQ(ReadWholeFile(dir / "none", 100).problem, ReadProblem::Missing);
    EXPECT_EQ(ReadWholeFile(dir, 100).problem, ReadProblem::NotRegular);
}

// A link to an endless device is refused without reading from it.
TEST_F(Files, LinkToDevZeroIsRefused) {
    if (!test::kSpecialFiles) GTEST_SKIP() << "no pipes, devices or link loops here";
    fs::create_symlink("/dev/zero", dir / "zero");
    const FileBytes f = ReadWholeFile(dir / "zero", 1 << 20);
    EXPECT_EQ(f.problem, ReadProblem::NotRegular);
    EXPECT_TRUE(f.bytes.empty());
}

// A pipe nobody writes to: the read comes back at once instead of waiting for
// ever. If it does wait, the test opens the writing end to free it and fails.
TEST_F(Files, PipeWithoutWriterDoesNotBlock) {
    if (!test::kSpecialFiles) GTEST_SKIP() << "no pipes, devices or link loops here";
    const fs::path fifo = dir / "DES1.QDT";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto read = std::async(std::launch::async, [&] { return ReadWholeFile(fifo, 1 << 20); });
    if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        const int writer = ::open(fifo.c_str(), O_WRONLY);
        ::close(writer);
        read.wait();
        FAIL() << "the read waited for a writer";
    }
    EXPECT_EQ(read.get().problem, ReadProblem::NotRegular);
}

}  // namespace
}  // namespace partivo
