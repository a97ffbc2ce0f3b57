#include "ui/BoardPlays.h"

#include "engine/board/BoardPosition.h"
#include "engine/tiles/TileSet.h"
#include "ui/frmBoardTexts.h"

#include <QCollator>
#include <algorithm>
#include <numeric>

namespace {

// What a play shows in a column.
QString PlayText(const qv::BoardPlay& p, int column, const qv::Board& board, const std::string& rack,
                 const qv::TileSet& set)
{
    switch (column) {
    case BoardPlays::ScoreCol:
        return QString::number(p.score);
    case BoardPlays::PositionCol:
        return QString::fromStdString(qv::PlayCoordinate(p));
    case BoardPlays::WordCol:
        return QString::fromStdString(qv::PlayWord(p, set));
    case BoardPlays::LeaveCol:
        return QString::fromStdString(qv::RackText(qv::PlayLeave(p, rack), set));
    case BoardPlays::WordsCol: {
        QStringList words;
        for (const std::string& w : qv::PlayCrossWords(p, board, set))
            words << QString::fromStdString(w);
        return words.join(QStringLiteral(", "));
    }
    }
    return {};
}

// Thrown out of a sort that was stopped.
struct SortStopped {};

} // namespace

// A sort's own copy of what it reads, so that the table may change meanwhile.
struct BoardPlays::SortInput {
    std::vector<qv::BoardPlay> plays;
    qv::Board board;
    std::string rack;
    std::shared_ptr<const qv::TileSet> set;
    int column = 0;
    bool up = true;
};

BoardPlays::BoardPlays(QObject* parent) : QAbstractTableModel(parent) {}

BoardPlays::~BoardPlays() { StopSort(); }

void BoardPlays::StopSort()
{
    ++sortSerial_;
    stopSort_->store(true);
    if (sorter_.joinable())
        sorter_.join();
}

void BoardPlays::SetPlays(std::vector<qv::BoardPlay> plays, const qv::Board& board, std::string rack,
                          std::shared_ptr<const qv::TileSet> set)
{
    StopSort();
    beginResetModel();
    plays_ = std::move(plays);
    order_.resize(plays_.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    board_ = board;
    rack_ = std::move(rack);
    set_ = std::move(set);
    endResetModel();
}

void BoardPlays::Clear()
{
    StopSort();
    beginResetModel();
    plays_.clear();
    order_.clear();
    endResetModel();
}

std::vector<qv::BoardPlay> BoardPlays::TakeBuffer()
{
    Clear();
    return std::move(plays_);
}

int BoardPlays::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }
int BoardPlays::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString BoardPlays::Text(std::size_t play, int column) const
{
    return PlayText(plays_[play], column, board_, rack_, *set_);
}

QVariant BoardPlays::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    const std::size_t play = order_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
        return Text(play, index.column());
    if (role == Qt::TextAlignmentRole)
        return index.column() == ScoreCol ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                          : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant BoardPlays::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ScoreCol:
        return TBoardTexts::ScoreColumn();
    case PositionCol:
        return TBoardTexts::PositionColumn();
    case WordCol:
        return TBoardTexts::WordColumn();
    case LeaveCol:
        return TBoardTexts::LeaveColumn();
    case WordsCol:
        return TBoardTexts::WordsColumn();
    }
    return {};
}

void BoardPlays::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount || plays_.empty())
        return;
    StopSort();
    SortInput in{plays_, board_, rack_, set_, column, order == Qt::AscendingOrder};
    if (plays_.size() < kSortAside) {
        const std::atomic<bool> never{false};
        ShowOrder(SortedOrder(in, never));
        return;
    }
    const uint64_t serial = sortSerial_;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto done = std::make_shared<std::atomic<bool>>(false);
    stopSort_ = stop;
    sortDone_ = done;
    sorter_ = std::thread([this, in = std::move(in), stop, done, serial] {
        std::vector<std::size_t> sorted;
        try {
            sorted = SortedOrder(in, *stop);
        } catch (...) { // stopped, or out of memory: the rows stay as they are
            done->store(true);
            return;
        }
        // Shown on the window's thread, unless a newer change came first;
        // the model outlives the call, as its end waits for this thread.
        QMetaObject::invokeMethod(
            this,
            [this, sorted = std::move(sorted), serial]() mutable {
                if (serial != sortSerial_)
                    return;
                ShowOrder(std::move(sorted));
                emit Sorted();
            },
            Qt::QueuedConnection);
        done->store(true);
    });
}

std::vector<std::size_t> BoardPlays::SortedOrder(const SortInput& in, const std::atomic<bool>& stop)
{
    const std::vector<qv::BoardPlay>& plays = in.plays;
    // Best first underneath every order: the engine's order is the play index.
    std::vector<std::size_t> order(plays.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Checked every few thousand comparisons or texts.
    uint32_t steps = 0;
    const auto check = [&] {
        if ((++steps & 0xFFFu) == 0 && stop.load(std::memory_order_relaxed))
            throw SortStopped{};
    };
    const bool up = in.up;
    if (in.column == ScoreCol) {
        // Descending is the engine's own order; ascending keeps board order
        // among equal scores.
        if (up)
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                check();
                return plays[a].score < plays[b].score;
            });
    } else if (in.column == PositionCol) {
        const auto key = [&](std::size_t i) {
            const qv::BoardPlay& p = plays[i];
            return std::make_tuple(p.across ? p.row : p.column, p.across ? p.column : p.row, !p.across);
        };
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            check();
            return up ? key(a) < key(b) : key(b) < key(a);
        });
    } else {
        QCollator collator(QLocale(QString::fromStdString(in.set->Locale())));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(plays.size());
        for (const qv::BoardPlay& p : plays) {
            check();
            keys.push_back(collator.sortKey(PlayText(p, in.column, in.board, in.rack, *in.set)));
        }
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            check();
            return up ? keys[a].compare(keys[b]) < 0 : keys[b].compare(keys[a]) < 0;
        });
    }
    return order;
}

void BoardPlays::ShowOrder(std::vector<std::size_t> order)
{
    if (order.size() != plays_.size())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<std::size_t> rowsBefore;
    for (const QModelIndex& i : before)
        rowsBefore.push_back(order_[static_cast<std::size_t>(i.row())]);
    order_ = std::move(order);
    std::vector<int> rowOf(plays_.size());
    for (std::size_t r = 0; r < order_.size(); ++r)
        rowOf[order_[r]] = static_cast<int>(r);
    QModelIndexList after;
    for (std::size_t k = 0; k < static_cast<std::size_t>(before.size()); ++k)
        after << index(rowOf[rowsBefore[k]], before[static_cast<int>(k)].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
