// Recording an experiment's readings for a spreadsheet: a row every so many
// of its steps while recording, written as CSV (UTF-8, a comma between
// fields, a line feed after each row, a dot for decimals whatever the system's locale, the header's
// names in the current language with their units).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/Readings.h"

namespace partivo {

class Recorder {
  public:
    // A row per tenth of a second of the animation.
    static constexpr int kStepsPerRow = 10;
    // More rows than a school lesson records; beyond them recording stops.
    static constexpr std::size_t kMaxRows = 1000000;

    // Starts afresh: the rows recorded before are forgotten.
    void Start(ExperimentId experiment, int stepsPerRow = kStepsPerRow);
    void Stop() { recording_ = false; }
    bool Recording() const { return recording_; }
    ExperimentId Experiment() const { return experiment_; }
    std::size_t Rows() const { return rows_.size(); }

    // `experiment` made a step, after which it reads `readings` (asked for
    // only when a row is due).
    bool RowDue(ExperimentId experiment);
    void Add(const Readings& readings);

    // The recording as CSV: the header, then a row per line; with a
    // byte-order mark first, for a file a spreadsheet opens by itself.
    std::string Csv(bool byteOrderMark = false) const;

  private:
    bool recording_ = false;
    ExperimentId experiment_ = ExperimentId::None;
    int stepsPerRow_ = kStepsPerRow;
    std::int64_t steps_ = 0;
    std::vector<std::vector<double>> rows_;  // the time first
};

// `value` with `decimals` (0..6) decimals and a dot, the same in every locale.
std::string FixedNumber(double value, int decimals);
// A CSV field: quoted where it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

}  // namespace partivo
