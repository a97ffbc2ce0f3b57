#include "ui/platform/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace qv {

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcer*>(object())->Message();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        // Shown while it speaks, though it takes no room: a reader that asks
        // finds it on the screen.
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = false;
        s.offscreen = false;
        s.focusable = false;
        return s;
    }
};

QAccessibleInterface* MakeAnnouncerAccessible(const QString&, QObject* object)
{
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(MakeAnnouncerAccessible);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
}

void Announcer::Announce(const QString& message)
{
    message_ = message;
    // The name first, then the "showing" a reader speaks the name on. Qt's
    // AT-SPI bridge (before Qt 6.8 there is no announcement event) passes
    // both on as object:property-change:accessible-name and
    // object:state-changed:showing.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace qv
