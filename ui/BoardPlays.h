#pragma once
#include "engine/board/Board.h"
#include "engine/board/BoardSolver.h"

#include <QAbstractTableModel>
#include <memory>
#include <string>
#include <vector>

namespace qv {
class TileSet;
}

// The plays found for a board and rack, as a table: Score, Position, Word,
// Leave and the other words formed. Texts are made only for the rows shown,
// so 20,000 plays fill at once; sorting by a text column makes that column's
// texts once. Rows start best first (the engine's order) and every sort is
// stable over it, so equal scores stay in board order.
class BoardPlays : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ScoreCol, PositionCol, WordCol, LeaveCol, WordsCol, ColumnCount };

    explicit BoardPlays(QObject* parent = nullptr);

    // Plays of `rack` on `board`, already in the engine's order.
    void SetPlays(std::vector<qv::BoardPlay> plays, const qv::Board& board, std::string rack,
                  std::shared_ptr<const qv::TileSet> set);
    void Clear();
    // The emptied plays' memory, for the next search to fill rather than
    // fault in fresh pages.
    std::vector<qv::BoardPlay> TakeBuffer();
    const qv::BoardPlay& Play(int row) const { return plays_[order_[static_cast<std::size_t>(row)]]; }
    int Count() const { return static_cast<int>(order_.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    QString Text(std::size_t play, int column) const;

    std::vector<qv::BoardPlay> plays_;
    std::vector<std::size_t> order_; // row -> play
    qv::Board board_;
    std::string rack_;
    std::shared_ptr<const qv::TileSet> set_;
};
