// Reading gettext PO files, the format translators' tools write, and the
// plural rule of their Plural-Forms header.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace partivo {

struct PoEntry {
    std::optional<std::string> context;   // msgctxt; msgctxt "" is a context of its own
    std::string id;                       // msgid
    std::optional<std::string> idPlural;  // msgid_plural
    std::vector<std::string> strings;     // msgstr, or msgstr[0], msgstr[1], ...
    std::vector<std::string> comments;    // "#." lines, for translators
    std::vector<std::string> references;  // "#:" lines
    std::vector<std::string> flags;       // from "#," lines: "fuzzy", "c-format", ...
    int line = 0;                         // of msgid, counted from 1

    bool HasFlag(std::string_view flag) const;
};

struct PoError {
    int line = 0;  // 0 when the error is about the whole file
    std::string message;
};

struct PoFile {
    std::string header;            // msgstr of the entry without context whose msgid is ""
    std::vector<PoEntry> entries;  // every other entry, obsolete ("#~") ones left out
    // An entry with an error is left out; reading goes on. After the first
    // kMaxPoErrors, one more error (line 0) says how many were not listed.
    std::vector<PoError> errors;

    // The value of a header field such as "Plural-Forms", trimmed; empty when missing.
    std::string HeaderField(std::string_view name) const;
};

inline constexpr std::size_t kMaxPoErrors = 20;

// Far above any real catalogue (ours are some 20 kB); a bigger file is refused.
inline constexpr std::size_t kMaxPoBytes = 1 << 20;

// Parses PO text. Strings come out as UTF-8: bytes that are not valid UTF-8
// (also those written as escapes) become U+FFFD.
PoFile ParsePo(std::string_view text);

// Reads and parses a regular file of at most kMaxPoBytes; a missing, special
// or too big file gives a PoFile with one error and nothing else.
PoFile ReadPoFile(const std::filesystem::path& file);

// Which of a language's plural forms a number takes, from the header's
// "nplurals=N; plural=EXPRESSION;" (the C expression gettext uses).
class PluralRule {
  public:
    // English and most others: one form for 1, another for the rest.
    PluralRule();
    // nullopt when the value is malformed.
    static std::optional<PluralRule> Parse(std::string_view pluralForms);

    int Count() const { return count_; }
    // 0 .. Count() - 1; an expression giving more counts as 0, as in gettext.
    int Index(unsigned long n) const;

    struct Node {
        enum class Op : unsigned char {
            N,
            Number,
            Not,
            Mul,
            Div,
            Mod,
            Add,
            Sub,
            Less,
            Greater,
            LessEq,
            GreaterEq,
            Eq,
            NotEq,
            And,
            Or,
            Choose
        };
        Op op = Op::Number;
        unsigned long value = 0;
        int a = -1, b = -1, c = -1;  // operands, as indices into nodes_
    };

  private:
    unsigned long Evaluate(int node, unsigned long n) const;

    int count_ = 2;
    std::vector<Node> nodes_;  // the expression tree; the root is the last node
};

}  // namespace partivo
