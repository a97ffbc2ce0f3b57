#include "ui/EditCommands.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace qv {

namespace {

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

} // namespace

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

} // namespace qv
