/*
 * Reads gettext PO text into a PoFile, and turns a plural rule into a small tree that picks a form
 * for a number. The parser goes line by line: comments gather in pending_, a msgctxt or msgid
 * moves them into entry_, and the strings after it fill the entry. Finish stores the entry when a
 * comment, a new entry or the end of the text follows. A fault in the text becomes an entry of the
 * error list and reading goes on, so a result can hold both messages and errors. PluralRule::Parse
 * checks a rule once and keeps its nodes in a vector, which Index evaluates for each number.
 */
#include "i18n/Po.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "platform/Files.h"
#include "platform/Font.h"

namespace partivo {

bool PoEntry::HasFlag(std::string_view flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// At most `limit` bytes of a text an error quotes, cut between characters.
std::string Excerpt(std::string_view text, std::size_t limit = 40) {
    if (text.size() <= limit) return std::string(text);
    // text[cut] is the first byte left out. While it is a continuation byte, the cut would split a
    // character and moves back: with a two-byte character at bytes 39 and 40, a limit of 40 keeps
    // 39 bytes.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

// Valid sequences are copied as they are, each invalid byte becomes U+FFFD.
std::string Utf8OrReplacement(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t start = pos;
        const char32_t cp = NextCodePoint(bytes, pos);
        const std::string_view seq = bytes.substr(start, pos - start);
        // NextCodePoint's result U+FFFD stands for a bad byte unless the bytes just read are that
        // character's own encoding. The loop ends only because each call moves pos on.
        out += (cp == 0xFFFD && seq != kReplacement) ? kReplacement : seq;
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes one quoted C string at the start of `s` into `out`; the rest of the
// line may hold only blanks. Returns an error message, empty on success.
std::string DecodeQuoted(std::string_view s, std::string& out) {
    // On an error `out` may already hold the characters before the fault, so a caller has to drop
    // it. Trimming first means that a line's trailing blanks need no care below.
    s = Trim(s);
    if (s.empty() || s.front() != '"') return "a quoted string was expected";
    std::size_t i = 1;
    while (true) {
        if (i >= s.size()) return "the string is not closed";
        const char c = s[i++];
        if (c == '"') break;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i >= s.size()) return "the string is not closed";
        const char e = s[i++];
        switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'a':
                out += '\a';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'v':
                out += '\v';
                break;
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            case '\'':
                out += '\'';
                break;
            case '?':
                out += '?';
                break;
            case 'x': {
                int value = 0, digits = 0;
                // Two digits at most, so that the value fits a byte; C itself would go on reading.
                // "\x414" gives "A" and then an ordinary "4".
                while (i < s.size() && HexDigit(s[i]) >= 0 && digits < 2) {
                    value = value * 16 + HexDigit(s[i++]);
                    ++digits;
                }
                if (digits == 0) return "\\x without hexadecimal digits";
                out += static_cast<char>(value);
                break;
            }
            default:
                // One to three octal digits: "\101" gives 65, the letter A. Three digits can reach
                // 511, hence the check for values that do not fit a byte, such as "\400", which is
                // 256.
                if (e >= '0' && e <= '7') {
                    int value = e - '0', digits = 1;
                    while (i < s.size() && s[i] >= '0' && s[i] <= '7' && digits < 3) {
                        value = value * 8 + (s[i++] - '0');
                        ++digits;
                    }
                    if (value > 0xFF) return "octal escape above \\377";
                    out += static_cast<char>(value);
                    break;
                }
                return std::string("unknown escape \\") + e;
        }
    }
    if (!Trim(s.substr(i)).empty()) return "text after the closing quote";
    return {};
}

// A state machine over lines: field_ names the string read last, which decides what keyword may
// follow and where a continuation line goes. It holds views of the text, which must outlive it,
// and Run moves the result out, so one parser serves one run.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {
        if (StartsWith(text_, "\xEF\xBB\xBF")) text_.remove_prefix(3);  // byte-order mark
    }

    PoFile Run() {
        std::size_t start = 0;
        while (start < text_.size()) {
            std::size_t end = text_.find_first_of("\r\n", start);
            if (end == std::string_view::npos) end = text_.size();
            ++lineNumber_;
            Line(text_.substr(start, end - start));
            // A CR and LF pair ends one line, a lone CR or LF also ends one, so the line numbers
            // in errors hold for each style. In "a\r\nb" the end moves from 1 to 2 and the next
            // line starts at 3.
            if (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n') ++end;
            start = end + 1;
        }
        // An entry is stored only when something after it ends it; without this call the text's
        // last one would be lost.
        Finish();
        if (unlisted_ > 0) {
            file_.errors.push_back({0, std::to_string(unlisted_) + " more error" +
                                           (unlisted_ == 1 ? "" : "s") + " after these"});
        }
        return std::move(file_);
    }

  private:
    enum class Field { None, Context, Id, IdPlural, String };

    // A file of junk would have an error on every line: the first ones are
    // kept, the rest counted.
    void AddError(int line, std::string message) {
        if (file_.errors.size() < kMaxPoErrors) {
            file_.errors.push_back({line, std::move(message)});
        } else {
            ++unlisted_;
        }
    }

    // For faults on the line being read. The whole entry goes, with the strings it already had,
    // and the lines up to the next blank one are passed over, so that one mistake does not bring
    // an error for every line after it.
    void Error(std::string message) {
        AddError(lineNumber_, std::move(message));
        entry_ = PoEntry{};
        field_ = Field::None;
        skipping_ = true;  // up to the next blank line
    }

    bool Started() const { return field_ != Field::None; }
    bool Complete() const { return field_ == Field::String; }

    void Line(std::string_view raw) {
        const std::string_view line = Trim(raw);
        if (skipping_) {
            if (!line.empty()) return;
            skipping_ = false;
        }
        // A blank line ends the skipping after an error but does not end an entry: a msgstr may
        // still follow its msgid after one.
        if (line.empty()) return;
        if (line.front() == '#') return Comment(line);
        if (line.front() == '"') return Continuation(line);

        // A blank has to part the keyword from its string: msgid"a" is taken as one unknown
        // keyword. The rest keeps its leading blank, which DecodeQuoted trims.
        const std::size_t space = line.find_first_of(" \t");
        const std::string_view keyword = line.substr(0, space);
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view{} : line.substr(space);
        if (keyword == "msgctxt") return Context(rest);
        if (keyword == "msgid") return Id(rest);
        if (keyword == "msgid_plural") return IdPlural(rest);
        // What follows the six letters is the index, "[0]" for example, or nothing for a message
        // without a plural.
        if (StartsWith(keyword, "msgstr")) return String(keyword.substr(6), rest);
        Error("unknown keyword \"" + Excerpt(keyword) + "\"");
    }

    void Comment(std::string_view line) {
        // A comment belongs to the entry after it, so it ends the one being read. Between a msgid
        // and its msgstr it therefore leaves the first incomplete and the second without a msgid,
        // and both are reported.
        Finish();
        if (StartsWith(line, "#~")) {
            // An obsolete entry: its lines and the comments above it are not read.
            pending_ = PoEntry{};
            return;
        }
        const std::string body(Trim(line.size() > 2 ? line.substr(2) : std::string_view{}));
        if (StartsWith(line, "#.")) {
            pending_.comments.push_back(body);
        } else if (StartsWith(line, "#:")) {
            pending_.references.push_back(body);
        } else if (StartsWith(line, "#,")) {
            std::string_view flags = body;
            // Splits at the commas and drops empty pieces: "#, fuzzy, c-format" adds the flags
            // "fuzzy" and "c-format".
            while (!flags.empty()) {
                const std::size_t comma = flags.find(',');
                const std::string_view flag = Trim(flags.substr(0, comma));
                if (!flag.empty()) pending_.flags.emplace_back(flag);
                flags =
                    comma == std::string_view::npos ? std::string_view{} : flags.substr(comma + 1);
            }
        }
        // "# " translator comments and "#|" previous strings are not needed.
    }

    // Decodes into a string of its own, so that a faulty line adds nothing. On failure Error has
    // already reset entry_, which `into` is a part of: `into` must not be touched then, and
    // callers set field_ only on true, as it has to stay None.
    bool Decode(std::string_view rest, std::string& into) {
        std::string decoded;
        const std::string error = DecodeQuoted(rest, decoded);
        if (!error.empty()) {
            Error(error);
            return false;
        }
        into += decoded;
        return true;
    }

    void StartEntry() {
        entry_ = std::move(pending_);
        pending_ = PoEntry{};
    }

    void Context(std::string_view rest) {
        Finish();
        StartEntry();
        entry_.context.emplace();
        contextLine_ = lineNumber_;
        if (Decode(rest, *entry_.context)) field_ = Field::Context;
    }

    void Id(std::string_view rest) {
        // A msgid right after a msgctxt goes on with the entry that line began; any other one ends
        // the entry before it and begins its own.
        if (field_ != Field::Context) {
            Finish();
            StartEntry();
        }
        entry_.line = lineNumber_;
        if (Decode(rest, entry_.id)) field_ = Field::Id;
    }

    void IdPlural(std::string_view rest) {
        if (field_ != Field::Id) return Error("msgid_plural without msgid before it");
        entry_.idPlural.emplace();
        if (Decode(rest, *entry_.idPlural)) field_ = Field::IdPlural;
    }

    void String(std::string_view index, std::string_view rest) {
        // Field::String is allowed here because the second and later plural forms follow another
        // msgstr.
        const bool plural = entry_.idPlural.has_value();
        if (field_ != Field::Id && field_ != Field::IdPlural && field_ != Field::String) {
            return Error("msgstr without msgid before it");
        }
        if (index.empty()) {
            if (plural) return Error("msgstr without an index in an entry with msgid_plural");
            if (field_ == Field::String) return Error("a second msgstr");
        } else {
            if (!plural) return Error("msgstr[] in an entry without msgid_plural");
            // The index must equal the number of strings read so far, so that a form's place in
            // `strings` is its index. After msgstr[0] and msgstr[1] only "[2]" passes; gaps and
            // repeats are errors.
            std::string expected(1, '[');
            expected += std::to_string(entry_.strings.size());
            expected += ']';
            if (index != expected) return Error("msgstr" + std::string(index) + " out of order");
        }
        entry_.strings.emplace_back();
        if (Decode(rest, entry_.strings.back())) field_ = Field::String;
    }

    // A line with only a quoted string is joined to the string read last, with nothing put between
    // them. field_ stays as it is, so more such lines may follow.
    void Continuation(std::string_view line) {
        switch (field_) {
            case Field::Context:
                Decode(line, *entry_.context);
                break;
            case Field::Id:
                Decode(line, entry_.id);
                break;
            case Field::IdPlural:
                Decode(line, *entry_.idPlural);
                break;
            case Field::String:
                Decode(line, entry_.strings.back());
                break;
            case Field::None:
                Error("a string without a keyword before it");
                break;
        }
    }

    // Ends the entry read so far, when a new one starts or the text ends.
    void Finish() {
        // With no entry begun there is nothing to end, so callers need not check, and comments
        // that follow each other do no harm.
        if (!Started()) return;
        if (Complete()) {
            Store();
        } else if (field_ == Field::Context) {
            // AddError and not Error: the fault lies in the entry now ending, while the current
            // line may start a good one that must not be skipped.
            AddError(contextLine_, "msgctxt without msgid");
        } else {
            AddError(entry_.line, "msgid without msgstr");
        }
        entry_ = PoEntry{};
        field_ = Field::None;
    }

    void Store() {
        // Done on the joined strings, not line by line, since escapes may spread one character
        // over several pieces: "\xC3" on one line and "\xB1" on the next make a single letter.
        if (entry_.context) *entry_.context = Utf8OrReplacement(*entry_.context);
        entry_.id = Utf8OrReplacement(entry_.id);
        if (entry_.idPlural) *entry_.idPlural = Utf8OrReplacement(*entry_.idPlural);
        for (std::string& s : entry_.strings) s = Utf8OrReplacement(s);

        // The flag keeps an empty msgctxt apart from none at all. Keys are compared after the
        // replacement of invalid bytes, and the first entry with a key wins.
        const auto key =
            std::make_tuple(entry_.context.has_value(), entry_.context.value_or(""), entry_.id);
        if (!seen_.insert(key).second) {
            AddError(entry_.line, "a second entry for msgid \"" + Excerpt(entry_.id) + "\"");
            return;
        }
        // The header is the entry with an empty msgid and no context. It is kept as text, not as a
        // message. front() has a string to give because Finish stores only entries that reached a
        // msgstr.
        if (!entry_.context && entry_.id.empty()) {
            file_.header = entry_.strings.front();
            return;
        }
        file_.entries.push_back(std::move(entry_));
    }

    std::string_view text_;
    int lineNumber_ = 0;
    int contextLine_ = 0;
    PoFile file_;
    PoEntry pending_;  // the comments read for the next entry
    PoEntry entry_;
    Field field_ = Field::None;
    bool skipping_ = false;
    long unlisted_ = 0;
    std::set<std::tuple<bool, std::string, std::string>> seen_;
};

}  // namespace

// The first line with this name counts, compared with upper and lower case apart. Only the first
// colon divides a line, so a value may hold more of them; a missing field gives an empty string.
std::string PoFile::HeaderField(std::string_view name) const {
    std::string_view rest = header;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && Trim(line.substr(0, colon)) == name) {
            return std::string(Trim(line.substr(colon + 1)));
        }
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return {};
}

PoFile ParsePo(std::string_view text) { return Parser(text).Run(); }

PoFile ReadPoFile(const std::filesystem::path& file) {
    // Only a regular file: a pipe or a device would block or never end.
    FileBytes read = ReadWholeFile(file, kMaxPoBytes);
    if (read.problem != ReadProblem::None) {
        PoFile result;
        const std::string why = read.problem == ReadProblem::TooLarge
                                    ? "larger than " + std::to_string(kMaxPoBytes) + " bytes"
                                    : read.reason;
        result.errors.push_back({0, file.string() + ": " + why});
        return result;
    }
    return ParsePo(read.bytes);
}

// --- plural rule ------------------------------------------------------------

namespace {

// Recursive descent over the C subset gettext accepts, precedence low to high:
// ?:  ||  &&  == !=  < > <= >=  + -  * / %  !
class ExpressionParser {
  public:
    using Node = PluralRule::Node;
    using Op = Node::Op;

    ExpressionParser(std::string_view text, std::vector<Node>& nodes)
        : text_(text), nodes_(nodes) {}

    // The root has to be the last node because PluralRule::Index starts there. It is, since a node
    // is added only after its operands. Text left over, as in "n 1", fails the rule.
    bool Parse() {
        const int root = Conditional();
        Blanks();
        return root >= 0 && pos_ == text_.size() && root == static_cast<int>(nodes_.size()) - 1;
    }

  private:
    // Bounds the recursion through nested parentheses, ?: and "!". A failure may leave depth_
    // raised, which does not matter: -1 passes up through every level and ends the parse.
    static constexpr int kMaxDepth = 64;

    void Blanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }
    bool Take(std::string_view token) {
        Blanks();
        if (text_.substr(pos_, token.size()) != token) return false;
        pos_ += token.size();
        return true;
    }
    // Returns the new node's index, by which its parent refers to it. Operands thus have smaller
    // indexes than their operator, so Evaluate cannot run in a circle. -1 marks an operand the
    // operator does not have.
    int Add(Op op, int a = -1, int b = -1, int c = -1, unsigned long value = 0) {
        nodes_.push_back(Node{op, value, a, b, c});
        return static_cast<int>(nodes_.size()) - 1;
    }

    int Conditional() {
        if (++depth_ > kMaxDepth) return -1;
        int condition = Or();
        if (condition >= 0 && Take("?")) {
            const int yes = Conditional();
            if (yes < 0 || !Take(":")) return -1;
            // The last branch may be another ?: without parentheses: "n==1 ? 0 : n==2 ? 1 : 2"
            // chooses between 1 and 2 only when n is not 1.
            const int no = Conditional();
            condition = no < 0 ? -1 : Add(Op::Choose, condition, yes, no);
        }
        --depth_;
        return condition;
    }

    template <typename Next>
    int Binary(Next next, std::initializer_list<std::pair<std::string_view, Op>> ops) {
        // `next` parses the operands, which bind tighter. Each match makes the tree so far the
        // left operand of the new node, so equal operators group from the left: 5-3-1 is (5-3)-1,
        // which is 1.
        int left = (this->*next)();
        while (left >= 0) {
            bool matched = false;
            for (const auto& [token, op] : ops) {
                // Longer tokens come first in `ops`, so "<" never takes half of "<=".
                if (!Take(token)) continue;
                const int right = (this->*next)();
                left = right < 0 ? -1 : Add(op, left, right);
                matched = true;
                break;
            }
            if (!matched) break;
        }
        return left;
    }

    int Or() { return Binary(&ExpressionParser::And, {{"||", Op::Or}}); }
    int And() { return Binary(&ExpressionParser::Equality, {{"&&", Op::And}}); }
    int Equality() {
        return Binary(&ExpressionParser::Relation, {{"==", Op::Eq}, {"!=", Op::NotEq}});
    }
    int Relation() {
        return Binary(
            &ExpressionParser::Sum,
            {{"<=", Op::LessEq}, {">=", Op::GreaterEq}, {"<", Op::Less}, {">", Op::Greater}});
    }
    int Sum() { return Binary(&ExpressionParser::Product, {{"+", Op::Add}, {"-", Op::Sub}}); }
    int Product() {
        return Binary(&ExpressionParser::Unary, {{"*", Op::Mul}, {"/", Op::Div}, {"%", Op::Mod}});
    }

    int Unary() {
        Blanks();
        // "!=" cannot begin an operand, so it is left to Primary, which refuses it. The operand is
        // a Unary, so "!n == 0" means (!n) == 0.
        if (pos_ < text_.size() && text_[pos_] == '!' && text_.substr(pos_, 2) != "!=") {
            ++pos_;
            if (++depth_ > kMaxDepth) return -1;
            const int operand = Unary();
            --depth_;
            return operand < 0 ? -1 : Add(Op::Not, operand);
        }
        return Primary();
    }

    int Primary() {
        Blanks();
        if (pos_ >= text_.size()) return -1;
        const char c = text_[pos_];
        if (c == 'n') {
            ++pos_;
            return Add(Op::N);
        }
        if (c >= '0' && c <= '9') {
            unsigned long value = 0;
            while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
                // Checked before the multiplication, so the largest number that gets through is
                // 1000000009, which fits an unsigned long of 32 bits.
                if (value > 100000000UL) return -1;  // no rule needs such numbers
                value = value * 10 + static_cast<unsigned long>(text_[pos_++] - '0');
            }
            return Add(Op::Number, -1, -1, -1, value);
        }
        if (c == '(') {
            ++pos_;
            const int inner = Conditional();
            if (inner < 0 || !Take(")")) return -1;
            return inner;
        }
        return -1;
    }

    std::string_view text_;
    std::vector<Node>& nodes_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

}  // namespace

// The operands are nodes 0 and 1 and the comparison is node 2, last as Index expects. It gives 0
// for 1 and 1 for every other number.
PluralRule::PluralRule() {
    // n != 1
    nodes_ = {Node{Node::Op::N}, Node{Node::Op::Number, 1}, Node{Node::Op::NotEq, 0, 0, 1}};
}

std::optional<PluralRule> PluralRule::Parse(std::string_view pluralForms) {
    // "nplurals=N; plural=EXPRESSION;" with blanks anywhere.
    std::optional<int> count;
    std::optional<std::string_view> expression;
    std::string_view rest = pluralForms;
    // The parts may come in either order and a repeated one replaces the earlier. A part without
    // "=" or with another name makes the whole rule invalid.
    while (!rest.empty()) {
        const std::size_t semicolon = rest.find(';');
        const std::string_view part = Trim(rest.substr(0, semicolon));
        rest =
            semicolon == std::string_view::npos ? std::string_view{} : rest.substr(semicolon + 1);
        if (part.empty()) continue;
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string_view name = Trim(part.substr(0, equals));
        const std::string_view value = Trim(part.substr(equals + 1));
        if (name == "nplurals") {
            // One or two digits, so std::stoi can neither throw nor overflow; a count of 0 is
            // refused below.
            if (value.empty() || value.size() > 2 ||
                !std::all_of(value.begin(), value.end(),
                             [](char c) { return c >= '0' && c <= '9'; })) {
                return std::nullopt;
            }
            count = std::stoi(std::string(value));
        } else if (name == "plural") {
            expression = value;
        } else {
            return std::nullopt;
        }
    }
    // Bounds the chains too: n+n+n adds no depth while it is parsed, but its nodes nest to the
    // left and Evaluate recurses into them.
    constexpr std::size_t kMaxExpression = 1000;
    if (!count || *count < 1 || !expression || expression->size() > kMaxExpression)
        return std::nullopt;
    PluralRule rule;
    rule.count_ = *count;
    // The constructor has put the English rule in; the vector must hold this expression's nodes
    // alone.
    rule.nodes_.clear();
    if (!ExpressionParser(*expression, rule.nodes_).Parse()) return std::nullopt;
    return rule;
}

// The result lies between 0 and count_ - 1, whatever the expression gives. With two forms and a
// rule that yields 2, form 0 is used.
int PluralRule::Index(unsigned long n) const {
    const unsigned long index = Evaluate(static_cast<int>(nodes_.size()) - 1, n);
    return index < static_cast<unsigned long>(count_) ? static_cast<int>(index) : 0;
}

unsigned long PluralRule::Evaluate(int i, unsigned long n) const {
    const Node& node = nodes_[static_cast<std::size_t>(i)];
    // Operands are evaluated only when called, so &&, || and ?: skip the side they do not need,
    // and an operator never follows an index of -1.
    const auto a = [&] { return Evaluate(node.a, n); };
    const auto b = [&] { return Evaluate(node.b, n); };
    using Op = Node::Op;
    switch (node.op) {
        case Op::N:
            return n;
        case Op::Number:
            return node.value;
        case Op::Not:
            return !a();
        case Op::Mul:
            return a() * b();
        case Op::Div: {
            const unsigned long d = b();
            return d == 0 ? 0 : a() / d;  // no rule divides by zero; never trap on one
        }
        case Op::Mod: {
            const unsigned long d = b();
            return d == 0 ? 0 : a() % d;
        }
        case Op::Add:
            return a() + b();
        case Op::Sub:
            // Unsigned, so it wraps instead of going below zero: for n = 1, "n-2" is a huge number
            // and "n-2 < 0" is false.
            return a() - b();
        case Op::Less:
            return a() < b();
        case Op::Greater:
            return a() > b();
        case Op::LessEq:
            return a() <= b();
        case Op::GreaterEq:
            return a() >= b();
        case Op::Eq:
            return a() == b();
        case Op::NotEq:
            return a() != b();
        case Op::And:
            return a() && b();
        case Op::Or:
            return a() || b();
        case Op::Choose:
            return a() ? b() : Evaluate(node.c, n);
    }
    return 0;
}

}  // namespace partivo
