// A taskbar stand-in for desktop tests: a dock window along the bottom edge
// of the screen that reserves its height with _NET_WM_STRUT_PARTIAL, as the
// panels of real desktops do. It draws itself and waits until it is killed.
//   dock-panel HEIGHT
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

void SetCardinals(xcb_connection_t* c, xcb_window_t w, const char* property, const uint32_t* values, uint32_t n) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, property), XCB_ATOM_CARDINAL, 32, n, values);
}

}  // namespace

int main(int argc, char** argv) {
    const int height = argc > 1 ? std::atoi(argv[1]) : 0;
    if (height <= 0) {
        std::fprintf(stderr, "usage: dock-panel HEIGHT\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "dock-panel: no X display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint16_t width = screen->width_in_pixels;
    const int16_t top = static_cast<int16_t>(screen->height_in_pixels - height);

    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t face = 0x3C4650;  // a dark slate, like most taskbars
    const uint32_t values[] = {face, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, top, width, static_cast<uint16_t>(height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      values);

    const std::string title = "dock-panel";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(title.size()), title.data());
    const xcb_atom_t dock = Atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom, then the start and end of each along its edge
    const uint32_t strut[12] = {0, 0, 0, static_cast<uint32_t>(height), 0, 0, 0, 0, 0, 0, 0,
                                static_cast<uint32_t>(width - 1)};
    SetCardinals(c, w, "_NET_WM_STRUT_PARTIAL", strut, 12);
    SetCardinals(c, w, "_NET_WM_STRUT", strut, 4);
    // Placed where it asks to be and never resized: a window manager places
    // a window without a position where it sees fit.
    uint32_t sizeHints[18] = {};
    sizeHints[0] = 1 | 2 | 4 | 8 | 16 | 32;  // user and program position and size, minimum, maximum
    sizeHints[2] = static_cast<uint32_t>(top);
    sizeHints[3] = sizeHints[5] = sizeHints[7] = width;
    sizeHints[4] = sizeHints[6] = sizeHints[8] = static_cast<uint32_t>(height);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                        sizeHints);
    // Nothing on the desktop goes over it.
    const xcb_atom_t above = Atom(c, "_NET_WM_STATE_ABOVE");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &above);

    // A lighter top edge, so a screenshot shows where the panel starts.
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const uint32_t edge = 0x8C96A0;
    xcb_create_gc(c, gc, w, XCB_GC_FOREGROUND, &edge);

    xcb_map_window(c, w);
    xcb_flush(c);
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        if ((event->response_type & 0x7F) == XCB_EXPOSE) {
            const xcb_rectangle_t line{0, 0, width, 1};
            xcb_poly_fill_rectangle(c, w, gc, 1, &line);
            xcb_flush(c);
        }
        std::free(event);
    }
    xcb_disconnect(c);
    return 0;
}
