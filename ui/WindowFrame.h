#pragma once
#include <QPoint>

class QWidget;

namespace qv {

// Puts a top-level window's outer top-left corner (its frame's, where the
// window manager draws one) at `corner`, moved as PlaceWindow decides so that
// its title bar can be reached. A window manager that frames the window only
// once it shows gets the corner set again as soon as the frame is known, so
// the corner read back with pos() is the one asked for.
void PlaceOuterCorner(QWidget* window, QPoint corner);

} // namespace qv
