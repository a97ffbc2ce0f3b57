#pragma once
#include <QKeySequence>
#include <QObject>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace qv {

// Menu shortcuts that behave as if the user had opened the menu first: a key
// runs its top menu's open handler, and then the item only if that handler
// left it enabled. Qt's own action shortcuts skip the top menu, so the key is
// only shown beside the item and is bound here, to the window. Inside the
// window these keys win over the focused control's own use of them (Ctrl+C in
// a line edit is the menu's Copy).
class MenuShortcuts : public QObject {
    Q_OBJECT
public:
    explicit MenuShortcuts(QWidget* window);

    // Opening `top` runs onOpen (which returns false when it failed).
    void BindTop(QMenu* top, std::function<bool()> onOpen);
    // Shows `key` beside `item` (in `top`, bound before) and binds it.
    void BindKey(QMenu* top, QAction* item, const QKeySequence& key);
    // What the key does: the top menu's handler, then the item if enabled.
    void Run(QMenu* top, QAction* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::map<QMenu*, std::function<bool()>> onOpen_;
    std::map<QAction*, QMenu*> topOf_;
    std::vector<QKeySequence> keys_;
};

} // namespace qv
