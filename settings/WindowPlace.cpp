#include "settings/WindowPlace.h"

#include <algorithm>

namespace qv {

namespace {

// How many pixels of [a, a + aLen) lie in [b, b + bLen).
int64_t Overlap(int64_t a, int64_t aLen, int64_t b, int64_t bLen)
{
    return std::max<int64_t>(0, std::min(a + aLen, b + bLen) - std::max(a, b));
}

bool TitleWithinReach(WindowPos at, int64_t width, int64_t titleHeight, const ScreenRect& s)
{
    return at.y >= s.top && at.y + titleHeight <= s.top + s.height &&
           Overlap(at.x, width, s.left, s.width) >= std::min(width, kTitleGrip);
}

// The nearest value to v in [low, high]; low wins when the range is empty.
int64_t Clamp(int64_t v, int64_t low, int64_t high)
{
    return std::max(low, std::min(v, high));
}

} // namespace

WindowPos PlaceWindow(WindowPos stored, int64_t width, int64_t height, int64_t titleHeight,
                      const std::vector<ScreenRect>& screens)
{
    // Even an empty window has a corner pixel to show.
    width = std::max<int64_t>(width, 1);
    height = std::max<int64_t>(height, 1);
    titleHeight = std::clamp<int64_t>(titleHeight, 0, height);
    for (const ScreenRect& s : screens)
        if (TitleWithinReach(stored, width, titleHeight, s))
            return stored;
    const ScreenRect* best = nullptr;
    int64_t bestArea = 0;
    for (const ScreenRect& s : screens) {
        const int64_t area = Overlap(stored.x, width, s.left, s.width) * Overlap(stored.y, height, s.top, s.height);
        if (area > bestArea) {
            best = &s;
            bestArea = area;
        }
    }
    if (!best)
        return kDefaultWindowPos;
    // The screen's edges fit in 32 bits, as they came from the platform.
    const int64_t x = Clamp(stored.x, best->left, best->left + best->width - width);
    const int64_t y = Clamp(stored.y, best->top, best->top + best->height - titleHeight);
    return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

} // namespace qv
