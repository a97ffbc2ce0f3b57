#include "settings/WindowPlace.h"

#include <algorithm>

namespace qv {

namespace {

bool Overlap(int64_t a, int64_t aLen, int64_t b, int64_t bLen)
{
    return a < b + bLen && b < a + aLen;
}

} // namespace

WindowPos PlaceWindow(WindowPos stored, int64_t width, int64_t height, const std::vector<ScreenRect>& screens)
{
    // Even an empty window has a corner pixel to show.
    width = std::max<int64_t>(width, 1);
    height = std::max<int64_t>(height, 1);
    for (const ScreenRect& s : screens)
        if (Overlap(stored.x, width, s.left, s.width) && Overlap(stored.y, height, s.top, s.height))
            return stored;
    return kDefaultWindowPos;
}

} // namespace qv
