#pragma once
#include "engine/board/BoardSolver.h"

#include <QAccessible>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace qv {
class BoardEdit;
}

// The board drawn to fit its widget: premium squares in their colours with
// short labels, row numbers and column letters around it, tiles with their
// value (a blank's tile pale, its letter lower case and italic, no value), the
// selected square with the typing direction, and a previewed play's new tiles
// in green. Screen readers find every square as a child ("H8, double word,
// empty", "H8, Q, 10 points"), the selected one focused; a previewed play's
// squares with the tile it would place ("D9, E, placed by this play").
//
// Keys and clicks are not acted on here: the view reports them and the
// window decides.
class BoardView : public QWidget {
    Q_OBJECT
public:
    explicit BoardView(QWidget* parent = nullptr);
    ~BoardView() override;

    // What to draw; the view reads it at every paint. Null: nothing.
    void SetEdit(const qv::BoardEdit* edit);
    const qv::BoardEdit* Edit() const { return edit_; }
    // Points of each tile code, as the word list's letter values or the set
    // say.
    void SetPoints(const std::array<int64_t, 256>& points);
    void SetPreview(std::optional<qv::BoardPlay> play);
    const std::optional<qv::BoardPlay>& Preview() const { return preview_; }
    // Call after any change of the board or the selection: repaints and tells
    // screen readers.
    void Changed();

    // A square as a screen reader reads it.
    QString SquareName(int32_t row, int32_t column) const;
    // The square's rectangle in widget coordinates.
    QRectF SquareRect(int32_t row, int32_t column) const;
    int32_t Size() const;
    // Whether the palette is dark (light text on dark ground).
    bool DarkPalette() const;
    // The pixel heights of a tile's value (9 at least, readable at 1x) and
    // of its letter, for the square's size.
    int ValuePixels() const;
    int LetterPixels() const;

    QSize sizeHint() const override { return {480, 480}; }
    QSize minimumSizeHint() const override { return {240, 240}; }

signals:
    void SquareClicked(int row, int column);
    // A key pressed while the board has the focus.
    void KeyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class BoardViewAccessible;
    // Side of a square and where the grid starts, for the widget's size.
    double Cell() const;
    QPointF Origin() const;
    void DrawSquare(QPainter& p, int32_t row, int32_t column) const;
    // The squares' interfaces, made on first use and owned by Qt's cache.
    QAccessible::Id SquareId(int32_t index) const;
    void DropSquares();

    const qv::BoardEdit* edit_ = nullptr;
    std::array<int64_t, 256> points_{};
    std::optional<qv::BoardPlay> preview_;
    mutable std::vector<QAccessible::Id> squares_;
};
