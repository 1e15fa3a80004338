/*
 * Collects rows of readings while an experiment runs and writes them as CSV text. The caller
 * reports each step to RowDue and calls Add only when that returns true, as World::Stepped does.
 * Stopping keeps the rows, so Csv can still write them until the next Start.
 */
#include "app/Recorder.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/Assert.h"
#include "i18n/Catalogue.h"
#include "simulation/Sistem.h"

namespace partivo {

void Recorder::Start(ExperimentId experiment, int stepsPerRow) {
    PARTIVO_ASSERT(experiment != ExperimentId::None && stepsPerRow > 0);
    recording_ = true;
    experiment_ = experiment;
    stepsPerRow_ = stepsPerRow;
    // The times in the rows count from here, not from the experiment's own start.
    steps_ = 0;
    rows_.clear();
}

// Steps of another experiment are not counted, so the recorded time stands still meanwhile. With
// 10 steps per row, steps 1 to 9 return false and step 10 true.
bool Recorder::RowDue(ExperimentId experiment) {
    if (!recording_ || experiment != experiment_) return false;
    ++steps_;
    if (steps_ % stepsPerRow_ != 0) return false;
    if (rows_.size() >= kMaxRows) {
        recording_ = false;
        return false;
    }
    return true;
}

void Recorder::Add(const Readings& readings) {
    std::vector<double> row = DataRow(experiment_, readings);
    row.insert(row.begin(), static_cast<double>(steps_) / kStepsPerSecond);
    rows_.push_back(std::move(row));
}

std::string Recorder::Csv(bool byteOrderMark) const {
    const std::vector<DataColumn>& columns = DataColumns(experiment_);
    std::string text = byteOrderMark ? "\xEF\xBB\xBF" : "";
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0) text += ',';
        text += CsvField(std::string(Translate(columns[c].name)) + " (" +
                         std::string(columns[c].unit) + ")");
    }
    text += "\n";
    for (const auto& row : rows_) {
        for (std::size_t c = 0; c < row.size() && c < columns.size(); ++c) {
            if (c > 0) text += ',';
            text += FixedNumber(row[c], columns[c].decimals);
        }
        text += "\n";
    }
    return text;
}

// Rounds once, as a whole number: -1.25 with one decimal becomes 12.5, then 13, then "-1.3".
std::string FixedNumber(double value, int decimals) {
    PARTIVO_ASSERT(decimals >= 0 && decimals <= 6);
    if (!std::isfinite(value)) return {};
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const double scaled = std::round(std::fabs(value) * static_cast<double>(scale));
    // Far beyond any reading: without decimals (and so without a separator
    // a locale could change) rather than overflowing.
    if (scaled >= 9e15) {
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    const auto whole = static_cast<long long>(scaled);
    // Built up by appending: GCC 12 at -O3 warns of a false overlap in
    // a sum of temporary strings.
    std::string text;
    // The sign depends on the rounded number, so -0.04 with one decimal is "0.0", not "-0.0".
    if (value < 0 && whole != 0) text.push_back('-');
    text.append(std::to_string(whole / scale));
    if (decimals > 0) {
        const std::string fraction = std::to_string(whole % scale);
        text.push_back('.');
        // Restores the zeros a whole number loses: 1.05 with two decimals leaves the fraction "5",
        // written "05".
        text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text.append(fraction);
    }
    return text;
}

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace partivo
