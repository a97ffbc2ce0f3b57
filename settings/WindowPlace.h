#pragma once
#include <cstdint>
#include <vector>

namespace qv {

// A rectangle in screen pixels; 64-bit so that edges far out cannot overflow.
struct ScreenRect {
    int64_t left = 0, top = 0, width = 0, height = 0;
};

struct WindowPos {
    int32_t x = 0, y = 0;
    bool operator==(const WindowPos& o) const { return x == o.x && y == o.y; }
};

inline constexpr WindowPos kDefaultWindowPos{285, 95};

// Where the main window opens for the stored top-left corner (x, y) and its
// size: as stored while the window would show at least a corner on one of the
// screens, else at the default position. A position so far out that the
// window's far edge would not fit in 32 bits never meets a screen, so it gets
// the default too.
WindowPos PlaceWindow(WindowPos stored, int64_t width, int64_t height, const std::vector<ScreenRect>& screens);

} // namespace qv
