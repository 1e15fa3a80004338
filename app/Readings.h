// What an experiment's instruments read, in SI units (simulation/Units):
// the numbers the "Values" choice shows, the renderer's JSON, the screen
// reader's sentences and the recorded data all come from here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/Navigation.h"
#include "text/DataTexts.h"

namespace partivo {

class World;

struct Readings {
    double kelvin = 0.0;  // the molecules' kinetic temperature
    // Chapter 5: the manometer's measurement, the piston's share of the
    // full vessel, and the vessel's area.
    std::optional<double> kilopascals;
    std::optional<double> volumePercent;
    std::optional<double> squareNanometres;
    std::optional<double> meanSpeed;        // m/s, of the molecules (chapters 3, 4)
    std::optional<double> blueLeftPercent;  // chapter 6
    std::optional<double> boundPercent;     // chapter 7
};

// After the set-up; `experiment` other than None.
Readings ReadingsOf(const World& world, ExperimentId experiment);

// One column of recorded data: its name (a message id), its unit (the same
// in every language) and the decimals it is written with.
struct DataColumn {
    std::string_view name;
    std::string_view unit;
    int decimals;
};
// The columns recorded in an experiment, time first.
const std::vector<DataColumn>& DataColumns(ExperimentId experiment);
// A row of those columns, after the time, from the readings.
std::vector<double> DataRow(ExperimentId experiment, const Readings& readings);

// A reading as the gauges write it: a whole number and its unit, "300 K".
std::string ReadingText(double value, std::string_view unit);

}  // namespace partivo
