// The program's web site and support address, shown and opened by the about dialog.
#pragma once

#include <string_view>

namespace partivo {

inline constexpr std::string_view kWebAddress = "https://partivo.example.org";
inline constexpr std::string_view kSupportMail = "support@partivo.example.org";

}  // namespace partivo
