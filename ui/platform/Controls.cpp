#include "ui/platform/Controls.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace qv {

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
    if (size == LabelSize::Auto)
        label->adjustSize();
    return label;
}

QLabel* MakeLiveLabel(QWidget* parent, const char* name, const QString& text, QRect bounds,
                      const QString& description)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleDescription(description);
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
