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

// How much of the title bar must lie on a screen, side to side, for it to be
// dragged (the whole bar when it is narrower).
inline constexpr int64_t kTitleGrip = 40;

// Where the main window opens for its stored outer top-left corner (x, y),
// with its outer size (frame included) and the height of its title bar:
// - as stored while the whole height of the title bar lies on a screen and at
//   least kTitleGrip pixels of its width are on that same screen;
// - else, when some of the window would still show, on the screen it covers
//   most, moved just far enough for its whole title bar to show;
// - else at the default position. A position so far out that the window's
//   far edge would not fit in 32 bits never meets a screen, so it gets the
//   default too.
WindowPos PlaceWindow(WindowPos stored, int64_t width, int64_t height, int64_t titleHeight,
                      const std::vector<ScreenRect>& screens);

} // namespace qv
