#pragma once
#include <QAccessible>

class QComboBox;
class QLabel;
class QTextBrowser;
class QWidget;

namespace qv {

// What screen readers find in the windows, where Qt's own answer misleads.

// A picture, frame or line that only decorates: left out of the
// accessibility tree (its parent lists its other children only).
void MarkDecorative(QWidget* widget);

// A combo box keeps its accessible name (its label's words) whatever its
// value; on Linux Qt would name it by its value. An editable one's text
// field gets the same name.
void NameComboByLabel(QComboBox* combo);

// A label whose text changes: read by its current text, and by nothing else
// while it is empty (Qt would read an empty label by its group box's title).
void ReadLabelByText(QLabel* label);

// A top-level window that is not a dialog or main window: a window to
// screen readers, not a filler.
void ExposeAsWindow(QWidget* window);

// Read-only rich text with links: a document whose links are its children,
// each with its text as name and an action that follows it.
void ExposeAsDocument(QTextBrowser* text);

} // namespace qv
