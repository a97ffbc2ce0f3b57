#include "ui/BoardPlays.h"

#include "engine/board/BoardPosition.h"
#include "engine/equity/AnswerLine.h"
#include "engine/tiles/TileSet.h"
#include "ui/frmBoardTexts.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace {

// What a play's texts are made of: the table's own, or a sort's copy.
struct TextSource {
    const std::vector<qv::BoardPlay>& plays;
    const std::vector<BoardPlays::Value>& values; // none: ranked by score
    const std::vector<qv::PlayKind>& kinds;       // the values' kinds alone, or none
    const qv::Board& board;
    const std::string& rack;
    const qv::TileSet& set;

    qv::PlayKind Kind(std::size_t play) const
    {
        return !kinds.empty() ? kinds[play] : values.empty() ? qv::PlayKind::Place : values[play].kind;
    }
};

const std::vector<qv::PlayKind> kNoKinds;

QString LeaveText(const TextSource& s, std::size_t play)
{
    const std::string codes = s.values.empty() ? qv::PlayLeave(s.plays[play], s.rack) : s.values[play].leave;
    const QString tiles = QString::fromStdString(qv::RackText(codes, s.set));
    // Nothing kept is worth nothing: no value to show.
    return s.values.empty() || tiles.isEmpty() ? tiles : TBoardTexts::LeaveWithValue(tiles, s.values[play].leaveValue);
}

// What a play shows in a column.
QString PlayText(const TextSource& s, std::size_t play, int column)
{
    const qv::BoardPlay& p = s.plays[play];
    const qv::PlayKind kind = s.Kind(play);
    switch (column) {
    case BoardPlays::ScoreCol:
        return QString::number(p.score);
    case BoardPlays::EquityCol:
        return s.values.empty() ? QString() : TBoardTexts::EquityCell(s.values[play].equity);
    case BoardPlays::PositionCol:
        if (kind == qv::PlayKind::Exchange)
            return QStringLiteral("-") + QString::fromStdString(qv::RackText(s.values[play].exchanged, s.set));
        if (kind == qv::PlayKind::Pass)
            return QStringLiteral("-");
        return TBoardTexts::PositionCell(QString::fromStdString(qv::PlayCoordinate(p)), p.across);
    case BoardPlays::WordCol:
        if (kind != qv::PlayKind::Place)
            return TBoardTexts::OtherPlay(kind == qv::PlayKind::Exchange);
        return QString::fromStdString(qv::PlayWord(p, s.set));
    case BoardPlays::LeaveCol:
        return LeaveText(s, play);
    case BoardPlays::WordsCol: {
        QStringList words;
        for (const std::string& w : qv::PlayCrossWords(p, s.board, s.set))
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
    std::vector<Value> values; // only for the columns that read them
    std::vector<qv::PlayKind> kinds; // for the words: exchanges and the pass are named
    qv::Board board;
    std::string rack;
    std::shared_ptr<const qv::TileSet> set;
    int column = ScoreCol;
    bool up = false;
};

BoardPlays::BoardPlays(QObject* parent) : QAbstractTableModel(parent) {}

BoardPlays::~BoardPlays() { StopSort(); }

void BoardPlays::StopSort()
{
    ++sortSerial_;
    sortPending_ = false;
    stopSort_->store(true);
    if (sorter_.joinable())
        sorter_.join();
}

void BoardPlays::SetPlays(std::vector<qv::BoardPlay> plays, std::vector<Value> values, const qv::Board& board,
                          const qv::BoardLayout& layout, std::string rack, std::shared_ptr<const qv::TileSet> set,
                          const std::array<int64_t, 256>& points)
{
    StopSort();
    beginResetModel();
    plays_ = std::move(plays);
    values_ = std::move(values);
    if (!values_.empty() && values_.size() != plays_.size())
        values_.clear();
    group_ = qv::BlankVariantGroups(plays_);
    // An exchange or the pass places nothing: a group of its own.
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (values_[i].kind != qv::PlayKind::Place)
            group_[i] = static_cast<uint32_t>(i);
    distinct_ = 0;
    total_ = 0;
    // Placements only: an exchange or the pass is no play found on the board.
    for (std::size_t i = 0; i < group_.size(); ++i)
        if (Kind(i) == qv::PlayKind::Place) {
            distinct_ += group_[i] == i;
            total_ += plays_[i].variants;
        }
    others_ = plays_.size() - (values_.empty() ? plays_.size() : static_cast<std::size_t>(std::count_if(
                                  values_.begin(), values_.end(), [](const Value& v) { return v.kind == qv::PlayKind::Place; })));
    variants_.assign(plays_.size(), 0);
    shownOf_.assign(plays_.size(), 0);
    board_ = board;
    layout_ = layout;
    rack_ = std::move(rack);
    set_ = std::move(set);
    points_ = points;
    // A new list starts in the ranking's order.
    sortColumn_ = values_.empty() ? ScoreCol : EquityCol;
    sortOrder_ = Qt::DescendingOrder;
    filter_.rackSize = layout_.rackSize;
    order_.resize(plays_.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    Rows();
    endResetModel();
}

void BoardPlays::Clear()
{
    StopSort();
    beginResetModel();
    plays_.clear();
    values_.clear();
    group_.clear();
    variants_.clear();
    shownOf_.clear();
    order_.clear();
    rows_.clear();
    distinct_ = 0;
    total_ = 0;
    others_ = 0;
    endResetModel();
}

std::vector<qv::BoardPlay> BoardPlays::TakeBuffer()
{
    Clear();
    return std::move(plays_);
}

uint64_t BoardPlays::Variants(int row) const
{
    const std::size_t play = rows_[static_cast<std::size_t>(row)];
    return folded_ ? variants_[group_[play]] : plays_[play].variants;
}

void BoardPlays::SetFolded(bool folded)
{
    if (folded == folded_)
        return;
    beginResetModel();
    folded_ = folded;
    Rows();
    endResetModel();
}

void BoardPlays::SetFilter(const qv::PlayFilter& filter)
{
    beginResetModel();
    filter_ = filter;
    filter_.rackSize = layout_.rackSize;
    Rows();
    endResetModel();
}

void BoardPlays::Rows()
{
    rows_.clear();
    const bool all = filter_.Empty();
    if (!folded_) {
        for (const std::size_t i : order_)
            if (all || filter_.Matches(plays_[i]))
                rows_.push_back(i);
        return;
    }
    // The best play of each group that passes, in the engine's order, then
    // the groups' rows in the sort's.
    std::fill(variants_.begin(), variants_.end(), uint64_t{0});
    for (std::size_t i = 0; i < plays_.size(); ++i) {
        if (!all && !filter_.Matches(plays_[i]))
            continue;
        const uint32_t g = group_[i];
        if (variants_[g] == 0)
            shownOf_[g] = static_cast<uint32_t>(i);
        variants_[g] += plays_[i].variants;
    }
    for (const std::size_t i : order_) {
        const uint32_t g = group_[i];
        if (variants_[g] > 0 && shownOf_[g] == i)
            rows_.push_back(i);
    }
}

int BoardPlays::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }
int BoardPlays::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

std::string BoardPlays::LeaveCodes(std::size_t play) const
{
    return values_.empty() ? qv::PlayLeave(plays_[play], rack_) : values_[play].leave;
}

QString BoardPlays::Text(std::size_t play, int column) const
{
    return PlayText({plays_, values_, kNoKinds, board_, rack_, *set_}, play, column);
}

QString BoardPlays::RowText(int row) const
{
    const std::size_t i = rows_[static_cast<std::size_t>(row)];
    const qv::BoardPlay& p = plays_[i];
    const QString leave = TBoardTexts::LeaveSpoken(LeaveCodes(i), *set_);
    QString out;
    if (Kind(i) == qv::PlayKind::Place)
        out = TBoardTexts::RowSpoken(p.score, QString::fromStdString(qv::PlayCoordinate(p)), p.across,
                                     QString::fromStdString(qv::PlayWord(p, *set_)), leave, qint64(Variants(row)));
    else
        out = TBoardTexts::OtherSpoken(Kind(i) == qv::PlayKind::Exchange,
                                       TBoardTexts::LeaveSpoken(values_[i].exchanged, *set_), leave);
    return values_.empty() ? out : TBoardTexts::WithEquity(out, values_[i].equity);
}

std::string BoardPlays::AnswerLine(int row) const
{
    const std::size_t i = rows_[static_cast<std::size_t>(row)];
    const qv::BoardPlay& p = plays_[i];
    if (Kind(i) != qv::PlayKind::Place) {
        const Value& v = values_[i];
        return qv::AnswerLine(v.kind, p.score, v.exchanged, v.leave, v.equity, *set_);
    }
    return qv::AnswerLine(p, LeaveCodes(i), values_.empty() ? static_cast<double>(p.score) : values_[i].equity, *set_);
}

QString BoardPlays::Details(int row) const
{
    const std::size_t i = rows_[static_cast<std::size_t>(row)];
    const qv::BoardPlay& p = plays_[i];
    if (Kind(i) != qv::PlayKind::Place)
        return RowText(row);
    const std::vector<qv::ScoredWord> scored = qv::PlayScoredWords(p, board_, layout_, points_, *set_);
    // The main word's premium is named: it is what makes most plays.
    int mainFactor = 1;
    for (int32_t k = 0; k < p.length; ++k)
        if (p.placed >> k & 1u)
            mainFactor *= layout_.WordFactor(p.Row(k), p.Column(k));
    QStringList words;
    int64_t sum = 0;
    for (std::size_t w = 0; w < scored.size(); ++w) {
        words << TBoardTexts::WordPart(QString::fromStdString(scored[w].word), scored[w].score, w == 0 ? mainFactor : 1);
        sum += scored[w].score;
    }
    QString leave = TBoardTexts::LeaveSpoken(LeaveCodes(i), *set_);
    if (!values_.empty() && !LeaveCodes(i).empty())
        leave = TBoardTexts::LeaveWithValue(leave, values_[i].leaveValue);
    const QString out = TBoardTexts::PlayDetails(QString::fromStdString(qv::PlayWord(p, *set_)),
                                                 QString::fromStdString(qv::PlayCoordinate(p)), p.across, p.score,
                                                 words, p.score - sum, leave, qint64(Variants(row)));
    return values_.empty() ? out : TBoardTexts::WithEquity(out, values_[i].equity);
}

QVariant BoardPlays::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    const std::size_t play = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        QString text = Text(play, index.column());
        if (index.column() == WordCol && Variants(index.row()) > 1)
            text = TBoardTexts::WordWithVariants(text, qint64(Variants(index.row())));
        return text;
    }
    // A reader moving down the table hears the whole play.
    if (role == Qt::AccessibleTextRole)
        return RowText(index.row());
    if (role == Qt::TextAlignmentRole)
        return index.column() == ScoreCol || index.column() == EquityCol ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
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
    case EquityCol:
        return TBoardTexts::EquityColumn();
    case LeaveCol:
        return TBoardTexts::LeaveColumn();
    case WordsCol:
        return TBoardTexts::WordsColumn();
    }
    return {};
}

std::vector<std::size_t> BoardPlays::Order(const SortInput& in, const std::atomic<bool>& stop)
{
    const std::vector<qv::BoardPlay>& plays = in.plays;
    const std::vector<Value>& values = in.values;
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
        // Over the ranking's order: among equal scores the better equity
        // first, or the engine's board order when ranked by score.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            check();
            return up ? plays[a].score < plays[b].score : plays[b].score < plays[a].score;
        });
    } else if (in.column == EquityCol) {
        if (!values.empty())
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                check();
                return up ? values[a].equity < values[b].equity : values[b].equity < values[a].equity;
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
        const TextSource source{plays, values, in.kinds, in.board, in.rack, *in.set};
        QCollator collator(QLocale(QString::fromStdString(in.set->Locale())));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(plays.size());
        for (std::size_t i = 0; i < plays.size(); ++i) {
            check();
            keys.push_back(collator.sortKey(PlayText(source, i, in.column)));
        }
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            check();
            return up ? keys[a].compare(keys[b]) < 0 : keys[b].compare(keys[a]) < 0;
        });
    }
    return order;
}

void BoardPlays::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount || plays_.empty())
        return;
    StopSort();
    // The order in use (a new list's ranking among them) needs no sort.
    if (column == sortColumn_ && order == sortOrder_)
        return;
    SortInput in;
    try {
        // Only the columns whose order or texts read the values copy them;
        // the words need only their kinds.
        const bool valued = column == EquityCol || column == LeaveCol;
        in = SortInput{plays_, valued ? values_ : std::vector<Value>{}, {}, board_, rack_, set_, column,
                       order == Qt::AscendingOrder};
        if (column == WordCol) {
            in.kinds.reserve(values_.size());
            for (const Value& v : values_)
                in.kinds.push_back(v.kind);
        }
    } catch (const std::bad_alloc&) { // no room for a copy: the rows stay as they are
        return;
    }
    if (plays_.size() < kSortAside) {
        const std::atomic<bool> never{false};
        std::vector<std::size_t> sorted;
        try {
            sorted = Order(in, never);
        } catch (const std::bad_alloc&) { // the rows stay as they are
            return;
        }
        ShowOrder(std::move(sorted), column, order);
        return;
    }
    const uint64_t serial = sortSerial_;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    stopSort_ = stop;
    sortPending_ = true;
    try {
        sorter_ = std::thread([this, in = std::move(in), stop, serial, column, order] {
            std::vector<std::size_t> sorted;
            try {
                sorted = Order(in, *stop);
            } catch (...) { // stopped, or out of memory: the rows stay as they are
                sorted.clear();
            }
            // Shown on the window's thread, unless a newer change came first;
            // the model outlives the call, as its end waits for this thread.
            try {
                inbox_.Post([this, sorted = std::move(sorted), serial, column, order]() mutable {
                    if (serial != sortSerial_)
                        return;
                    sortPending_ = false;
                    ShowOrder(std::move(sorted), column, order);
                    emit Sorted();
                });
            } catch (const std::bad_alloc&) { // no room to say so: the next sort or list starts over
            }
        });
    } catch (const std::exception&) { // no thread to be had: the rows stay as they are
        sortPending_ = false;
    }
}

void BoardPlays::ShowOrder(std::vector<std::size_t> order, int column, Qt::SortOrder sortOrder)
{
    if (order.size() != plays_.size())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<std::size_t> playsBefore;
    for (const QModelIndex& i : before)
        playsBefore.push_back(rows_[static_cast<std::size_t>(i.row())]);

    sortColumn_ = column;
    sortOrder_ = sortOrder;
    order_ = std::move(order);
    Rows();

    std::vector<int> rowOf(plays_.size(), -1);
    for (std::size_t r = 0; r < rows_.size(); ++r)
        rowOf[rows_[r]] = static_cast<int>(r);
    QModelIndexList after;
    for (std::size_t k = 0; k < static_cast<std::size_t>(before.size()); ++k) {
        const int row = rowOf[playsBefore[k]];
        after << (row < 0 ? QModelIndex() : index(row, before[static_cast<int>(k)].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
