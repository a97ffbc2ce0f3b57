#pragma once
#include "engine/board/Board.h"
#include "engine/board/BoardSolver.h"

#include <QAbstractTableModel>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace qv {
class TileSet;
}

// The plays found for a board and rack, as a table: Score, Position, Word,
// Leave and the other words formed. Texts are made only for the rows shown,
// so 20,000 plays fill at once; sorting by a text column makes that column's
// texts once. Rows start best first (the engine's order) and every sort is
// stable over it, so equal scores stay in board order.
//
// A sort of many plays runs on a thread of its own, on a copy of them, so
// that the window keeps painting: the rows keep their order until it is
// done, then change at once (Sorted). New plays, a Clear or another sort
// stop it, and its order is never shown.
class BoardPlays : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ScoreCol, PositionCol, WordCol, LeaveCol, WordsCol, ColumnCount };
    // From this many plays a sort runs off the window's thread.
    static constexpr std::size_t kSortAside = 20000;

    explicit BoardPlays(QObject* parent = nullptr);
    ~BoardPlays() override;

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
    // Whether a sort runs aside.
    bool Sorting() const { return sorter_.joinable() && !sortDone_->load(); }

signals:
    // A sort that ran aside changed the rows.
    void Sorted();

private:
    struct SortInput;
    QString Text(std::size_t play, int column) const;
    static std::vector<std::size_t> SortedOrder(const SortInput& in, const std::atomic<bool>& stop);
    void ShowOrder(std::vector<std::size_t> order);
    // Stops a sort running aside and waits for its thread.
    void StopSort();

    std::vector<qv::BoardPlay> plays_;
    std::vector<std::size_t> order_; // row -> play
    qv::Board board_;
    std::string rack_;
    std::shared_ptr<const qv::TileSet> set_;

    std::thread sorter_;
    std::shared_ptr<std::atomic<bool>> stopSort_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> sortDone_ = std::make_shared<std::atomic<bool>>(true);
    uint64_t sortSerial_ = 0; // the sort whose order may still be shown
};
