/*
 * Replaces Qt's accessibility interfaces for widgets that were marked through the functions at the
 * end. A mark is a dynamic property on the widget; setting it installs Factory once and drops the
 * interface Qt may already have cached, so the next query reaches Factory, which reads the mark
 * and builds the matching class. Widgets with a decorative child get a Container that leaves that
 * child out, and the rest fall through to Qt's own interfaces. A Document also creates and owns
 * Link interfaces for its anchors, built on first use and dropped when the text changes.
 */
#include "ui/platform/Accessibility.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QFocusFrame>
#include <QGroupBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QAbstractItemView>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace qv {

namespace {

// Names of the dynamic properties that hold the marks. They live on the widget itself, so Factory
// can read them from the bare QObject and they go away with it.
const char* const kDecorative = "qvDecorative";
const char* const kKind = "qvAccessibleKind";

// None has to stay first: a widget without the property yields an invalid QVariant, whose toInt()
// is 0.
enum class Kind { None, Combo, LiveLabel, Window, Document };

Kind KindOf(const QObject* object)
{
    return static_cast<Kind>(object->property(kKind).toInt());
}

bool Decorative(const QObject* object)
{
    return object->property(kDecorative).toBool();
}

// The child widgets Qt lists, less the decorative ones.
QList<QWidget*> ShownChildren(const QWidget* widget)
{
    QList<QWidget*> out;
    for (QObject* o : widget->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Child windows, focus frames, menus and the rubber band are not part of the widget's
        // content. Visibility is not tested, so a hidden child keeps its place and the indexes do
        // not shift when it is shown.
        if (!w || w->isWindow() || qobject_cast<QFocusFrame*>(w) || qobject_cast<QMenu*>(w) || Decorative(w) ||
            w->objectName() == QLatin1String("qt_rubberband"))
            continue;
        out << w;
    }
    return out;
}

// Looks at direct children only, the same level that ShownChildren() filters.
bool HasDecorativeChild(const QWidget* widget)
{
    for (const QObject* o : widget->children())
        if (o->isWidgetType() && Decorative(o))
            return true;
    return false;
}

// A widget whose children leave out the decorative ones.
class Container : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    // The count, child() and indexOfChild() each build the list afresh through ShownChildren(), so
    // their indexes agree and a child marked decorative later drops out at once.
    int childCount() const override { return static_cast<int>(ShownChildren(widget()).size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = ShownChildren(widget());
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A decorative widget gives -1, and so does an interface without a QObject behind it.
        return child && child->object() ? static_cast<int>(ShownChildren(widget()).indexOf(child->object())) : -1;
    }
};

// A Container stands in for the interface Qt would have made, so the role has to be worked out
// again from the widget's class; a class not listed here becomes a plain Client.
QAccessible::Role ContainerRole(const QWidget* w)
{
    if (qobject_cast<const QDialog*>(w))
        return QAccessible::Dialog;
    if (qobject_cast<const QMainWindow*>(w) || KindOf(w) == Kind::Window)
        return QAccessible::Window;
    if (qobject_cast<const QGroupBox*>(w))
        return QAccessible::Grouping;
    if (qobject_cast<const QLabel*>(w))
        return QAccessible::StaticText;
    return QAccessible::Client;
}

// An interface for a combo box that keeps its name and its value apart: the name comes from
// QAccessibleWidget, the value is the current text.
class Combo : public Container {
public:
    explicit Combo(QComboBox* combo) : Container(combo, QAccessible::ComboBox) {}
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        return Container::text(t);
    }
    // The list of choices first, as Qt's own combo box does.
    int childCount() const override { return Container::childCount() + 1; }
    // Index 0 is the list, and the others shift by one: with two shown children childCount() is 3,
    // and index 2 is the Container's child 1. The list pops up in a window of its own, which
    // ShownChildren() skips, so it does not appear twice.
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : Container::child(index - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child->object() == box()->view())
            return 0;
        const int i = Container::indexOfChild(child);
        // The reverse shift of child(). Not found must stay -1, since adding 1 would turn it into
        // 0, the index of the list.
        return i < 0 ? -1 : i + 1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    // Both offered actions open the list, so the action name is not looked at.
    void doAction(const QString&) override { box()->showPopup(); }
};

// The name is read from the label at each query, so a text set later is reported without further
// calls. An accessible name set on the label is passed over.
class LiveLabel : public QAccessibleWidget {
public:
    explicit LiveLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A link of a document: its text, its place, and an action that follows it.
class Link : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // start and end are character positions in the browser's document, with end just past the last
    // character. They hold until the text changes, when the owning Document deletes the link.
    Link(QTextBrowser* text, int start, int end, QString name, QString href)
        : text_(text), start_(start), end_(end), name_(std::move(name)), href_(std::move(href))
    {
    }
    // The browser may be destroyed while a link is still registered; the QPointer then turns null
    // and the link reports itself invalid.
    bool isValid() const override { return !text_.isNull(); }
    // With no QObject to look it up by, a link can be reached only through the id it gets when
    // Links() registers it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return text_ ? text_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(text_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return name_;
        if (t == QAccessible::Value)
            return href_;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Joins the caret rectangles at both ends of the link. cursorRect() answers in viewport
    // coordinates, whereas accessibility clients expect screen coordinates, hence the mapping at
    // the end.
    QRect rect() const override
    {
        if (!text_)
            return {};
        QTextCursor c(text_->document());
        c.setPosition(start_);
        const QRect first = text_->cursorRect(c);
        c.setPosition(end_);
        const QRect last = text_->cursorRect(c);
        const QRect r = first.united(last);
        return QRect(text_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.linked = true;
        s.focusable = true;
        s.selectable = true;
        return s;
    }
    // Clients reach doAction() through this cast; without it the link would be announced but could
    // not be followed.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString&) override
    {
        // Emits the browser's own signal, so whatever is connected to anchorClicked runs as it
        // does for a mouse click.
        if (text_)
            emit text_->anchorClicked(QUrl(href_));
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTextBrowser> text_;
    int start_, end_;
    QString name_, href_;
};

// Presents a text browser as a readable document: its text, caret and selection through the text
// interface, and its links as children. Offsets are QTextCursor positions, which match the indexes
// into Plain().
class Document : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit Document(QTextBrowser* text) : QAccessibleWidget(text, QAccessible::Document)
    {
        // An edit moves positions and may remove anchors, so the links are dropped here and read
        // again at the next query.
        QObject::connect(text->document(), &QTextDocument::contentsChanged, text, [this] { DropLinks(); });
    }
    // The links are registered with Qt under their own ids and would outlive this object if they
    // were not deleted here.
    ~Document() override { DropLinks(); }
    QTextBrowser* browser() const { return static_cast<QTextBrowser*>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }
    // The links, in the order they stand.
    int childCount() const override { return static_cast<int>(Links().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<QAccessible::Id>& links = Links();
        return index >= 0 && index < static_cast<int>(links.size())
                   ? QAccessible::accessibleInterface(links[static_cast<std::size_t>(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<QAccessible::Id>& links = Links();
        // Compared by interface pointer, because links have no QObject to compare by.
        for (std::size_t i = 0; i < links.size(); ++i)
            if (QAccessible::accessibleInterface(links[i]) == child)
                return static_cast<int>(i);
        return -1;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The base class does not offer the text interface, so it is handed out here; other
        // requests, such as actions, go on to the base.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text, as plain characters.
    QString Plain() const { return browser()->document()->toPlainText(); }
    // The browser has at most one selection, so the index is ignored. With nothing selected, start
    // and end are both the caret position.
    void selection(int, int* start, int* end) const override
    {
        const QTextCursor c = browser()->textCursor();
        *start = c.selectionStart();
        *end = c.selectionEnd();
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    // Replaces the current selection, as a second one cannot be held beside it.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override
    {
        QTextCursor c = browser()->textCursor();
        c.clearSelection();
        // textCursor() returns a copy, so the change takes effect only when the cursor is set
        // back.
        browser()->setTextCursor(c);
    }
    void setSelection(int, int start, int end) override
    {
        QTextCursor c(browser()->document());
        c.setPosition(start);
        // The first setPosition() moves anchor and caret together; KeepAnchor then moves the caret
        // alone, which leaves it at end.
        c.setPosition(end, QTextCursor::KeepAnchor);
        browser()->setTextCursor(c);
    }
    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor c(browser()->document());
        // The upper bound is included: a text of 3 characters has caret positions 0 to 3, the last
        // one after the final character.
        c.setPosition(qBound(0, position, characterCount()));
        browser()->setTextCursor(c);
    }
    // The end is exclusive: text(2, 5) takes 3 characters, those at 2, 3 and 4. This overload
    // hides the base's text(QAccessible::Text), which the using-declaration below brings back.
    QString text(int start, int end) const override { return Plain().mid(start, end - start); }
    using QAccessibleWidget::text;
    int characterCount() const override { return static_cast<int>(Plain().size()); }
    // The rectangle is that of the caret at the offset, mapped from the viewport to the screen;
    // offsetAtPoint() maps the other way.
    QRect characterRect(int offset) const override
    {
        QTextCursor c(browser()->document());
        c.setPosition(qBound(0, offset, characterCount()));
        const QRect r = browser()->cursorRect(c);
        return QRect(browser()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return browser()->cursorForPosition(browser()->viewport()->mapFromGlobal(point)).position();
    }
    // Scrolls by moving the caret to start, which also clears any selection; the end of the range
    // is not used.
    void scrollToSubstring(int start, int) override
    {
        QTextCursor c(browser()->document());
        c.setPosition(qBound(0, start, characterCount()));
        browser()->setTextCursor(c);
        browser()->ensureCursorVisible();
    }
    // No formatting is reported: the string is empty and so is the range, which starts and ends at
    // the offset.
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    // Reads the links on first use and returns the cached ids until DropLinks() resets them. The
    // returned reference is to the member itself, so its contents change when the links are
    // dropped.
    const std::vector<QAccessible::Id>& Links() const
    {
        if (linksRead_)
            return links_;
        linksRead_ = true;
        for (QTextBlock b = browser()->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                // A fragment is a run of characters in one format, so an anchor whose middle word
                // is bold yields three links with the same address.
                const QTextFragment f = it.fragment();
                // An anchor without an address is only a named target inside the text and cannot
                // be followed.
                if (!f.isValid() || !f.charFormat().isAnchor() || f.charFormat().anchorHref().isEmpty())
                    continue;
                auto* link = new Link(browser(), f.position(), f.position() + f.length(), f.text(),
                                      f.charFormat().anchorHref());
                // Registration hands the link to Qt, which deletes it when its id is deleted; only
                // the id is kept here.
                links_.push_back(QAccessible::registerAccessibleInterface(link));
            }
        return links_;
    }
    // Deletes the links, so interface pointers handed out earlier become invalid. The flag is
    // reset along with the list, otherwise Links() would go on returning an empty list.
    void DropLinks()
    {
        for (QAccessible::Id id : links_)
            QAccessible::deleteAccessibleInterface(id);
        links_.clear();
        linksRead_ = false;
    }

    // Mutable because the const queries fill the cache. The flag is kept apart from the list so
    // that a document without links is not searched again at each query.
    mutable std::vector<QAccessible::Id> links_;
    mutable bool linksRead_ = false;
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // Only at the object's own class, before Qt's answers for it.
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The mark decides first. If it does not fit the widget's type, the switch is left and the
    // widget is treated like an unmarked one.
    switch (KindOf(object)) {
    case Kind::Combo:
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            return new Combo(combo);
        break;
    case Kind::LiveLabel:
        if (auto* label = qobject_cast<QLabel*>(widget))
            return new LiveLabel(label);
        break;
    case Kind::Document:
        if (auto* text = qobject_cast<QTextBrowser*>(widget))
            return new Document(text);
        break;
    case Kind::Window:
        return new Container(widget, QAccessible::Window);
    case Kind::None:
        break;
    }
    // An unmarked widget is taken over only when it has a child to hide; returning null leaves it
    // to Qt's own factories.
    if (HasDecorativeChild(widget))
        return new Container(widget, ContainerRole(widget));
    return nullptr;
}

void Install()
{
    // The static initializer runs once, so the marking functions can all call Install() without
    // registering Factory again.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

// Qt makes an object's interface as soon as anything about it changes (a
// name set while it is built): forgotten, it is made anew, by Factory.
void Forget(QObject* object)
{
    // The query returns the cached interface or builds one; either way it is deleted, and pointers
    // to it taken earlier are no longer valid.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void SetKind(QWidget* widget, Kind kind)
{
    Install();
    // The property must be set before Forget(): an interface built in between would follow the old
    // kind and stay cached. A widget has one kind, so a later call replaces an earlier one.
    widget->setProperty(kKind, static_cast<int>(kind));
    Forget(widget);
}

} // namespace

// Hides a widget from accessibility clients and takes it out of the tab order, so that focus does
// not land on something they cannot see listed.
void MarkDecorative(QWidget* widget)
{
    Install();
    widget->setProperty(kDecorative, true);
    widget->setFocusPolicy(Qt::NoFocus);
    // The parent's interface is the one that lists this widget, so that is the one to be made
    // anew, as a Container. The widget therefore needs its parent before this call.
    if (widget->parentWidget())
        Forget(widget->parentWidget());
}

void NameComboByLabel(QComboBox* combo)
{
    SetKind(combo, Kind::Combo);
    // In an editable combo box the focus sits in the line edit, so that gets the name too. It is
    // copied once: set the accessible name and make the box editable before calling this.
    if (combo->lineEdit())
        combo->lineEdit()->setAccessibleName(combo->accessibleName());
}

void ReadLabelByText(QLabel* label)
{
    SetKind(label, Kind::LiveLabel);
}

// For a widget that acts as a window without being a QDialog or QMainWindow; Factory gives it the
// Window role whatever its class.
void ExposeAsWindow(QWidget* window)
{
    SetKind(window, Kind::Window);
}

void ExposeAsDocument(QTextBrowser* text)
{
    SetKind(text, Kind::Document);
}

} // namespace qv
