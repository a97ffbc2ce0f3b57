#pragma once

class QFocusEvent;
class QLineEdit;
class QWidget;

namespace qv {

class TileSet;

// The Edit menu's clipboard commands on the focused control. Any edit field,
// single- or multi-line, copies and cuts its selected text; only a single-line
// one takes a paste. On anything else (a list, a button, an option, a tab)
// they do nothing.
void CopySelection(QWidget* focused);
void CutSelection(QWidget* focused);
void PasteText(QWidget* focused);

// Upper-cases a field's letters a to z. Only a text that changes is replaced
// (replacing empties the undo history), and the cursor stays where it was.
void UpperCaseField(QLineEdit* field);
// The same for a tile set: a to z and every letter of the set's tiles.
void UpperCaseField(QLineEdit* field, const TileSet& tiles);

// Whether losing the focus is leaving the field for another control of its
// window: losing it to another window, a popup or the menu bar worked by
// keyboard is not.
bool LeavesField(const QFocusEvent* event);

// A menu opened from the keyboard takes the focus to the menu bar, and a line
// edit drops its selection when it loses the focus: the field gets its
// selection back when the focus returns, before the chosen item runs, so the
// Edit menu works the same from the keyboard as with the mouse.
void KeepSelectionThroughMenuBar(QLineEdit* field);

} // namespace qv
