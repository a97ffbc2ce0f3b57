/*
 * Builds and styles the forms' labels, fonts and backgrounds, and places windows. MakeLiveLabel
 * picks a plain QLabel or an ElidingLabel, and ShownText later tells the two apart to report what
 * is on screen. ElidingLabel works out its cut text afresh from the current text and width for
 * painting, tooltip and ShownText, so the three agree.
 */
#include "ui/platform/Controls.h"

#include "ui/platform/Accessibility.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace qv {

// The families are tried in order, so the first one installed is used. Weight, slant and the rest
// of base stay as they were.
QFont SansFont(int pixels, QFont base)
{
    base.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    base.setPixelSize(pixels);
    return base;
}

void UseFormFont(QWidget* form)
{
    form->setFont(SansFont(11, form->font()));
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect bounds, LabelSize size)
{
    auto* label = Named(new QLabel(text, parent), name, text);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(bounds);
    // adjustSize measures the text in the format set above and keeps the top-left corner of
    // bounds, so it must come after both.
    if (size == LabelSize::Auto)
        label->adjustSize();
    return label;
}

namespace {

// A label that cuts a long text (a path) where its elide mode says, rather
// than at its right edge with no sign of it, and shows it whole in a tooltip.
class ElidingLabel : public QLabel {
public:
    ElidingLabel(const QString& text, QWidget* parent, Qt::TextElideMode mode) : QLabel(text, parent), mode_(mode) {}

    QString Shown() const { return fontMetrics().elidedText(text(), mode_, contentsRect().width()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Replaces QLabel's own painting, so only text is drawn: no frame, picture or rich text.
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                              palette(), isEnabled(), Shown(), foregroundRole());
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) {
            if (Shown() != text())
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
            else
                QToolTip::hideText();
            // Returning true ends the event here, so QWidget does not show a tooltip of its own.
            return true;
        }
        return QLabel::event(event);
    }

private:
    Qt::TextElideMode mode_;
};

} // namespace

QString ShownText(const QLabel* label)
{
    // ElidingLabel has no Q_OBJECT macro, so qobject_cast could not tell it from a QLabel.
    if (const auto* eliding = dynamic_cast<const ElidingLabel*>(label))
        return eliding->Shown();
    return label->text();
}

QLabel* MakeLiveLabel(QWidget* parent, const char* name, const QString& text, QRect bounds,
                      const QString& description, Qt::TextElideMode elide)
{
    QLabel* label = elide == Qt::ElideNone ? new QLabel(text, parent) : new ElidingLabel(text, parent, elide);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleDescription(description);
    ReadLabelByText(label);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(bounds);
    return label;
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = window->parentWidget() ? window->parentWidget()->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A 440 by 380 frame on a free area of 1920 by 1040 from 0,0 lands at 740,330.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void UseFormBackground(QWidget* form)
{
    form->setAutoFillBackground(true);
    form->setBackgroundRole(QPalette::Button);
}

} // namespace qv
