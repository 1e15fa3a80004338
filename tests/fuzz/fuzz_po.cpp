// Fuzz target: PO catalogues, as the translations folder may hold them. The
// reader lists at most kMaxPoErrors errors and a count, hands out valid
// UTF-8, and a catalogue made of it translates and picks plural forms.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "i18n/Catalogue.h"
#include "i18n/Po.h"
#include "platform/Font.h"
#include "platform/Terminal.h"

using namespace partivo;

namespace {

void RequireUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        if (NextCodePoint(text, pos) == 0xFFFD && text.substr(start, pos - start) != "\xEF\xBF\xBD") std::abort();
    }
}

// A message on its way to the terminal keeps no control character.
void RequirePrintable(std::string_view message) {
    for (const char c : ForTerminal(message)) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PoFile po = ParsePo(std::string_view(reinterpret_cast<const char*>(data), size));
    if (po.errors.size() > kMaxPoErrors + 1) std::abort();
    for (const PoError& e : po.errors) RequirePrintable(e.message);
    for (const PoEntry& e : po.entries) {
        RequireUtf8(e.id);
        for (const std::string& s : e.strings) RequireUtf8(s);
    }
    const Catalogue catalogue = Catalogue::FromPo(po, "xx");
    for (const PoEntry& e : po.entries) {
        RequireUtf8(catalogue.Translate(e.id));
        if (e.idPlural) {
            for (const unsigned long n : {0UL, 1UL, 2UL, 5UL, 11UL, 21UL, 101UL, 1000000UL, ~0UL})
                RequireUtf8(catalogue.TranslatePlural(e.id, *e.idPlural, n));
        }
    }
    if (auto rule = PluralRule::Parse(po.HeaderField("Plural-Forms"))) {
        for (const unsigned long n : {0UL, 1UL, 2UL, 3UL, 7UL, 100UL, ~0UL}) {
            const int index = rule->Index(n);
            if (index < 0 || index >= rule->Count()) std::abort();
        }
    }
    return 0;
}
