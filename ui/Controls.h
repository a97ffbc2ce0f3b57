#pragma once
#include <QFont>
#include <QString>

class QWidget;

namespace qv {

// Names a control for the code (its objectName) and for screen readers.
template <typename W>
W* Named(W* widget, const char* name, const QString& accessible, const QString& description = {})
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessible);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
    return widget;
}

// The forms' layouts are in fixed pixels, made for a small sans face: this
// prefers faces with Arial's metrics, which fit them, at the given size and
// otherwise as base.
QFont SansFont(int pixels, QFont base = QFont());

// The window's own font turned into the forms' face at 11 pixels.
void UseFormFont(QWidget* form);

// The face colour behind the controls, as the forms were drawn.
void UseFormBackground(QWidget* form);

} // namespace qv
