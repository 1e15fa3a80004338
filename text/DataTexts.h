// The names of the recorded data's columns: message ids, beside the other
// texts so that the template can list them without reading the world.
#pragma once

#include <string_view>

namespace partivo {

namespace data_text {
inline constexpr std::string_view kTime = "Time";
inline constexpr std::string_view kTemperature = "Temperature";
inline constexpr std::string_view kPressure = "Pressure";
inline constexpr std::string_view kVolume = "Volume";
inline constexpr std::string_view kMeanSpeed = "Mean speed";
inline constexpr std::string_view kBlueLeft = "Blue molecules on the left";
inline constexpr std::string_view kBound = "Bound molecules";
}  // namespace data_text

}  // namespace partivo
