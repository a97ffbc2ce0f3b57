#include "ui/platform/EditCommands.h"

#include "engine/text/StrUtil.h"
#include "engine/tiles/TileSet.h"
#include "ui/platform/Bytes.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace qv {

namespace {

// The three edit classes share no base with copy and cut, so command must accept a pointer to each
// of them, as a generic lambda does. A null or other widget matches no cast and nothing runs.
template <typename Command>
void OnEditField(QWidget* focused, Command command)
{
    if (auto* line = qobject_cast<QLineEdit*>(focused))
        command(line);
    else if (auto* text = qobject_cast<QTextEdit*>(focused))
        command(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused))
        command(plain);
}

class SelectionKeeper : public QObject {
public:
    explicit SelectionKeeper(QLineEdit* field) : QObject(field), field_(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != field_ || (event->type() != QEvent::FocusOut && event->type() != QEvent::FocusIn))
            return false;
        const bool viaMenuBar = static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason;
        // The filter runs before the field handles the event, so the selection is still there to
        // save. Leaving for another reason drops an older save.
        if (event->type() == QEvent::FocusOut) {
            saved_ = viaMenuBar;
            if (saved_) {
                text_ = field_->text();
                start_ = field_->selectionStart();
                length_ = field_->selectionLength();
                // selectionStart is the left end whichever way the text was selected, so the
                // cursor tells the direction. With 3 characters from 1 selected leftwards the
                // cursor is at 1, and setSelection(4, -3) brings that back.
                cursor_ = field_->cursorPosition();
            }
            return false;
        }
        // Only when nothing changed the text meanwhile.
        if (saved_ && viaMenuBar && field_->text() == text_) {
            // The cursor goes back to the end of the selection it was at.
            if (length_ == 0)
                field_->setCursorPosition(cursor_);
            else if (cursor_ == start_)
                field_->setSelection(start_ + length_, -length_);
            else
                field_->setSelection(start_, length_);
        }
        saved_ = false;
        return false;
    }

private:
    QLineEdit* field_;
    bool saved_ = false;
    QString text_;
    int start_ = -1;
    int length_ = 0;
    int cursor_ = 0;
};

} // namespace

void KeepSelectionThroughMenuBar(QLineEdit* field)
{
    field->installEventFilter(new SelectionKeeper(field));
}

void CopySelection(QWidget* focused)
{
    OnEditField(focused, [](auto* edit) { edit->copy(); });
}

void CutSelection(QWidget* focused)
{
    OnEditField(focused, [](auto* edit) { edit->cut(); });
}

void PasteText(QWidget* focused)
{
    if (auto* line = qobject_cast<QLineEdit*>(focused))
        line->paste();
}

namespace {
void ReplaceFieldText(QLineEdit* field, const QString& upper)
{
    if (upper == field->text())
        return;
    // Upper-casing keeps the length, so the cursor can stay.
    const int cursor = field->cursorPosition();
    // setText moves the cursor to the end.
    field->setText(upper);
    field->setCursorPosition(cursor);
}
} // namespace

void UpperCaseField(QLineEdit* field)
{
    ReplaceFieldText(field, FromBytes(UpperCase(ToBytes(field->text()))));
}

void UpperCaseField(QLineEdit* field, const TileSet& tiles)
{
    ReplaceFieldText(field, QString::fromStdString(tiles.UpperCaseField(ToBytes(field->text()))));
}

bool LeavesField(const QFocusEvent* event)
{
    // Tab, a mouse click or setFocus from code counts as leaving.
    const Qt::FocusReason reason = event->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

} // namespace qv
