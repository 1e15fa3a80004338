// Every text of the experiments' graphs, in one place: the buttons, titles,
// axis names, legends and the sentences a screen reader says. They are the
// message ids of the translations (text/Texts lists them for the
// translators). In the sentences "%s" stands for a number or a word, filled
// in order, and "%%" for a percent sign.
#pragma once

#include <string_view>

namespace partivo::graph_text {

// Buttons on the instruction pages of chapters 3 to 7.
inline constexpr std::string_view kGraphButton = "Graph";
inline constexpr std::string_view kClearButton = "Clear";

// Axes shared by several graphs.
inline constexpr std::string_view kTimeAxis = "time (s)";
inline constexpr std::string_view kPressureAxis = "pressure (kPa)";
inline constexpr std::string_view kTemperatureAxis = "temperature (K)";

// Chapters 3 and 4: the speeds of the molecules.
inline constexpr std::string_view kSpeedTitle = "Speeds of the molecules";
inline constexpr std::string_view kSpeedAxis = "speed (m/s)";
inline constexpr std::string_view kSpeedShareAxis = "molecules (%)";
inline constexpr std::string_view kSpeedMeasured = "last 5 seconds";
inline constexpr std::string_view kSpeedExpected = "expected at this temperature";
inline constexpr std::string_view kSpeedSentence =
    "Graph of the molecules' speeds over the last 5 seconds: most move at about %s, and the "
    "curve for this temperature peaks at %s.";
inline constexpr std::string_view kSpeedEmptySentence =
    "Graph of the molecules' speeds: nothing measured yet.";

// Chapter 5: pressure against volume, and against temperature.
inline constexpr std::string_view kVolumeTitle = "Pressure and volume";
inline constexpr std::string_view kVolumeAxis = "volume (%)";
inline constexpr std::string_view kNowState = "now";
inline constexpr std::string_view kSameTemperature = "same temperature";
inline constexpr std::string_view kHeatTitle = "Pressure and temperature";
inline constexpr std::string_view kSameVolume = "same volume";
inline constexpr std::string_view kPressureSentence =
    "Graph of pressure against volume: now the volume is %s %% and the pressure %s at the "
    "temperature %s; earlier states marked: %s.";

// Chapter 6: the mixing of the two gases.
inline constexpr std::string_view kMixingTitle = "Blue molecules on the left";
inline constexpr std::string_view kMixingAxis = "blue on the left (%)";
inline constexpr std::string_view kEvenlyMixed = "evenly mixed";
inline constexpr std::string_view kBarrierRemoved = "barrier removed";
inline constexpr std::string_view kMixingBarrierSentence =
    "Graph of the blue molecules on the left half: the barrier stands, and all of them are on "
    "the left.";
inline constexpr std::string_view kMixingSentence =
    "Graph of the blue molecules on the left half: %s s after the barrier was removed, %s %% "
    "of them are on the left; evenly mixed is 50 %%.";

// Chapter 7: temperature and the molecules bound to a neighbour.
inline constexpr std::string_view kAggregationTitle = "Temperature and bound molecules";
inline constexpr std::string_view kBoundAxis = "bound (%)";
inline constexpr std::string_view kAggregationSentence =
    "Graph over time: the temperature is %s and %s; %s %% of the molecules are bound to a "
    "neighbour, and that share is %s.";
inline constexpr std::string_view kRising = "rising";
inline constexpr std::string_view kFalling = "falling";
inline constexpr std::string_view kSteady = "steady";

}  // namespace partivo::graph_text
