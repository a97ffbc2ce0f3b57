#pragma once
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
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

enum class LabelSize { Fixed, Auto };

// A label with a fixed text, named for the code and read out by its text. An
// auto-sized one grows to its text from its top-left corner. Labels show
// paths and words, so never as rich text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect bounds,
                  LabelSize size = LabelSize::Fixed);

// A label whose text changes: with no accessible name of its own, a screen
// reader reads its current text and hears when it changes; the description
// says what it shows.
// With an elide mode other than Qt::ElideNone, a text too long for the label
// is shown cut there with an ellipsis, and whole in its tooltip; text() and
// what a screen reader reads stay whole.
QLabel* MakeLiveLabel(QWidget* parent, const char* name, const QString& text, QRect bounds,
                      const QString& description, Qt::TextElideMode elide = Qt::ElideNone);

// The text a label shows: cut with an ellipsis when MakeLiveLabel made it so
// and it does not fit, else its text.
QString ShownText(const QLabel* label);

// Moves a window, frame included, to the middle of the screen it belongs on
// (its parent's, else its own).
void CentreOnScreen(QWidget* window);

// The forms' layouts are in fixed pixels, made for a small sans face: this
// prefers faces with Arial's metrics, which fit them, at the given size and
// otherwise as base.
QFont SansFont(int pixels, QFont base = QFont());

// The window's own font turned into the forms' face at 11 pixels.
void UseFormFont(QWidget* form);

// The face colour behind the controls, as the forms were drawn.
void UseFormBackground(QWidget* form);

} // namespace qv
