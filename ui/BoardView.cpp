#include "ui/BoardView.h"

#include "engine/board/BoardEdit.h"
#include "engine/board/BoardLayout.h"
#include "engine/tiles/TileSet.h"
#include "ui/frmBoardTexts.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// Premium squares: word premiums warm, letter premiums cool, deeper for more.
QColor PremiumColour(int letter, int word, bool dark)
{
    if (word >= 4)
        return dark ? QColor(0x9a, 0x1f, 0x1f) : QColor(0xc2, 0x2e, 0x2e);
    if (word == 3)
        return dark ? QColor(0xb8, 0x3c, 0x34) : QColor(0xe8, 0x5d, 0x52);
    if (word == 2)
        return dark ? QColor(0x9c, 0x55, 0x66) : QColor(0xf5, 0xb8, 0xc4);
    if (letter >= 4)
        return dark ? QColor(0x1d, 0x3f, 0x7a) : QColor(0x2c, 0x5d, 0xb0);
    if (letter == 3)
        return dark ? QColor(0x2d, 0x62, 0x9c) : QColor(0x4c, 0x90, 0xd4);
    if (letter == 2)
        return dark ? QColor(0x3f, 0x6d, 0x80) : QColor(0xb6, 0xdc, 0xf0);
    return dark ? QColor(0x35, 0x3b, 0x38) : QColor(0xe6, 0xe2, 0xd3);
}

QString Letters(const qv::TileSet& set, char code) { return QString::fromStdString(std::string(set.LettersOf(code))); }

} // namespace

// One square to screen readers: a list item named by its coordinate, premium
// and tile.
class BoardSquareAccessible : public QAccessibleInterface {
public:
    BoardSquareAccessible(BoardView* view, int32_t index) : view_(view), index_(index) {}
    bool isValid() const override { return !view_.isNull() && index_ < view_->Size() * view_->Size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return view_->SquareName(Row(), Column());
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = view_->SquareRect(Row(), Column()).toAlignedRect();
        return QRect(view_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        if (isValid() && view_->Edit() && view_->Edit()->Row() == Row() && view_->Edit()->Column() == Column()) {
            s.selected = true;
            s.focused = view_->hasFocus();
        }
        return s;
    }

private:
    int32_t Row() const { return index_ / view_->Size(); }
    int32_t Column() const { return index_ % view_->Size(); }
    QPointer<BoardView> view_;
    int32_t index_;
};

class BoardViewAccessible : public QAccessibleWidget {
public:
    explicit BoardViewAccessible(BoardView* view) : QAccessibleWidget(view, QAccessible::List)
    {
        addControllingSignal(QStringLiteral("SquareClicked(int,int)"));
    }
    BoardView* View() const { return static_cast<BoardView*>(widget()); }
    int childCount() const override { return View()->Size() * View()->Size(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::accessibleInterface(View()->SquareId(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        const auto& ids = View()->squares_;
        const auto it = std::find(ids.begin(), ids.end(), id);
        return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = View()->mapFromGlobal(QPoint(x, y));
        for (int32_t r = 0; r < View()->Size(); ++r)
            for (int32_t c = 0; c < View()->Size(); ++c)
                if (View()->SquareRect(r, c).contains(local))
                    return child(r * View()->Size() + c);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const qv::BoardEdit* edit = View()->Edit();
        if (!edit || !View()->hasFocus())
            return nullptr;
        return child(edit->Row() * View()->Size() + edit->Column());
    }
};

namespace {

QAccessibleInterface* BoardFactory(const QString& className, QObject* object)
{
    if (object && className == QLatin1String("BoardView"))
        if (auto* view = qobject_cast<BoardView*>(object))
            return new BoardViewAccessible(view);
    return nullptr;
}

} // namespace

BoardView::BoardView(QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setSizePolicy(policy);
    setAccessibleName(TBoardTexts::BoardName());
}

BoardView::~BoardView() { DropSquares(); }

void BoardView::SetEdit(const qv::BoardEdit* edit)
{
    edit_ = edit;
    Changed();
}

void BoardView::SetPoints(const std::array<int64_t, 256>& points)
{
    points_ = points;
    update();
}

void BoardView::SetPreview(std::optional<qv::BoardPlay> play)
{
    // The squares whose names change: the old preview's and the new one's.
    std::vector<int32_t> touched;
    for (const std::optional<qv::BoardPlay>* p : {&preview_, &play})
        if (*p)
            for (int32_t i = 0; i < (*p)->length; ++i)
                if ((*p)->placed >> i & 1u)
                    touched.push_back((*p)->Row(i) * Size() + (*p)->Column(i));
    preview_ = play;
    update();
    if (!QAccessible::isActive())
        return;
    for (const int32_t index : touched) {
        QAccessibleEvent name(this, QAccessible::NameChanged);
        name.setChild(index);
        QAccessible::updateAccessibility(&name);
    }
}

int BoardView::ValuePixels() const { return std::max(9, static_cast<int>(std::lround(Cell() * 0.3))); }

int BoardView::LetterPixels() const
{
    // The letter scaled to the square, never smaller than the value beside it.
    return std::max(ValuePixels() + 2, static_cast<int>(std::lround(Cell() * 0.56)));
}

int32_t BoardView::Size() const { return edit_ ? edit_->Layout().size : 0; }

void BoardView::Changed()
{
    if (static_cast<int32_t>(squares_.size()) != Size() * Size())
        DropSquares();
    update();
    if (!edit_ || !hasFocus() || !QAccessible::isActive())
        return;
    const int index = edit_->Row() * Size() + edit_->Column();
    QAccessibleEvent name(this, QAccessible::NameChanged);
    name.setChild(index);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
}

QAccessible::Id BoardView::SquareId(int32_t index) const
{
    if (static_cast<int32_t>(squares_.size()) != Size() * Size())
        const_cast<BoardView*>(this)->DropSquares();
    if (squares_.empty())
        squares_.assign(static_cast<std::size_t>(Size() * Size()), 0);
    QAccessible::Id& id = squares_[static_cast<std::size_t>(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new BoardSquareAccessible(const_cast<BoardView*>(this), index));
    return id;
}

void BoardView::DropSquares()
{
    for (QAccessible::Id id : squares_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    squares_.clear();
}

QString BoardView::SquareName(int32_t row, int32_t column) const
{
    if (!edit_)
        return {};
    const qv::BoardLayout& layout = edit_->Layout();
    const QString where = QString::fromStdString(qv::BoardCoordinate(row, column, false));
    const qv::BoardCell& cell = edit_->GetBoard().At(row, column);
    if (cell.Empty() && preview_) {
        // The previewed play's tile, said as what it would be.
        for (int32_t i = 0; i < preview_->length; ++i)
            if ((preview_->placed >> i & 1u) && preview_->Row(i) == row && preview_->Column(i) == column) {
                const char code = preview_->codes[static_cast<std::size_t>(i)];
                const bool blank = (preview_->blanks >> i & 1u) != 0;
                return TBoardTexts::PreviewSquare(where, Letters(edit_->Tiles(), code), blank);
            }
    }
    if (cell.Empty())
        return TBoardTexts::EmptySquare(
            where, TBoardTexts::SquarePremium(layout.LetterFactor(row, column), layout.WordFactor(row, column),
                                              row == layout.startRow && column == layout.startColumn));
    return TBoardTexts::TileSquare(where, Letters(edit_->Tiles(), cell.code),
                                   points_[static_cast<unsigned char>(cell.code)], cell.blank);
}

double BoardView::Cell() const
{
    const int n = std::max(1, Size());
    // Room for the row numbers and column letters: 0.7 of a square.
    return std::max(4.0, std::floor(std::min(width(), height()) / (n + 0.7)));
}

QPointF BoardView::Origin() const
{
    const double s = Cell();
    const double board = s * (Size() + 0.7);
    return {std::floor((width() - board) / 2 + 0.7 * s), std::floor((height() - board) / 2 + 0.7 * s)};
}

QRectF BoardView::SquareRect(int32_t row, int32_t column) const
{
    const double s = Cell();
    const QPointF o = Origin();
    return {o.x() + column * s, o.y() + row * s, s, s};
}

bool BoardView::DarkPalette() const { return palette().color(QPalette::Window).lightness() < 128; }

void BoardView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (!edit_)
        return;
    const bool dark = DarkPalette();
    const double s = Cell();
    const QPointF o = Origin();
    const int32_t n = Size();

    // Coordinates around the board.
    QFont coord = font();
    coord.setPixelSize(std::max(6, static_cast<int>(s * 0.36)));
    p.setFont(coord);
    p.setPen(palette().color(QPalette::WindowText));
    for (int32_t i = 0; i < n; ++i) {
        p.drawText(QRectF(o.x() + i * s, o.y() - 0.7 * s, s, 0.7 * s), Qt::AlignCenter, QString(QChar('A' + i)));
        p.drawText(QRectF(o.x() - 0.7 * s, o.y() + i * s, 0.65 * s, s), Qt::AlignVCenter | Qt::AlignRight,
                   QString::number(i + 1));
    }
    p.fillRect(QRectF(o.x() - 1, o.y() - 1, n * s + 2, n * s + 2), dark ? QColor(0x10, 0x12, 0x11) : QColor(0x6b, 0x64, 0x52));
    for (int32_t r = 0; r < n; ++r)
        for (int32_t c = 0; c < n; ++c)
            DrawSquare(p, r, c);

    // The selected square, with an arrow for the typing direction.
    if (edit_->Row() < n && edit_->Column() < n) {
        const QRectF sel = SquareRect(edit_->Row(), edit_->Column()).adjusted(1, 1, -1, -1);
        const QColor ring = hasFocus() ? palette().color(QPalette::Highlight) : QColor(0x80, 0x80, 0x80);
        p.setPen(QPen(ring, std::max(2.0, s * 0.09)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(sel);
        QPainterPath arrow;
        const double a = s * 0.22;
        if (edit_->Across()) {
            const QPointF tip(sel.right() - s * 0.04, sel.center().y());
            arrow.moveTo(tip);
            arrow.lineTo(tip + QPointF(-a, -a * 0.7));
            arrow.lineTo(tip + QPointF(-a, a * 0.7));
        } else {
            const QPointF tip(sel.center().x(), sel.bottom() - s * 0.04);
            arrow.moveTo(tip);
            arrow.lineTo(tip + QPointF(-a * 0.7, -a));
            arrow.lineTo(tip + QPointF(a * 0.7, -a));
        }
        arrow.closeSubpath();
        p.fillPath(arrow, ring);
    }
}

void BoardView::DrawSquare(QPainter& p, int32_t row, int32_t column) const
{
    const bool dark = DarkPalette();
    const qv::BoardLayout& layout = edit_->Layout();
    const QRectF r = SquareRect(row, column);
    const double s = r.width();
    const int lf = layout.LetterFactor(row, column);
    const int wf = layout.WordFactor(row, column);
    const bool start = row == layout.startRow && column == layout.startColumn;

    qv::BoardCell cell = edit_->GetBoard().At(row, column);
    bool fresh = false;
    if (cell.Empty() && preview_) {
        for (int32_t i = 0; i < preview_->length; ++i)
            if (preview_->Row(i) == row && preview_->Column(i) == column && (preview_->placed >> i & 1u)) {
                cell = {preview_->codes[static_cast<std::size_t>(i)], (preview_->blanks >> i & 1u) != 0};
                fresh = true;
            }
    }

    p.fillRect(r.adjusted(0.5, 0.5, -0.5, -0.5), PremiumColour(lf, wf, dark));
    if (cell.Empty()) {
        QString label;
        if (wf > 1)
            label = TBoardTexts::WordLabel(wf);
        else if (lf > 1)
            label = TBoardTexts::LetterLabel(lf);
        QFont f = font();
        f.setPixelSize(std::max(5, static_cast<int>(s * 0.27)));
        f.setBold(true);
        p.setFont(f);
        const bool deep = wf >= 3 || lf >= 3;
        p.setPen(deep || dark ? QColor(Qt::white) : QColor(0x30, 0x30, 0x30));
        if (start) {
            // A star on the start square.
            QPainterPath star;
            const QPointF c = r.center();
            for (int i = 0; i < 10; ++i) {
                const double rad = (i % 2 ? 0.16 : 0.38) * s;
                const double ang = -M_PI / 2 + i * M_PI / 5;
                const QPointF pt(c.x() + rad * std::cos(ang), c.y() + rad * std::sin(ang));
                i == 0 ? star.moveTo(pt) : star.lineTo(pt);
            }
            star.closeSubpath();
            p.fillPath(star, dark ? QColor(0xf0, 0xd0, 0xd8) : QColor(0x80, 0x20, 0x30));
        } else if (!label.isEmpty()) {
            p.drawText(r, Qt::AlignCenter, label);
        }
        return;
    }

    // A tile: rounded, raised; a blank pale with a dashed edge.
    const QRectF t = r.adjusted(s * 0.05, s * 0.05, -s * 0.05, -s * 0.05);
    QColor face = fresh ? QColor(0xb9, 0xe6, 0x9f) : QColor(0xf3, 0xdf, 0xa2);
    if (cell.blank)
        face = fresh ? QColor(0xe2, 0xf6, 0xd8) : QColor(0xfb, 0xf8, 0xf0);
    p.setPen(QPen(cell.blank ? QColor(0x8a, 0x7a, 0x50) : QColor(0x9a, 0x7b, 0x2e), std::max(1.0, s * 0.04),
                  cell.blank ? Qt::DashLine : Qt::SolidLine));
    p.setBrush(face);
    p.drawRoundedRect(t, s * 0.12, s * 0.12);

    QString letters = Letters(edit_->Tiles(), cell.code);
    if (cell.blank)
        letters = letters.toLower();
    QFont f = font();
    f.setBold(!cell.blank);
    f.setItalic(cell.blank);
    f.setPixelSize(LetterPixels());
    // Several letters (CH, L·L) shrink to fit the tile.
    for (int i = 0; i < 8 && QFontMetricsF(f).horizontalAdvance(letters) > t.width() * 0.78; ++i)
        f.setPixelSize(std::max(5, static_cast<int>(f.pixelSize() * 0.85)));
    p.setFont(f);
    p.setPen(cell.blank ? QColor(0x8c, 0x2a, 0x1c) : QColor(0x20, 0x1a, 0x10));
    p.drawText(t.adjusted(0, -s * 0.04, -s * 0.08, 0), Qt::AlignCenter, letters);
    if (!cell.blank) {
        QFont v = font();
        v.setPixelSize(ValuePixels());
        p.setFont(v);
        p.drawText(t.adjusted(0, 0, -s * 0.06, -s * 0.02), Qt::AlignRight | Qt::AlignBottom,
                   QString::number(points_[static_cast<unsigned char>(cell.code)]));
    }
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    for (int32_t r = 0; r < Size(); ++r)
        for (int32_t c = 0; c < Size(); ++c)
            if (SquareRect(r, c).contains(event->position())) {
                emit SquareClicked(r, c);
                return;
            }
}

void BoardView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (command) {
        event->ignore();
        return;
    }
    emit KeyPressed(event->key(), event->modifiers(), event->text());
    event->accept();
}

void BoardView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void BoardView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    Changed();
}
