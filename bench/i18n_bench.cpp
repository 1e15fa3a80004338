// The cost of a language: reading a shipped catalogue when the program starts
// or switches language, and one lookup, which every caption and legend makes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "i18n/Catalogue.h"
#include "text/Texts.h"

using namespace partivo;

namespace {

std::string GermanText() {
    std::ifstream in(std::filesystem::path(PARTIVO_SOURCE_DIR) / "data/po/de.po", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

static void BM_ParseCatalogue(benchmark::State& state) {
    const std::string text = GermanText();
    for (auto _ : state) {
        Catalogue c = Catalogue::FromPo(ParsePo(text), "de");
        benchmark::DoNotOptimize(c.Size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseCatalogue);

// Every text of the program looked up once, as a front end does after a switch.
static void BM_TranslateEveryText(benchmark::State& state) {
    const Catalogue c = Catalogue::FromPo(ParsePo(GermanText()), "de");
    for (auto _ : state) {
        for (const UiText& t : UiTexts()) benchmark::DoNotOptimize(c.Translate(t.msgid).size());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * UiTexts().size()));
}
BENCHMARK(BM_TranslateEveryText);
