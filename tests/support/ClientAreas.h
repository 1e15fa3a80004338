// The client areas of the common screens, for the tests that lay the window
// out on every one of them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "layout/Layout.h"

namespace partivo::test {

struct Screen {
    const char* name;
    int width, height;
};

// 4:3, 5:4, 16:10, 16:9, the netbook, the wide laptop, 21:9, from the
// smallest to 4K.
inline constexpr Screen kScreens[] = {
    {"640x480", 640, 480},     {"800x600", 800, 600},     {"1024x768", 1024, 768},
    {"1280x1024", 1280, 1024}, {"1600x1200", 1600, 1200}, {"1280x800", 1280, 800},
    {"1440x900", 1440, 900},   {"1680x1050", 1680, 1050}, {"1920x1200", 1920, 1200},
    {"1280x720", 1280, 720},   {"1366x768", 1366, 768},   {"1600x900", 1600, 900},
    {"1920x1080", 1920, 1080}, {"2560x1440", 2560, 1440}, {"3840x2160", 3840, 2160},
    {"1024x600", 1024, 600},   {"2560x1080", 2560, 1080}, {"3440x1440", 3440, 1440},
};

// The client area a window gets there: the whole screen, or what a frame
// (openbox's: 2 x 21 pixels) and a 30-pixel taskbar leave of it.
struct Client {
    std::string name;
    int width, height;
    friend void PrintTo(const Client& c, std::ostream* os) { *os << c.name; }
};

inline std::vector<Client> ClientAreas() {
    std::vector<Client> clients;
    for (const Screen& s : kScreens) {
        clients.push_back({std::string(s.name), s.width, s.height});
        const ClientSize framed = FitClientArea(s.width, s.height - 30, 2, 21);
        clients.push_back({std::string(s.name) + "Framed", framed.width, framed.height});
    }
    return clients;
}

}  // namespace partivo::test
