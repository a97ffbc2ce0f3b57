#include "ui/Controls.h"

#include <QPalette>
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

void UseFormBackground(QWidget* form)
{
    form->setAutoFillBackground(true);
    form->setBackgroundRole(QPalette::Button);
}

} // namespace qv
