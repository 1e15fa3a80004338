/*
 * Loads TrueType fonts and renders their glyphs through stb_truetype, which trusts the offsets it
 * finds in a font. Checker therefore walks the tables first, along the paths the rasterizer takes,
 * and gives a reason when it refuses a font. FromBytes runs it, then keeps the bytes, the glyph
 * count and the outline extents in Impl, on which Render, Kerning and Metrics work. Load reaches
 * FromBytes through ReadFontFile, which limits the file's size and turns read failures into
 * phrases.
 */
#include "platform/FontFace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/Files.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
// The rasterizer's own asserts check its floating-point rounding (an edge a
// hair outside its scanline), which the code after them clips anyway; a
// debug build would end the program on a glyph that draws fine. What could
// read outside the font is checked before it gets there (Checker).
#define STBTT_assert(x) ((void)0)
#include <stb_truetype.h>

namespace partivo {
namespace {

using u64 = std::uint64_t;

// Glyph outlines the checks accept: far more than any letter has, few enough
// that drawing one stays quick.
constexpr u64 kMaxGlyphPoints = 1u << 16;
// Composite glyphs are drawn by recursion: a part of a part of ...
constexpr int kMaxCompositeDepth = 8;

// A glyph's points' range in font units, with the origin: the rasterizer moves
// the origin with a composite's parts as it moves their points.
struct Extent {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    void Add(int x, int y) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
};

// When problem is set, the other two fields keep their defaults and say nothing about the font.
struct Checked {
    std::string problem;  // empty: the font can be drawn
    int numGlyphs = 0;
    std::vector<Extent> extents;  // of every glyph
};

// Big-endian reads of a byte range; every read is checked by the caller with Has.
class Bytes {
  public:
    explicit Bytes(std::string_view data) : data_(data) {}
    u64 size() const { return data_.size(); }
    // Subtracts only after pos is known to be in range, so no sum can wrap around.
    bool Has(u64 pos, u64 length) const { return pos <= size() && length <= size() - pos; }
    unsigned U8(u64 pos) const { return static_cast<unsigned char>(data_[pos]); }
    unsigned U16(u64 pos) const { return U8(pos) << 8 | U8(pos + 1); }
    // The cast brings back the sign: bytes FF FE read as -2.
    int S16(u64 pos) const { return static_cast<std::int16_t>(U16(pos)); }
    u64 U32(u64 pos) const { return u64{U16(pos)} << 16 | U16(pos + 2); }

  private:
    std::string_view data_;
};

struct Table {
    u64 offset = 0, length = 0;
    // Find gives zeros for a missing table. A record with an offset but no length counts as
    // present, and is left to the length checks.
    bool present() const { return length > 0 || offset > 0; }
};

struct Composite {
    int glyph;
    float m, n;            // the rasterizer's scale factors of the part
    std::array<float, 6> mtx;
};

// Checks one font once: Run moves its results out. It only views the data, so the caller's bytes
// must stay in place until Run returns.
class Checker {
  public:
    explicit Checker(std::string_view data) : b_(data) {}

    Checked Run() {
        Checked out;
        // The order matters. Directory fills the tables that Find searches, Header sets the glyph
        // count and location format that Metrics and Locations use, and Glyphs needs the starts
        // from Locations. The first failure stops the chain, so its reason is the one reported.
        if (!Directory() || !Header() || !Metrics() || !Locations() || !Glyphs() ||
            !CharacterMap() || !Kerning()) {
            out.problem = problem_;
            return out;
        }
        out.numGlyphs = numGlyphs_;
        out.extents = std::move(extents_);
        return out;
    }

  private:
    // Returns false so that a check can set its reason and leave in one statement.
    bool Fail(std::string why) {
        problem_ = std::move(why);
        return false;
    }

    // Where the rasterizer looks a table up: the first record with its tag.
    Table Find(const char* tag) const {
        for (const auto& [name, table] : tables_)
            if (name == tag) return table;
        return {};
    }

    bool Directory() {
        if (!b_.Has(0, 12)) return Fail("it is too short to be a font");
        const u64 version = b_.U32(0);
        if (version == 0x4F54544F) return Fail("it is an OpenType font with PostScript outlines, which cannot be drawn");
        if (version == 0x74746366) return Fail("it is a font collection, not a single font");
        if (version != 0x00010000 && version != 0x74727565) return Fail("it is not a TrueType font");
        const unsigned count = b_.U16(4);
        // A 12-byte header and 16 bytes for each record: 10 tables end the directory at byte 172.
        const u64 end = 12 + 16 * u64{count};
        if (count == 0 || !b_.Has(0, end)) return Fail("its table directory is cut off");
        for (unsigned i = 0; i < count; ++i) {
            const u64 record = 12 + 16 * u64{i};
            std::string tag(4, ' ');
            for (int k = 0; k < 4; ++k) tag[k] = static_cast<char>(b_.U8(record + k));
            // The record's checksum, in the four bytes before the offset, is not compared.
            const Table t{b_.U32(record + 8), b_.U32(record + 12)};
            tables_.emplace_back(tag, t);
        }
        for (const char* tag : {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf", "GPOS", "kern"}) {
            const Table t = Find(tag);
            if (!t.present()) {
                // These two only carry kerning, and Kerning copes without them.
                if (std::string_view(tag) != "GPOS" && std::string_view(tag) != "kern")
                    return Fail(std::string("it has no '") + tag + "' table");
                continue;
            }
            // From here on, a position within a listed table's length is also within the file, so
            // later checks compare against the table alone.
            if (t.offset < end || !b_.Has(t.offset, t.length))
                return Fail(std::string("its '") + tag + "' table lies outside the file (is it cut off?)");
        }
        return true;
    }

    bool Header() {
        head_ = Find("head");
        const Table maxp = Find("maxp");
        if (head_.length < 54) return Fail("its 'head' table is too short");
        if (maxp.length < 6) return Fail("its 'maxp' table is too short");
        const unsigned unitsPerEm = b_.U16(head_.offset + 18);
        // The scale from font units to pixels divides by this, so zero must not pass.
        if (unitsPerEm < 16 || unitsPerEm > 16384) return Fail("its em size is not 16..16384 units");
        locFormat_ = b_.S16(head_.offset + 50);
        if (locFormat_ != 0 && locFormat_ != 1) return Fail("its glyph locations have an unknown format");
        numGlyphs_ = static_cast<int>(b_.U16(maxp.offset + 4));
        // Glyph 0 is what GlyphIndex falls back to, so there must be one.
        if (numGlyphs_ == 0) return Fail("it has no glyphs");
        return true;
    }

    bool Metrics() {
        const Table hhea = Find("hhea"), hmtx = Find("hmtx");
        if (hhea.length < 36) return Fail("its 'hhea' table is too short");
        const u64 longMetrics = b_.U16(hhea.offset + 34);
        if (longMetrics == 0) return Fail("it has no horizontal metrics");
        // Glyphs past the long entries store only a 2-byte bearing. With 300 glyphs and 200 long
        // entries the table needs 800 + 200 = 1000 bytes. The comparison keeps the unsigned
        // difference from wrapping when there are more entries than glyphs.
        const u64 shortMetrics = longMetrics < u64(numGlyphs_) ? numGlyphs_ - longMetrics : 0;
        if (hmtx.length < 4 * longMetrics + 2 * shortMetrics)
            return Fail("its 'hmtx' table is shorter than its glyphs need");
        return true;
    }

    bool Locations() {
        const Table loca = Find("loca");
        glyf_ = Find("glyf");
        const u64 entry = locFormat_ == 0 ? 2 : 4;
        // One entry more than there are glyphs: the last one marks where the final glyph ends.
        if (loca.length < entry * (u64(numGlyphs_) + 1))
            return Fail("its 'loca' table is shorter than its glyphs need");
        starts_.resize(numGlyphs_ + 1);
        for (int g = 0; g <= numGlyphs_; ++g) {
            const u64 at = loca.offset + entry * g;
            // The short format stores half the offset: 16 means byte 32.
            starts_[g] = locFormat_ == 0 ? 2 * u64{b_.U16(at)} : b_.U32(at);
            if (starts_[g] > glyf_.length) return Fail("a glyph lies outside its 'glyf' table");
            // Equal neighbours are fine and mean an empty glyph. Going backwards would make the
            // length in Glyph wrap to a huge number.
            if (g > 0 && starts_[g] < starts_[g - 1]) return Fail("its glyph locations go backwards");
        }
        return true;
    }

    bool Glyphs() {
        extents_.assign(numGlyphs_, Extent{});
        points_.assign(numGlyphs_, 0);
        parts_.assign(numGlyphs_, {});
        // Resolving waits until this pass is over, since a composite may name a glyph with a
        // higher number.
        for (int g = 0; g < numGlyphs_; ++g)
            if (!Glyph(g)) return false;
        // Composites after every simple glyph is known; 0 unseen, 1 on the way, 2 done.
        std::vector<char> state(numGlyphs_, 0);
        for (int g = 0; g < numGlyphs_; ++g)
            if (!Resolve(g, 0, state)) return false;
        return true;
    }

    // One glyph's bytes, read the way the rasterizer reads them.
    bool Glyph(int g) {
        const u64 length = starts_[g + 1] - starts_[g];
        // A glyph without an outline, such as a space, keeps the empty extent and zero points that
        // Glyphs gave it.
        if (length == 0) return true;
        const u64 at = glyf_.offset + starts_[g];
        if (length < 10) return Fail("glyph " + std::to_string(g) + " is cut off");
        // Positions count from the start of the glyph, so one that runs on into its neighbour's
        // bytes is refused.
        const auto inside = [&](u64 pos, u64 n) { return pos <= length && n <= length - pos; };
        const int contours = b_.S16(at);
        // Positive is a simple outline, negative a composite. Zero takes neither branch and leaves
        // the glyph empty.
        if (contours > 0) {
            const u64 ends = 10;
            // The 2 bytes more are the length of the instructions, which is read below.
            if (!inside(ends, 2 * u64(contours) + 2)) return Fail("glyph " + std::to_string(g) + " is cut off");
            std::vector<unsigned> last(contours);
            for (int c = 0; c < contours; ++c) {
                last[c] = b_.U16(at + ends + 2 * c);
                // Strictly rising end points give each contour at least one point.
                if (c > 0 && last[c] <= last[c - 1])
                    return Fail("glyph " + std::to_string(g) + " has an empty or backward contour");
            }
            // Ends are point indices: contours ending at 3 and 7 make 8 points.
            const u64 n = u64{last.back()} + 1;
            // Two more for each contour, as the rasterizer also sets vertices aside for starting
            // and closing it.
            if (n + 2 * u64(contours) > kMaxGlyphPoints) return Fail("glyph " + std::to_string(g) + " has too many points");
            u64 pos = ends + 2 * u64(contours);
            // The length is not checked here. If it leads past the glyph, the first test of inside
            // in the flag loop fails.
            pos += 2 + u64{b_.U16(at + pos)};  // the hinting instructions, skipped
            std::vector<unsigned char> flags(n);
            for (u64 i = 0; i < n;) {
                if (!inside(pos, 1)) return Fail("glyph " + std::to_string(g) + " is cut off");
                const unsigned char f = static_cast<unsigned char>(b_.U8(at + pos++));
                u64 repeat = 0;
                // Bit 8 says that a repeat count follows: flag 9 and then 3 sets four points.
                // Repeats beyond the last point are dropped.
                if (f & 8) {
                    if (!inside(pos, 1)) return Fail("glyph " + std::to_string(g) + " is cut off");
                    repeat = b_.U8(at + pos++);
                }
                for (u64 k = 0; k <= repeat && i < n; ++k) flags[i++] = f;
            }
            std::vector<int> xs(n), ys(n);
            // The x deltas of all points come first, then all the y deltas, so pos carries on from
            // one pass to the next.
            for (int axis = 0; axis < 2; ++axis) {
                const unsigned shortBit = axis == 0 ? 2 : 4, sameBit = axis == 0 ? 16 : 32;
                std::int32_t v = 0;
                for (u64 i = 0; i < n; ++i) {
                    // With the short bit a delta is one byte, and the same bit is its sign: a byte
                    // of 5 means +5 when set, -5 when clear. Without the short bit, the same bit
                    // means no change and no bytes, and otherwise a signed 16-bit delta follows.
                    if (flags[i] & shortBit) {
                        if (!inside(pos, 1)) return Fail("glyph " + std::to_string(g) + " is cut off");
                        const int d = static_cast<int>(b_.U8(at + pos++));
                        v += (flags[i] & sameBit) ? d : -d;
                    } else if (!(flags[i] & sameBit)) {
                        if (!inside(pos, 2)) return Fail("glyph " + std::to_string(g) + " is cut off");
                        v += b_.S16(at + pos);
                        pos += 2;
                    }
                    // Kept as the rasterizer keeps it: 16 bits.
                    v = static_cast<std::int16_t>(v);
                    (axis == 0 ? xs : ys)[i] = v;
                }
            }
            // A contour of one point off the curve makes the rasterizer look
            // at the point after it, which the last contour does not have.
            unsigned first = 0;
            for (int c = 0; c < contours; ++c) {
                // With ends 3 and 4, the second contour starts and ends at point 4, and is refused
                // if that point is off the curve. A lone point on the curve passes.
                if (last[c] == first && !(flags[first] & 1))
                    return Fail("glyph " + std::to_string(g) + " has a contour of one control point");
                first = last[c] + 1;
            }
            Extent e;
            for (u64 i = 0; i < n; ++i) e.Add(xs[i], ys[i]);
            extents_[g] = e;
            // Counted as in the limit above, so that Resolve adds up like with like.
            points_[g] = n + 2 * u64(contours);
        } else if (contours < 0) {
            // The parts follow the 10-byte glyph header directly.
            u64 pos = 10;
            for (bool more = true; more;) {
                if (!inside(pos, 4)) return Fail("glyph " + std::to_string(g) + " is cut off");
                const unsigned f = b_.U16(at + pos);
                const unsigned part = b_.U16(at + pos + 2);
                pos += 4;
                // Without this bit the two arguments are point numbers to be matched, not an
                // offset.
                if (!(f & 2)) return Fail("glyph " + std::to_string(g) + " places a part by its points, which cannot be drawn");
                std::array<float, 6> mtx = {1, 0, 0, 1, 0, 0};
                const u64 args = (f & 1) ? 4 : 2;
                if (!inside(pos, args)) return Fail("glyph " + std::to_string(g) + " is cut off");
                // Bit 1 chooses 16-bit offsets over 8-bit ones. Both are signed, so a byte of FF
                // moves the part by -1.
                if (f & 1) {
                    mtx[4] = static_cast<float>(b_.S16(at + pos));
                    mtx[5] = static_cast<float>(b_.S16(at + pos + 2));
                } else {
                    mtx[4] = static_cast<float>(static_cast<signed char>(b_.U8(at + pos)));
                    mtx[5] = static_cast<float>(static_cast<signed char>(b_.U8(at + pos + 1)));
                }
                pos += args;
                // Signed fixed point with 14 fraction bits: 0x4000 is 1.0, 0x2000 is 0.5 and
                // 0xC000 is -1.0. The range must be checked before the call.
                const auto f2dot14 = [&](u64 p) { return static_cast<float>(b_.S16(at + p)) / 16384.0f; };
                u64 scale = 0;
                // At most one form of scale is read, the first whose bit is set: one factor for
                // both axes, one for each, or a full 2 by 2 matrix. With none, the identity stays.
                if (f & 8) {
                    scale = 2;
                    if (!inside(pos, scale)) return Fail("glyph " + std::to_string(g) + " is cut off");
                    mtx[0] = mtx[3] = f2dot14(pos);
                    mtx[1] = mtx[2] = 0;
                } else if (f & 0x40) {
                    scale = 4;
                    if (!inside(pos, scale)) return Fail("glyph " + std::to_string(g) + " is cut off");
                    mtx[0] = f2dot14(pos);
                    mtx[1] = mtx[2] = 0;
                    mtx[3] = f2dot14(pos + 2);
                } else if (f & 0x80) {
                    scale = 8;
                    if (!inside(pos, scale)) return Fail("glyph " + std::to_string(g) + " is cut off");
                    for (int k = 0; k < 4; ++k) mtx[k] = f2dot14(pos + 2 * k);
                }
                pos += scale;
                // The lengths of the matrix's two rows. Resolve multiplies by them on top of the
                // matrix, because the rasterizer does.
                const float m = static_cast<float>(std::sqrt(mtx[0] * mtx[0] + mtx[1] * mtx[1]));
                const float nn = static_cast<float>(std::sqrt(mtx[2] * mtx[2] + mtx[3] * mtx[3]));
                if (parts_[g].size() >= 256) return Fail("glyph " + std::to_string(g) + " has too many parts");
                parts_[g].push_back({static_cast<int>(part), m, nn, mtx});
                more = (f & 0x20) != 0;
            }
        }
        return true;
    }

    // A composite's points and extent from its parts', each part moved as
    // the rasterizer moves it into 16-bit coordinates, which it must fit.
    bool Resolve(int g, int depth, std::vector<char>& state) {
        // A part shared by many composites is worked out once; later uses take its stored extent
        // and count.
        if (state[g] == 2) return true;
        // State 1 means this glyph is still being resolved further up the recursion, so it has
        // been reached through its own parts. Without this test the rasterizer's recursion would
        // not end.
        if (state[g] == 1) return Fail("glyph " + std::to_string(g) + " is a part of itself");
        if (depth > kMaxCompositeDepth) return Fail("glyph " + std::to_string(g) + " nests its parts too deep");
        state[g] = 1;
        // Simple glyphs have no parts and keep what Glyph stored.
        if (!parts_[g].empty()) {
            Extent e;
            u64 points = 0;
            for (const Composite& p : parts_[g]) {
                if (p.glyph >= numGlyphs_) continue;  // drawn as nothing
                if (!Resolve(p.glyph, depth + 1, state)) return false;
                // A part used twice counts twice, as it is drawn twice. So composites that keep
                // doubling a part run into the limit, however few bytes they take.
                points += points_[p.glyph];
                if (points > kMaxGlyphPoints) return Fail("glyph " + std::to_string(g) + " has too many points");
                const Extent& c = extents_[p.glyph];
                // The move is linear plus an offset, so a box's extremes land on its moved
                // corners, and four points stand for the whole part.
                for (const int x : {c.x0, c.x1}) {
                    for (const int y : {c.y0, c.y1}) {
                        // With a scale of 0.5 and an offset of 20, x = 100 gives 0.5 * (0.5 * 100
                        // + 20) = 35.
                        const float fx = p.m * (p.mtx[0] * x + p.mtx[2] * y + p.mtx[4]);
                        const float fy = p.n * (p.mtx[1] * x + p.mtx[3] * y + p.mtx[5]);
                        // A little room for the rounding of points between the corners.
                        if (!(std::fabs(fx) < 32760.0f && std::fabs(fy) < 32760.0f))
                            return Fail("glyph " + std::to_string(g) + " moves a part out of range");
                        // Rounding both down and up widens the box, so it holds the point
                        // whichever way the rasterizer rounds.
                        e.Add(static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy)));
                        e.Add(static_cast<int>(std::ceil(fx)), static_cast<int>(std::ceil(fy)));
                    }
                }
            }
            extents_[g] = e;
            points_[g] = points;
        }
        state[g] = 2;
        return true;
    }

    // The subtable the rasterizer picks: the last Unicode one.
    bool CharacterMap() {
        const Table cmap = Find("cmap");
        if (cmap.length < 4) return Fail("its 'cmap' table is too short");
        const u64 records = b_.U16(cmap.offset + 2);
        if (cmap.length < 4 + 8 * records) return Fail("its 'cmap' table is cut off");
        std::optional<u64> chosen;
        for (u64 i = 0; i < records; ++i) {
            const u64 r = cmap.offset + 4 + 8 * i;
            const unsigned platform = b_.U16(r), encoding = b_.U16(r + 2);
            // Overwritten by each match, which is how the last one wins.
            if ((platform == 3 && (encoding == 1 || encoding == 10)) || platform == 0) chosen = b_.U32(r + 4);
        }
        if (!chosen) return Fail("it has no Unicode character map");
        // The 4 bytes hold the subtable's format and, in the older formats, its length. The first
        // test keeps the subtraction from wrapping.
        if (*chosen >= cmap.length || cmap.length - *chosen < 4) return Fail("its character map lies outside its 'cmap' table");
        const u64 at = cmap.offset + *chosen;
        const u64 room = cmap.length - *chosen;  // bytes from the subtable to the table's end
        const unsigned format = b_.U16(at);
        const auto cut = [&] { return Fail("its character map is cut off"); };
        switch (format) {
            case 0:
                // A lookup in this format is bounded by the subtable's own length, so that length
                // has to fit.
                if (b_.U16(at + 2) > room) return cut();
                return true;
            case 6:
                // A 10-byte header and 2 bytes per entry. The first test must come first, as it
                // covers the count read by the second.
                if (room < 10 || room < 10 + 2 * u64{b_.U16(at + 8)}) return cut();
                return true;
            case 12:
            case 13:
                // A 16-byte header and 12-byte groups: a room of 40 bytes holds (40 - 16) / 12 = 2
                // groups.
                if (room < 16 || (room - 16) / 12 < b_.U32(at + 12)) return cut();
                return true;
            case 4: {
                if (room < 14) return cut();
                // The field holds twice the number of segments, so an odd value is refused.
                const unsigned segX2 = b_.U16(at + 6);
                const u64 segs = segX2 / 2;
                if (segs == 0 || segX2 % 2 != 0) return Fail("its character map has no segments");
                // Four arrays of 2 bytes per segment, plus 14 bytes of header and 2 of padding
                // after the first array.
                if (room < 16 + 8 * segs) return cut();
                // The binary search walks by these; only their usual values keep it inside.
                unsigned power = 1, log = 0;
                while (power * 2 <= segs) power *= 2, ++log;
                // For 39 segments the largest power of two is 32, so the fields must be 64, 5 and
                // 78 - 64 = 14.
                if (b_.U16(at + 8) != 2 * power || b_.U16(at + 10) != log ||
                    b_.U16(at + 12) != segX2 - 2 * power)
                    return Fail("its character map's search fields do not fit its segments");
                for (u64 s = 0; s < segs; ++s) {
                    const u64 end = b_.U16(at + 14 + 2 * s);
                    const u64 start = b_.U16(at + 16 + 2 * segs + 2 * s);
                    const u64 rangeAt = 16 + 6 * segs + 2 * s;  // from the subtable
                    const u64 range = b_.U16(at + rangeAt);
                    // A zero range offset means the glyph is computed from a delta without a
                    // further read, and a segment that starts after its end matches nothing.
                    if (range == 0 || start > end) continue;
                    // The offset counts from where it is stored. For characters 65 to 69 and an
                    // offset of 8, the last glyph number ends at rangeAt + 8 + 8 + 2.
                    if (room < rangeAt + range + 2 * (end - start) + 2) return cut();
                }
                return true;
            }
            default:
                return Fail("its character map has format " + std::to_string(format) + ", which cannot be read");
        }
    }

    // The pairs the rasterizer kerns by: the GPOS table's, or without one the
    // 'kern' table's.
    bool Kerning() {
        const Table gpos = Find("GPOS");
        // A GPOS table settles the matter alone; a 'kern' table beside it is not looked at.
        if (gpos.present()) return Positioning(gpos);
        const Table kern = Find("kern");
        if (!kern.present()) return true;
        const auto cut = [&] { return Fail("its 'kern' table is cut off"); };
        if (kern.length < 4) return cut();
        if (b_.U16(kern.offset + 2) < 1) return true;
        if (kern.length < 12) return cut();
        // The rasterizer reads only a plain horizontal subtable. Any other gives no kerning, so
        // there is nothing to check.
        if (b_.U16(kern.offset + 8) != 1) return true;
        // 18 bytes of headers and 6 for each pair: 100 pairs need 618 bytes.
        if (kern.length < 18 + 6 * u64{b_.U16(kern.offset + 10)}) return cut();
        return true;
    }

    // Follows nested offsets, each counted from the structure that holds it: lookup list, lookup,
    // subtable, coverage. What the rasterizer skips is skipped here too and does not make the font
    // fail.
    bool Positioning(const Table& t) {
        const auto cut = [&] { return Fail("its 'GPOS' table is damaged"); };
        const auto has = [&](u64 pos, u64 n) { return pos <= t.length && n <= t.length - pos; };
        const auto u16 = [&](u64 pos) { return u64{b_.U16(t.offset + pos)}; };
        if (!has(0, 4)) return cut();
        if (u16(0) != 1 || u16(2) != 0) return true;  // a version it does not read
        if (!has(0, 10)) return cut();
        const u64 list = u16(8);
        // The left test has to pass before the count can be read for the right one. The same
        // pairing recurs below.
        if (!has(list, 2) || !has(list, 2 + 2 * u16(list))) return cut();
        for (u64 i = 0, lookups = u16(list); i < lookups; ++i) {
            const u64 lookup = list + u16(list + 2 + 2 * i);
            if (!has(lookup, 6)) return cut();
            const u64 subtables = u16(lookup + 4);
            if (!has(lookup, 6 + 2 * subtables)) return cut();
            if (u16(lookup) != 2) continue;  // only pair adjustments are read
            for (u64 s = 0; s < subtables; ++s) {
                const u64 sub = lookup + u16(lookup + 6 + 2 * s);
                if (!has(sub, 4)) return cut();
                // The coverage table, and the largest index it gives.
                const u64 coverage = sub + u16(sub + 2);
                if (!has(coverage, 4)) return cut();
                // Stays empty when no glyph is covered, which differs from a largest index of 0.
                std::optional<u64> largest;
                const u64 coverageFormat = u16(coverage), count = u16(coverage + 2);
                if (coverageFormat == 1) {
                    if (!has(coverage, 4 + 2 * count)) return cut();
                    // In this format a glyph's index is its place in the list.
                    if (count > 0) largest = count - 1;
                } else if (coverageFormat == 2) {
                    if (!has(coverage, 4 + 6 * count)) return cut();
                    for (u64 r = 0; r < count; ++r) {
                        const u64 rec = coverage + 4 + 6 * r;
                        const u64 first = u16(rec), last = u16(rec + 2), index = u16(rec + 4);
                        // Glyphs 20 to 29 with a first index of 5 reach 5 + 29 - 20 = 14. A
                        // reversed range covers nothing.
                        if (last >= first) largest = std::max(largest.value_or(0), index + last - first);
                    }
                } else {
                    continue;  // never matches
                }
                if (!largest) continue;
                const u64 format = u16(sub);
                if (format != 1 && format != 2) continue;
                if (!has(sub, 8)) return cut();
                // That leaves one 2-byte value per pair, the first glyph's advance, on which the
                // sizes below rest.
                if (u16(sub + 4) != 4 || u16(sub + 6) != 0) continue;  // value records it does not read
                if (format == 1) {
                    const u64 sets = u16(sub + 8);
                    if (*largest >= sets || !has(sub, 10 + 2 * sets)) return cut();
                    for (u64 k = 0; k < sets; ++k) {
                        const u64 set = sub + u16(sub + 10 + 2 * k);
                        // A count, then 4 bytes per pair: the second glyph and the value.
                        if (!has(set, 2) || !has(set, 2 + 4 * u16(set))) return cut();
                    }
                } else {
                    if (!has(sub, 16)) return cut();
                    // One class definition for the left glyph and one for the right. Format 1
                    // lists a class per glyph, format 2 a class per range.
                    for (const u64 def : {sub + u16(sub + 8), sub + u16(sub + 10)}) {
                        if (!has(def, 2)) return cut();
                        const u64 defFormat = u16(def);
                        if (defFormat == 1 && (!has(def, 6) || !has(def, 6 + 2 * u16(def + 4)))) return cut();
                        if (defFormat == 2 && (!has(def, 4) || !has(def, 4 + 6 * u16(def + 2)))) return cut();
                    }
                    // A 2-byte value for each pair of classes: 3 by 4 classes need 16 + 24 = 40
                    // bytes.
                    if (!has(sub, 16 + 2 * u16(sub + 12) * u16(sub + 14))) return cut();
                }
            }
        }
        return true;
    }

    Bytes b_;
    std::string problem_;
    std::vector<std::pair<std::string, Table>> tables_;
    Table head_, glyf_;
    int locFormat_ = 0;
    int numGlyphs_ = 0;
    std::vector<u64> starts_;
    std::vector<Extent> extents_;
    std::vector<u64> points_;
    std::vector<std::vector<Composite>> parts_;
};

}  // namespace

std::string CheckFontData(std::string_view bytes) { return Checker(bytes).Run().problem; }

struct FontFace::Impl {
    // info points into this buffer, so the string must not be changed or moved once the font is
    // initialised.
    std::string bytes;
    stbtt_fontinfo info{};
    int numGlyphs = 0;
    // Indexed by glyph number; Render uses it to judge a glyph's size before drawing.
    std::vector<Extent> extents;

    // Pixels per font unit: an em of 2000 units at 20 pixels gives 0.01.
    float Scale(int pixelHeight) const {
        return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelHeight));
    }
    // The font's glyph of `cp`; a character map may name glyphs the font does not have.
    int GlyphIndex(char32_t cp) const {
        int index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
        // Mapping these to glyph 0 keeps the index within extents and the font's location table.
        if (index <= 0 || index >= numGlyphs) index = 0;
        return index;
    }
};

FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because deleting Impl needs its full definition.
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::FromBytes(std::string bytes, std::string& problem) {
    Checked checked = Checker(bytes).Run();
    if (!checked.problem.empty()) {
        problem = checked.problem;
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    impl->numGlyphs = checked.numGlyphs;
    impl->extents = std::move(checked.extents);
    // Taken only after the move into impl, since moving a string may change where its bytes are.
    auto* data = reinterpret_cast<unsigned char*>(impl->bytes.data());
    if (stbtt_InitFont(&impl->info, data, 0) == 0) {
        problem = "it cannot be read as a font";
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(std::move(impl)));
}

std::string ReadFontFile(const std::filesystem::path& file, std::string& problem) {
    FileBytes read = ReadWholeFile(file, kMaxFontBytes);
    if (read.problem != ReadProblem::None) {
        problem = read.problem == ReadProblem::TooLarge
                      ? "it is larger than " + std::to_string(kMaxFontBytes >> 20) + " MB"
                      : read.reason;
        return {};
    }
    // An empty result means failure to the caller, so an empty file needs a reason of its own.
    if (read.bytes.empty()) {
        problem = "it is empty";
        return {};
    }
    // Also clears problem when the data passes.
    problem = CheckFontData(read.bytes);
    if (!problem.empty()) return {};
    return std::move(read.bytes);
}

std::unique_ptr<FontFace> FontFace::Load(const std::filesystem::path& file, std::string& problem) {
    std::string bytes = ReadFontFile(file, problem);
    if (bytes.empty()) return nullptr;
    // Checks the data a second time, because FromBytes needs the glyph count and extents, while
    // ReadFontFile keeps only the reason.
    return FromBytes(std::move(bytes), problem);
}

GlyphImage FontFace::Render(char32_t cp, int pixelHeight) const {
    GlyphImage g;
    const float scale = impl_->Scale(pixelHeight);
    int index = impl_->GlyphIndex(cp);
    // An unknown character is drawn as the replacement character, or as glyph 0 if the font lacks
    // that too.
    if (index == 0) index = impl_->GlyphIndex(0xFFFD);
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, index, &adv, &lsb);
    g.exactAdvance = static_cast<float>(adv) * scale;
    g.advance = static_cast<int>(std::lround(g.exactAdvance));
    // Drawing costs what the outline spans; no letter spans four ems.
    const Extent& e = impl_->extents[index];
    // 60 pixels at a height of 13. The advance is already set, so a glyph refused here leaves a
    // blank of its normal width.
    const float limit = 4.0f * static_cast<float>(pixelHeight) + 8.0f;
    if (static_cast<float>(e.x1 - e.x0) * scale > limit || static_cast<float>(e.y1 - e.y0) * scale > limit)
        return g;
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&impl_->info, index, scale, scale, &x0, &y0, &x1, &y1);
    g.width = std::max(0, x1 - x0);
    g.height = std::max(0, y1 - y0);
    // The box comes from the glyph's header, which may claim more than the points measured above,
    // so it is held to the same limit. Zero sizes leave alpha empty and skip the drawing.
    if (g.width > limit || g.height > limit) g.width = g.height = 0;
    g.xoff = x0;
    g.yoff = y0;
    g.alpha.resize(static_cast<std::size_t>(g.width) * g.height);
    if (!g.alpha.empty()) {
        // The stride equals the width, so rows lie without gaps, as DrawText expects.
        stbtt_MakeGlyphBitmap(&impl_->info, g.alpha.data(), g.width, g.height, g.width, scale, scale,
                              index);
    }
    return g;
}

float FontFace::Kerning(char32_t left, char32_t right, int pixelHeight) const {
    // In font units, and negative where the pair moves closer together.
    const int kern = stbtt_GetGlyphKernAdvance(&impl_->info, impl_->GlyphIndex(left), impl_->GlyphIndex(right));
    return static_cast<float>(kern) * impl_->Scale(pixelHeight);
}

VerticalMetrics FontFace::Metrics(int pixelHeight) const {
    const float scale = impl_->Scale(pixelHeight);
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    // The font counts descent downwards as negative, and callers want a positive height: -400
    // units at a scale of 0.01 become 4 pixels.
    return {static_cast<int>(std::lround(ascent * scale)), static_cast<int>(std::lround(-descent * scale)),
            static_cast<int>(std::lround(gap * scale))};
}

}  // namespace partivo
