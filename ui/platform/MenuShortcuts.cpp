#include "ui/platform/MenuShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <algorithm>

namespace qv {

MenuShortcuts::MenuShortcuts(QWidget* window) : QObject(window), window_(window)
{
    // A focused line edit claims Ctrl+C/X/V before any shortcut sees them,
    // and the items' own bindings must go through the rule too.
    qApp->installEventFilter(this);
}

void MenuShortcuts::BindTop(QMenu* top, std::function<bool()> onOpen)
{
    onOpen_[top] = std::move(onOpen);
    connect(top, &QMenu::aboutToShow, this, [this, top] { onOpen_[top](); });
}

void MenuShortcuts::BindKey(QMenu* top, QAction* item, const QKeySequence& key)
{
    // The menu shows the key and screen readers read it. With a widget
    // context Qt fires the item's own binding only while the menu bar has the
    // keyboard; that goes through the rule too (see eventFilter).
    item->setShortcut(key);
    item->setShortcutContext(Qt::WidgetShortcut);
    topOf_[item] = top;
    auto* shortcut = new QShortcut(key, window_);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, top, item] { Run(top, item); });
    connect(shortcut, &QShortcut::activatedAmbiguously, this, [this, top, item] { Run(top, item); });
    keys_.push_back(key);
}

void MenuShortcuts::Run(QMenu* top, QAction* item)
{
    const auto found = onOpen_.find(top);
    if (found != onOpen_.end() && !found->second())
        return;
    if (item->isEnabled())
        item->trigger();
}

bool MenuShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        const auto item = topOf_.find(qobject_cast<QAction*>(watched));
        if (item == topOf_.end())
            return false;
        Run(item->second, item->first);
        return true;
    }
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_)
        return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    if (std::find(keys_.begin(), keys_.end(), pressed) == keys_.end())
        return false;
    // Left unaccepted, the key goes on to the window's shortcuts.
    event->ignore();
    return true;
}

} // namespace qv
