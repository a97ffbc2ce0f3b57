#include "ui/WindowFrame.h"

#include "settings/WindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace qv {

namespace {

const char* const kKeeperName = "qvOuterCornerKeeper";

std::vector<ScreenRect> ScreenRects()
{
    std::vector<ScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        screens.push_back({g.x(), g.y(), g.width(), g.height()});
    }
    return screens;
}

QPoint Placed(QPoint corner, QSize outer, int titleHeight)
{
    const WindowPos at = PlaceWindow({corner.x(), corner.y()}, outer.width(), outer.height(), titleHeight, ScreenRects());
    return {at.x, at.y};
}

// Waits for the window's frame, then sets its corner once more. Qt asks for
// the outer corner, but a window manager that frames the window only once it
// maps puts the inner one there.
class CornerKeeper : public QObject {
public:
    CornerKeeper(QWidget* window, QPoint corner) : QObject(window), window_(window), corner_(corner)
    {
        setObjectName(QLatin1String(kKeeperName));
        window_->installEventFilter(this);
        Watch();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show)
            Watch();
        if ((watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) ||
            (watched == handle_ && event->type() == QEvent::Expose))
            Check();
        return false;
    }

private:
    // The native window exists only once shown, and is made anew when the
    // window's flags change.
    void Watch()
    {
        QWindow* handle = window_->windowHandle();
        if (handle && handle != handle_) {
            handle_ = handle;
            handle->installEventFilter(this);
        }
    }

    void Check()
    {
        if (!window_->isVisible())
            return;
        const QRect outer = window_->frameGeometry();
        const QRect inner = window_->geometry();
        if (outer == inner)
            return; // not framed, or not yet
        const QPoint at = Placed(corner_, outer.size(), inner.top() - outer.top());
        // Done before the move, which sends events of its own.
        window_->removeEventFilter(this);
        if (handle_)
            handle_->removeEventFilter(this);
        deleteLater();
        if (outer.topLeft() != at)
            window_->move(at);
    }

    QWidget* window_;
    QPointer<QWindow> handle_;
    QPoint corner_;
};

} // namespace

void PlaceOuterCorner(QWidget* window, QPoint corner)
{
    delete window->findChild<QObject*>(QLatin1String(kKeeperName), Qt::FindDirectChildrenOnly);
    // Before the window is framed only its own size is known; the title bar
    // is taken as the style draws one.
    const QSize outer = window->frameGeometry().size().expandedTo(window->sizeHint());
    const int title = window->frameGeometry() != window->geometry()
                          ? window->geometry().top() - window->frameGeometry().top()
                          : window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    window->move(Placed(corner, outer, title));
    new CornerKeeper(window, corner);
}

} // namespace qv
