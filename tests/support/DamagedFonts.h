// Font files as a damaged installation or a hostile file leaves them, for
// the tests of every program that reads fonts.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <string>

#include "platform/Assets.h"
#include "support/ScratchFolder.h"

namespace partivo::test {
namespace damaged_fonts {
namespace fs = std::filesystem;

// Reads the font from disk anew on each call, so a case can change its copy without touching
// another's.
inline std::string ShippedFont() {
    return test::Slurp(AssetDir() / "fonts" / "LiberationSans-Regular.ttf");
}

// TrueType numbers are stored high byte first: bytes 01 02 give 258. The casts keep a byte such as
// 0xFF from being sign-extended where char is signed. There is no bounds check, so `at + 1` must
// lie within the font.
inline unsigned U16(const std::string& f, std::size_t at) {
    return static_cast<unsigned char>(f[at]) << 8 | static_cast<unsigned char>(f[at + 1]);
}
inline std::uint32_t U32(const std::string& f, std::size_t at) { return U16(f, at) << 16 | U16(f, at + 2); }
// Overwrites two bytes in place, so the file keeps its length and every other offset stays valid.
// Bits of `v` above the low 16 are dropped.
inline void Put16(std::string& f, std::size_t at, unsigned v) {
    f[at] = static_cast<char>(v >> 8);
    f[at + 1] = static_cast<char>(v);
}
inline void Put32(std::string& f, std::size_t at, std::uint32_t v) {
    Put16(f, at, v >> 16);
    Put16(f, at + 2, v & 0xFFFF);
}

// Where a table's record in the directory is.
inline std::size_t Record(const std::string& f, const char* tag) {
    // The table count is at byte 4, and the 16-byte records start after the 12-byte header. The
    // result is the position of the record, not of the table; a missing tag fails the test and
    // gives 0.
    for (unsigned i = 0; i < U16(f, 4); ++i) {
        if (f.compare(12 + 16 * i, 4, tag) == 0) return 12 + 16 * i;
    }
    ADD_FAILURE() << "no table " << tag;
    return 0;
}
// The table's offset in the file stands 8 bytes into its record, after the tag and the checksum.
inline std::size_t Table(const std::string& f, const char* tag) { return U32(f, Record(f, tag) + 8); }

// The first composite glyph's first part gets the glyph itself as its part.
inline std::string SelfComposite(std::string f) {
    const std::size_t loca = Table(f, "loca"), glyf = Table(f, "glyf");
    // A 1 here means that 'loca' holds 4-byte offsets. Otherwise it holds 2-byte halves of the
    // offsets, hence the doubling below.
    const bool longOffsets = U16(f, Table(f, "head") + 50) == 1;
    const unsigned glyphs = U16(f, Table(f, "maxp") + 4);
    for (unsigned g = 0; g < glyphs; ++g) {
        const std::size_t start = longOffsets ? U32(f, loca + 4 * g) : 2 * U16(f, loca + 2 * g);
        const std::size_t end = longOffsets ? U32(f, loca + 4 * g + 4) : 2 * U16(f, loca + 2 * g + 2);
        // Equal offsets mean a glyph without an outline, which has no header to read. A negative
        // contour count marks a composite: 0xFFFF read as 16 signed bits is -1.
        if (end > start && static_cast<std::int16_t>(U16(f, glyf + start)) < 0) {
            // The 10-byte glyph header and 2 bytes of flags come before the first part's glyph
            // number.
            Put16(f, glyf + start + 12, g);
            return f;
        }
    }
    ADD_FAILURE() << "no composite glyph";
    return f;
}

// One way a font file goes wrong.
struct DamagedFont {
    const char* name;
    // Puts the damaged font at `file`; false where this system cannot make it.
    std::function<bool(const fs::path& file)> make;
    const char* says;
    friend void PrintTo(const DamagedFont& font, std::ostream* os) { *os << font.name; }
};

// Returns true so that a case's function can end with this call.
inline bool Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
    return true;
}

inline bool WriteChanged(const fs::path& file, const std::function<void(std::string&)>& change) {
    std::string f = ShippedFont();
    change(f);
    return Write(file, f);
}

// Nothing is read or written until a case's `make` is called. The cut at 100 bytes leaves the
// header and five whole records (12 + 5 * 16 = 92), with half of the sixth.
inline const DamagedFont kDamagedFonts[] = {
    {"Empty", [](const fs::path& f) { return Write(f, ""); }, "empty"},
    {"CutInItsDirectory", [](const fs::path& f) { return Write(f, ShippedFont().substr(0, 100)); },
     "directory is cut off"},
    {"CutInItsGlyphs", [](const fs::path& f) { return Write(f, ShippedFont().substr(0, 200000)); },
     "outside the file"},
    {"Random",
     [](const fs::path& f) {
         // The fixed seed gives the same bytes on every run.
         std::mt19937 random(7);
         std::string bytes(100000, '\0');
         for (char& c : bytes) c = static_cast<char>(random());
         return Write(f, bytes);
     },
     "not a TrueType font"},
    {"RandomTables",
     [](const fs::path& f) {
         // The real directory over random tables.
         return WriteChanged(f, [](std::string& bytes) {
             std::mt19937 random(11);
             // Starts just past the directory, so the table count and the records stay true and
             // only the contents are noise.
             for (std::size_t i = 12 + 16 * U16(bytes, 4); i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>(random());
         });
     },
     ""},
    {"GlyphPastItsTable",
     [](const fs::path& f) {
         return WriteChanged(f, [](std::string& b) {
             const unsigned glyphs = U16(b, Table(b, "maxp") + 4);
             // 'loca' has one entry more than there are glyphs; this last one is the end of the
             // last glyph. The factor 4 takes the shipped font's entries as 4 bytes long.
             Put32(b, Table(b, "loca") + 4 * glyphs, 0x7FFFFFF0);
         });
     },
     "outside its 'glyf' table"},
    {"NoEmSize", [](const fs::path& f) { return WriteChanged(f, [](std::string& b) { Put16(b, Table(b, "head") + 18, 0); }); },
     "em size"},
    {"CharacterMapElsewhere",
     [](const fs::path& f) {
         return WriteChanged(f, [](std::string& b) {
             const std::size_t cmap = Table(b, "cmap");
             // Moves every encoding record's offset, so no subtable is left to fall back on. The
             // records are 8 bytes long, after a 4-byte header, with the offset in their second
             // half.
             for (unsigned i = 0; i < U16(b, cmap + 2); ++i) Put32(b, cmap + 4 + 8 * i + 4, 0x00FFFFF0);
         });
     },
     "character map lies outside"},
    {"GlyphPartOfItself", [](const fs::path& f) { return Write(f, SelfComposite(ShippedFont())); },
     "part of itself"},
    {"Folder", [](const fs::path& f) { return fs::create_directory(f); }, "not an ordinary file"},
    {"NamedPipe",
     [](const fs::path& f) { return test::kSpecialFiles && ::mkfifo(f.c_str(), 0600) == 0; },
     "not an ordinary file"},
    {"LinkToDevZero",
     [](const fs::path& f) {
         std::error_code ec;
         fs::create_symlink("/dev/zero", f, ec);
         return test::kSpecialFiles && !ec;
     },
     "not an ordinary file"},
    {"SparseGigabyte",
     [](const fs::path& f) {
         const int fd = ::open(f.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
         // Growing the file by truncation sets its length without writing a gigabyte. `off_t{1}`
         // makes the shift happen in the type that ftruncate takes.
         const bool made = fd >= 0 && ::ftruncate(fd, off_t{1} << 30) == 0;
         if (fd >= 0) ::close(fd);
         return test::kSpecialFiles && made;
     },
     "larger than 16 MB"},
};


}  // namespace damaged_fonts

using damaged_fonts::DamagedFont;
using damaged_fonts::kDamagedFonts;

}  // namespace partivo::test
