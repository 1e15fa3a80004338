# Sourced by the desktop measurements (bench-desktop, bench-graph,
# profile-desktop): where the main window's buttons are, and a program's CPU.
# The xdotool calls use $DISPLAY.

# "x y w h" of window $1's client area on the screen.
window_geometry() {
  xwininfo -id "$1" |
    awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
         /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# Clicks Forward, at the bottom right of the client area $1 $2 $3 $4 (x y w h).
click_forward() { xdotool mousemove $(($1 + $3 - 56)) $(($2 + $4 - 18)) click 1; }

# Clicks "Graph", at the right end of the instruction header: the instruction
# panel starts under the display (45 % of the height plus the 37-pixel
# title), its header 3 pixels in; the button is 96 wide, 3 from its end.
click_graph() {
  xdotool mousemove $(($1 + 3 + ($3 * 54 + 50) / 100 - 6 - 3 - 48)) \
    $(($2 + ($4 * 45 + 50) / 100 + 37 + 3 + 2 + 12)) click 1
}

# Moves the pointer off the controls, over the bottom of the client area.
pointer_aside() { xdotool mousemove $(($1 + $3 / 2)) $(($2 + $4 - 60)); }

# The nanoseconds process $1's threads have run: the clock ticks of
# /proc/PID/stat (10 ms) would be a tenth of a figure of 0.01 over 10 s.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
