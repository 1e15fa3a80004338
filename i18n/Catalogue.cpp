/*
 * Turns parsed PO entries into a map from English text, with an optional context, to translated
 * strings, and answers lookups from it. Adding goes through Put and looking up through Find, and a
 * miss falls back to the English the caller passed. One static catalogue serves the free functions
 * until SetCatalogue assigns over it. FormatMessage fills the directives of a pattern, and
 * Pseudolocalize uses the same directive scanner to keep them whole while it stretches the text.
 */
#include "i18n/Catalogue.h"

#include <algorithm>
#include <utility>

#include "platform/Font.h"

namespace partivo {

Catalogue Catalogue::FromPo(const PoFile& po, std::string language) {
    Catalogue c;
    c.language_ = std::move(language);
    if (auto rule = PluralRule::Parse(po.HeaderField("Plural-Forms"))) c.plurals_ = *rule;
    for (const PoEntry& e : po.entries) {
        if (e.HasFlag("fuzzy") || e.strings.empty()) continue;
        // One empty plural form drops the entry whole: with the forms "x" and "", even a number
        // that selects "x" gets English.
        const bool untranslated = std::any_of(e.strings.begin(), e.strings.end(),
                                              [](const std::string& s) { return s.empty(); });
        if (untranslated) continue;
        // The flag keeps an entry without a context apart from one whose context is empty. Key
        // holds only views; Put copies them before this statement ends. A later duplicate replaces
        // the earlier one.
        c.Put(Key{e.context.has_value(), e.context.value_or(""), e.id}, e.strings);
    }
    return c;
}

const std::vector<std::string>* Catalogue::Find(Key key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void Catalogue::Put(Key key, std::vector<std::string> strings) {
    // Refusing an empty list is what lets Translate and TranslateContext call front() without a
    // check.
    if (strings.empty()) return;
    entries_.insert_or_assign(Stored{key.hasContext, std::string(key.context), std::string(key.id)},
                              std::move(strings));
}

std::string_view Catalogue::Translate(std::string_view msgid) const {
    const auto* found = Find(Key{false, {}, msgid});
    return found ? std::string_view(found->front()) : msgid;
}

std::string_view Catalogue::TranslateContext(std::string_view context,
                                             std::string_view msgid) const {
    const auto* found = Find(Key{true, context, msgid});
    return found ? std::string_view(found->front()) : msgid;
}

std::string_view Catalogue::TranslatePlural(std::string_view msgid, std::string_view plural,
                                            unsigned long n) const {
    if (const auto* found = Find(Key{false, {}, msgid})) {
        // The rule picks a form; an entry with fewer forms than it asks for falls through to
        // English. With one stored string and index 1, the result is `plural`, unless n is 1.
        const auto index = static_cast<std::size_t>(plurals_.Index(n));
        if (index < found->size()) return (*found)[index];
    }
    return n == 1 ? msgid : plural;
}

bool Catalogue::Has(std::string_view msgid) const { return Find(Key{false, {}, msgid}) != nullptr; }

bool Catalogue::HasContext(std::string_view context, std::string_view msgid) const {
    return Find(Key{true, context, msgid}) != nullptr;
}

void Catalogue::Add(std::string_view msgid, std::vector<std::string> strings) {
    Put(Key{false, {}, msgid}, std::move(strings));
}

void Catalogue::AddContext(std::string_view context, std::string_view msgid,
                           std::vector<std::string> strings) {
    Put(Key{true, context, msgid}, std::move(strings));
}

namespace {

Catalogue& Current() {
    static Catalogue catalogue;
    return catalogue;
}

// The length of a printf directive at the start of `s` ("%s", "%1$s", "%%",
// "%ld"), 0 when there is none.
std::size_t DirectiveLength(std::string_view s) {
    if (s.size() < 2 || s[0] != '%') return 0;
    std::size_t i = 1;
    // Flags, digits and the length letters l, h and z are passed over, so "%ld" ends at d with
    // length 3. In "50% of" the blank after the percent sign is no conversion, and the sign stays
    // ordinary text.
    while (i < s.size() &&
           std::string_view("0123456789$-+#.lhz").find(s[i]) != std::string_view::npos)
        ++i;
    if (i >= s.size()) return 0;
    const char c = s[i];
    const bool conversion = c == '%' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return conversion ? i + 1 : 0;
}

}  // namespace

const Catalogue& Tr() { return Current(); }

// The object stays the same and only its contents change, so a reference kept from Tr() shows the
// new language.
void SetCatalogue(Catalogue catalogue) { Current() = std::move(catalogue); }

std::string FormatMessage(std::string_view pattern, std::span<const std::string_view> args) {
    std::string out;
    std::size_t next = 0;  // the argument a plain "%s" takes
    for (std::size_t i = 0; i < pattern.size();) {
        const std::size_t length = DirectiveLength(pattern.substr(i));
        if (length == 0) {
            out += pattern[i++];
            continue;
        }
        const std::string_view directive = pattern.substr(i, length);
        i += length;
        if (directive == "%%") {
            out += '%';
            continue;
        }
        std::size_t index = next;
        const std::size_t dollar = directive.find('$');
        if (dollar != std::string_view::npos) {
            index = 0;
            for (std::size_t k = 1; k < dollar; ++k) {
                const char d = directive[k];
                if (d < '0' || d > '9' || index > 100) {
                    index = args.size() + 1;  // not a position: leave the directive as it is
                    break;
                }
                index = index * 10 + static_cast<std::size_t>(d - '0');
            }
            // "%2$s" gives 2 and so argument 1, counting from zero. "%0$s" and the rejected forms
            // both end at args.size(), which fails the test below and keeps the directive.
            index = index == 0 ? args.size() : index - 1;
        } else {
            // Only plain directives advance the counter; a positional one leaves it alone, so
            // "%2$s %s" with a and b gives "b a".
            ++next;
        }
        if (index < args.size()) {
            out += args[index];
        } else {
            out += directive;
        }
    }
    return out;
}

// --- pseudo-language --------------------------------------------------------

namespace {

// An accented look-alike for each ASCII letter (Latin-1 and Latin Extended-A,
// which the shipped fonts have); letters without one stay.
std::string_view Accented(char c) {
    static constexpr std::string_view lower[26] = {
        "\u00e5", "b",      "\u00e7", "\u010f", "\u00e9", "f",      "\u011f", "\u0125", "\u00ed",
        "\u0135", "\u0137", "\u013a", "m",      "\u00f1", "\u00f6", "p",      "q",      "\u0155",
        "\u0161", "\u0163", "\u00fc", "v",      "\u0175", "x",      "\u00fd", "\u017e"};
    static constexpr std::string_view upper[26] = {
        "\u00c5", "B",      "\u00c7", "\u010e", "\u00c9", "F",      "\u011e", "\u0124", "\u00cd",
        "\u0134", "\u0136", "\u0139", "M",      "\u00d1", "\u00d6", "P",      "Q",      "\u0154",
        "\u0160", "\u0162", "\u00dc", "V",      "\u0174", "X",      "\u00dd", "\u017d"};
    if (c >= 'a' && c <= 'z') return lower[c - 'a'];
    if (c >= 'A' && c <= 'Z') return upper[c - 'A'];
    return {};
}

bool IsVowel(char c) { return std::string_view("aeiouyAEIOUY").find(c) != std::string_view::npos; }

std::size_t CodePoints(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < s.size(); ++count) NextCodePoint(s, pos);
    return count;
}

}  // namespace

std::string Pseudolocalize(std::string_view english) {
    const std::size_t first = english.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::string(english);
    const std::size_t last = english.find_last_not_of(' ');
    const std::string_view lead = english.substr(0, first);
    const std::string_view body = english.substr(first, last - first + 1);
    const std::string_view trail = english.substr(last + 1);

    // Pieces of the body: directives kept whole, letters accented.
    struct Piece {
        std::string text;
        bool vowel = false;
    };
    std::vector<Piece> pieces;
    std::size_t vowels = 0;
    for (std::size_t i = 0; i < body.size();) {
        if (const std::size_t length = DirectiveLength(body.substr(i))) {
            pieces.push_back({std::string(body.substr(i, length))});
            i += length;
            continue;
        }
        const std::string_view accented = Accented(body[i]);
        // Digits, punctuation and the single bytes of a UTF-8 sequence land here; pieces are
        // joined in order, so the sequence comes out intact.
        if (accented.empty()) {
            pieces.push_back({std::string(1, body[i])});
        } else {
            pieces.push_back({std::string(accented), IsVowel(body[i])});
            vowels += pieces.back().vowel ? 1 : 0;
        }
        ++i;
    }

    // 40 % more characters, brackets included; the vowels stretch evenly.
    const std::size_t length = CodePoints(body);
    // "Temperature" has 11 characters: the target rounds 15.4 up to 16, and taking off the two
    // brackets leaves 3 extra. Short texts can get none: 4 characters aim at 6, which the brackets
    // already fill.
    const std::size_t target = (14 * length + 9) / 10;
    const std::size_t extra = target > length + 2 ? target - length - 2 : 0;
    std::string out(lead);
    out += '[';
    std::size_t vowelIndex = 0;
    for (const Piece& p : pieces) {
        out += p.text;
        if (!p.vowel) continue;
        // The remainder goes to the earliest vowels: 3 extra over 5 vowels repeats the first three
        // once each. The division is reached only at a vowel, so `vowels` is not zero.
        const std::size_t repeats = extra / vowels + (vowelIndex < extra % vowels ? 1 : 0);
        for (std::size_t r = 0; r < repeats; ++r) out += p.text;
        ++vowelIndex;
    }
    if (vowels == 0) out.append(extra, '~');
    out += ']';
    out += trail;
    return out;
}

Catalogue PseudoCatalogue(const PoFile& templateFile) {
    Catalogue c;
    PoFile translated = templateFile;
    // Index 0 for n = 1 and 1 otherwise, matching the order in which the two forms are stored
    // below.
    translated.header = "Plural-Forms: nplurals=2; plural=(n != 1);\n";
    for (PoEntry& e : translated.entries) {
        // FromPo skips fuzzy entries, so the flags must go first. An entry with an empty id still
        // drops out there, since its pseudo-text is empty too.
        e.flags.clear();
        e.strings = {Pseudolocalize(e.id)};
        if (e.idPlural) e.strings.push_back(Pseudolocalize(*e.idPlural));
    }
    return Catalogue::FromPo(translated, std::string(kPseudoLanguage));
}

}  // namespace partivo
