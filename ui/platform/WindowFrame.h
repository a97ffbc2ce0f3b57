#pragma once
#include <QPoint>

class QWidget;

namespace qv {

// Puts a top-level window's outer top-left corner (its frame's, where the
// window manager draws one) at `corner`, moved as PlaceWindow decides so that
// its title bar can be reached. A window manager that frames the window only
// once it shows gets the corner set again as soon as the frame is known.
void PlaceOuterCorner(QWidget* window, QPoint corner);

// The window's outer top-left corner as it stands, the one PlaceOuterCorner
// takes.
QPoint OuterCorner(const QWidget* window);

// Before a window shows: shrinks it, down to its minimum size, so that it
// fits, frame and title bar included, in the free area of the screen it
// opens on (its parent's, else its own), as a dialog at double scale on a
// small screen must. Until the window manager has framed it, the frame is
// taken as the style draws one.
void FitOnScreen(QWidget* window);

} // namespace qv
