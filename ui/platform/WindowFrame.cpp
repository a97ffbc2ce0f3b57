#include "ui/platform/WindowFrame.h"

#include "settings/WindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QRectF>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#if defined(QV_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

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

// The frame the window manager drew around the window, as it tells it
// (_NET_FRAME_EXTENTS), and where the window's own area stands on the screen.
// Asked of the X server itself: Qt learns the frame from the window tree, and
// while the window manager is still building its frame Qt may keep what it
// saw then. Empty on other platforms and before the window manager answers.
// In Qt's units, as every other position here: the X server counts device
// pixels, which differ once the screen is scaled (QT_SCALE_FACTOR).
struct X11Frame {
    QMargins extents;
    QPoint inner;
};

#if defined(QV_HAVE_XCB) && QT_CONFIG(xcb)
// Qt scales each screen about its own top-left corner, which keeps the same
// place in both units.
QPoint FromDevicePixels(QPoint native)
{
    const QScreen* on = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        const QSizeF size = QSizeF(g.size()) * screen->devicePixelRatio();
        if (QRectF(g.topLeft(), size).contains(native)) {
            on = screen;
            break;
        }
    }
    if (!on)
        return native;
    const QPoint origin = on->geometry().topLeft();
    return origin + (native - origin) / on->devicePixelRatio();
}

// A frame's width in Qt's units, rounded up so that a title bar is never
// taken for shorter than it is. The same rounding both ways keeps a corner
// that is placed and read back unchanged.
int FromDevicePixels(int native, qreal ratio)
{
    return static_cast<int>(std::ceil(native / ratio - 1e-9));
}
#endif

std::optional<X11Frame> AskX11Frame(const QWidget* window)
{
#if defined(QV_HAVE_XCB) && QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || !window->testAttribute(Qt::WA_WState_Created) || !window->windowHandle())
        return std::nullopt;
    // The widget may still name the native window it had before its flags changed.
    const auto id = static_cast<xcb_window_t>(window->windowHandle()->winId());
    static const char kName[] = "_NET_FRAME_EXTENTS";
    const xcb_intern_atom_cookie_t atomCookie = xcb_intern_atom(c, 1, sizeof kName - 1, kName);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(xcb_intern_atom_reply(c, atomCookie, nullptr),
                                                                        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const xcb_get_property_cookie_t propertyCookie =
        xcb_get_property(c, 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 4);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(c, propertyCookie, nullptr), &std::free);
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 16)
        return std::nullopt;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!root)
        return std::nullopt;
    const xcb_translate_coordinates_cookie_t whereCookie = xcb_translate_coordinates(c, id, root->root, 0, 0);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> where(
        xcb_translate_coordinates_reply(c, whereCookie, nullptr), &std::free);
    if (!where)
        return std::nullopt;
    // left, right, top, bottom
    const QPoint inner = FromDevicePixels(QPoint(where->dst_x, where->dst_y));
    const QScreen* screen = QGuiApplication::screenAt(inner);
    const qreal ratio = screen ? screen->devicePixelRatio() : window->devicePixelRatioF();
    X11Frame frame;
    frame.extents = QMargins(FromDevicePixels(static_cast<int>(v[0]), ratio),
                             FromDevicePixels(static_cast<int>(v[2]), ratio),
                             FromDevicePixels(static_cast<int>(v[1]), ratio),
                             FromDevicePixels(static_cast<int>(v[3]), ratio));
    frame.inner = inner;
    return frame;
#else
    (void)window;
    return std::nullopt;
#endif
}

// Waits for the window's frame, then sets its corner once more. Qt asks for
// the outer corner, but a window manager that frames the window only once it
// maps puts the inner one there. While the window manager works, Qt may
// report passing positions; only the frame's margins are taken from what it
// reports, and the move is made from them.
class CornerKeeper : public QObject {
public:
    CornerKeeper(QWidget* window, QPoint corner) : QObject(window), window_(window), corner_(corner)
    {
        setObjectName(QLatin1String(kKeeperName));
        timer_.setInterval(kPollMs);
        connect(&timer_, &QTimer::timeout, this, [this] { Check(); });
        window_->installEventFilter(this);
        if (window_->isVisible())
            timer_.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            polls_ = 0;
            timer_.start();
        }
        return false;
    }

private:
    static constexpr int kPollMs = 25;
    static constexpr int kPolls = 200;

    void Check()
    {
        if (!window_->isVisible())
            return;
        if (const std::optional<X11Frame> x11 = AskX11Frame(window_)) {
            const QMargins m = x11->extents;
            const QSize outer = window_->size().grownBy(m);
            const QPoint at = Placed(corner_, outer, m.top());
            Done();
            const QPoint inner = at + QPoint(m.left(), m.top());
            if (x11->inner != inner)
                window_->windowHandle()->setPosition(inner);
            return;
        }
        const QRect outer = window_->frameGeometry();
        const QRect inner = window_->geometry();
        if (outer == inner || !outer.contains(inner)) {
            // Not framed yet; a window manager that has not framed the
            // window by then draws no frame.
            if (++polls_ >= kPolls)
                Done();
            return;
        }
        Done();
        // Moving a framed window places its frame.
        window_->move(Placed(corner_, outer.size(), inner.top() - outer.top()));
    }

    void Done()
    {
        timer_.stop();
        window_->removeEventFilter(this);
        deleteLater();
    }

    QWidget* window_;
    QPoint corner_;
    QTimer timer_;
    int polls_ = 0;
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

void FitOnScreen(QWidget* window)
{
    const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen* screen = parent ? parent->screen() : window->screen();
    if (!screen)
        return;
    // The size it would show at.
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    QMargins frame;
    if (window->frameGeometry() != window->geometry()) {
        const QRect outer = window->frameGeometry(), inner = window->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    } else {
        const int border = window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window);
        const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        frame = QMargins(border, title + border, border, border);
    }
    const QSize room = screen->availableGeometry().size().shrunkBy(frame);
    const QSize fits = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (fits != window->size())
        window->resize(fits);
}

QPoint OuterCorner(const QWidget* window)
{
    if (const std::optional<X11Frame> x11 = AskX11Frame(window))
        return x11->inner - QPoint(x11->extents.left(), x11->extents.top());
    return window->pos();
}

} // namespace qv
