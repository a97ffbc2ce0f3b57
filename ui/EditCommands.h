#pragma once

class QWidget;

namespace qv {

// The Edit menu's clipboard commands on the focused control. Any edit field,
// single- or multi-line, copies and cuts its selected text; only a single-line
// one takes a paste. On anything else (a list, a button, an option, a tab)
// they do nothing.
void CopySelection(QWidget* focused);
void CutSelection(QWidget* focused);
void PasteText(QWidget* focused);

} // namespace qv
