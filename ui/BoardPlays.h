#pragma once
#include "engine/board/Board.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardSolver.h"
#include "engine/board/PlayFilter.h"
#include "engine/equity/Equity.h"
#include "ui/platform/ThreadInbox.h"

#include <QAbstractTableModel>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace qv {
class TileSet;
}

// The plays found for a board and rack, as a table: Score, Position (with
// its direction), Word, Leave and the other words formed. Texts are made
// only for the rows shown, so 70,000 plays fill at once.
//
// Plays that differ only in their blanks are one row, the best of them
// shown with their count, unless every blank choice is asked for; a play
// the search folded already (its variants) counts as all of them. A filter
// narrows the rows; it walks the plays in the order of the sort in use,
// kept for every play, so a key typed in the filter costs no sort.
// Rows start best first (the engine's order) and every sort is stable over
// it, so equal scores stay in board order.
//
// A sort of many plays runs on a thread of its own, on a copy of what it
// reads, so that the window keeps painting: the rows keep their order (and
// the filter and folding keep working on it) until it is done, then change
// at once (Sorted). New plays, a Clear, another sort or the model's end
// stop it, and its order is never shown.
class BoardPlays : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ScoreCol, EquityCol, PositionCol, WordCol, LeaveCol, WordsCol, ColumnCount };
    // From this many plays a sort runs off the window's thread.
    static constexpr std::size_t kSortAside = 20000;

    // What a ranking adds to a play: its kind (an exchange or the pass is a
    // row too, its play placing nothing), the tiles it keeps with their
    // value, and its equity.
    struct Value {
        qv::PlayKind kind = qv::PlayKind::Place;
        std::string leave;     // codes
        std::string exchanged; // codes, for an exchange
        double leaveValue = 0;
        double equity = 0;
    };

    explicit BoardPlays(QObject* parent = nullptr);
    ~BoardPlays() override;

    // Plays of `rack` on `board`, already in the ranking's order, with their
    // values (one each; none: ranked by score, no equity); the points and
    // layout they were scored with, for the details.
    void SetPlays(std::vector<qv::BoardPlay> plays, std::vector<Value> values, const qv::Board& board,
                  const qv::BoardLayout& layout, std::string rack, std::shared_ptr<const qv::TileSet> set,
                  const std::array<int64_t, 256>& points);
    bool HasEquity() const { return !values_.empty(); }
    const Value* ValueOf(int row) const
    {
        return values_.empty() ? nullptr : &values_[rows_[static_cast<std::size_t>(row)]];
    }
    void Clear();
    // The emptied plays' memory, for the next search to fill rather than
    // fault in fresh pages.
    std::vector<qv::BoardPlay> TakeBuffer();
    const qv::BoardPlay& Play(int row) const { return plays_[rows_[static_cast<std::size_t>(row)]]; }
    // Rows shown.
    int Count() const { return static_cast<int>(rows_.size()); }
    // Every placement found, a folded one counted as its blank choices, and
    // the rows they fold into unfiltered; the exchanges and the pass.
    uint64_t PlayTotal() const { return total_; }
    std::size_t Distinct() const { return distinct_; }
    std::size_t Others() const { return others_; }
    bool Empty() const { return plays_.empty(); }
    // The plays a row stands for: its blank choices that pass the filter.
    uint64_t Variants(int row) const;

    void SetFolded(bool folded);
    bool Folded() const { return folded_; }
    void SetFilter(const qv::PlayFilter& filter);
    const qv::PlayFilter& Filter() const { return filter_; }
    const qv::TileSet* Tiles() const { return set_.get(); }

    // A row as a screen reader reads it, and the details line of a play.
    QString RowText(int row) const;
    QString Details(int row) const;
    // A row as quorvel-find writes the play (qv::AnswerLine), tiles in the
    // notation; ranked by score alone, its equity is its score.
    std::string AnswerLine(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;
    // Whether the rows wait for a sort running aside.
    bool Sorting() const { return sortPending_; }

signals:
    // A sort that ran aside is over: the rows show its order (unless it ran
    // out of memory, and the rows stayed as they were).
    void Sorted();

private:
    struct SortInput;
    QString Text(std::size_t play, int column) const;
    std::string LeaveCodes(std::size_t play) const;
    qv::PlayKind Kind(std::size_t play) const { return values_.empty() ? qv::PlayKind::Place : values_[play].kind; }
    // Makes the order of every play for a sort; throws once `stop` is set.
    static std::vector<std::size_t> Order(const SortInput& in, const std::atomic<bool>& stop);
    // Shows an order of every play made for `column`, keeping the selection.
    void ShowOrder(std::vector<std::size_t> order, int column, Qt::SortOrder sortOrder);
    // Stops a sort running aside and waits for its thread.
    void StopSort();
    // The rows from the order, the filter and the folding.
    void Rows();

    std::vector<qv::BoardPlay> plays_;
    std::vector<Value> values_;
    std::vector<uint32_t> group_;   // play -> its group's first play
    std::vector<uint64_t> variants_; // group's first play -> plays shown for it
    std::vector<uint32_t> shownOf_;  // group's first play -> the play shown for it
    std::vector<std::size_t> order_; // every play, in the sort in use
    std::vector<std::size_t> rows_;  // row -> play
    std::size_t distinct_ = 0;
    uint64_t total_ = 0;
    std::size_t others_ = 0;
    int sortColumn_ = ScoreCol;
    Qt::SortOrder sortOrder_ = Qt::DescendingOrder;
    bool folded_ = true;
    qv::PlayFilter filter_;
    qv::Board board_;
    qv::BoardLayout layout_;
    std::string rack_;
    std::shared_ptr<const qv::TileSet> set_;
    std::array<int64_t, 256> points_{};

    std::thread sorter_;
    // Where the sort's thread hands its order back to the model's.
    qv::ThreadInbox inbox_;
    std::shared_ptr<std::atomic<bool>> stopSort_ = std::make_shared<std::atomic<bool>>(false);
    uint64_t sortSerial_ = 0; // the sort whose order may still be shown
    bool sortPending_ = false;
};
