#include "ui/BoardPlays.h"

#include "engine/board/BoardPosition.h"
#include "engine/tiles/TileSet.h"
#include "ui/frmBoardTexts.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>

BoardPlays::BoardPlays(QObject* parent) : QAbstractTableModel(parent) {}

void BoardPlays::SetPlays(std::vector<qv::BoardPlay> plays, std::vector<Value> values, const qv::Board& board,
                          const qv::BoardLayout& layout, std::string rack, std::shared_ptr<const qv::TileSet> set,
                          const std::array<int64_t, 256>& points)
{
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

QString BoardPlays::LeaveText(std::size_t play) const
{
    const QString tiles = QString::fromStdString(qv::RackText(LeaveCodes(play), *set_));
    // Nothing kept is worth nothing: no value to show.
    return values_.empty() || tiles.isEmpty() ? tiles : TBoardTexts::LeaveWithValue(tiles, values_[play].leaveValue);
}

QString BoardPlays::Text(std::size_t play, int column) const
{
    const qv::BoardPlay& p = plays_[play];
    const qv::PlayKind kind = Kind(play);
    switch (column) {
    case ScoreCol:
        return QString::number(p.score);
    case EquityCol:
        return values_.empty() ? QString() : TBoardTexts::EquityCell(values_[play].equity);
    case PositionCol:
        if (kind == qv::PlayKind::Exchange)
            return QStringLiteral("-") + QString::fromStdString(qv::RackText(values_[play].exchanged, *set_));
        if (kind == qv::PlayKind::Pass)
            return QStringLiteral("-");
        return TBoardTexts::PositionCell(QString::fromStdString(qv::PlayCoordinate(p)), p.across);
    case WordCol:
        if (kind != qv::PlayKind::Place)
            return TBoardTexts::OtherPlay(kind == qv::PlayKind::Exchange);
        return QString::fromStdString(qv::PlayWord(p, *set_));
    case LeaveCol:
        return LeaveText(play);
    case WordsCol: {
        QStringList words;
        for (const std::string& w : qv::PlayCrossWords(p, board_, *set_))
            words << QString::fromStdString(w);
        return words.join(QStringLiteral(", "));
    }
    }
    return {};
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

void BoardPlays::Order()
{
    // Best first underneath every order: the engine's order is the play index.
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    const bool up = sortOrder_ == Qt::AscendingOrder;
    if (sortColumn_ == ScoreCol) {
        // Over the ranking's order: among equal scores the better equity
        // first, or the engine's board order when ranked by score.
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return up ? plays_[a].score < plays_[b].score : plays_[b].score < plays_[a].score;
        });
    } else if (sortColumn_ == EquityCol) {
        if (!values_.empty())
            std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
                return up ? values_[a].equity < values_[b].equity : values_[b].equity < values_[a].equity;
            });
    } else if (sortColumn_ == PositionCol) {
        const auto key = [&](std::size_t i) {
            const qv::BoardPlay& p = plays_[i];
            return std::make_tuple(p.across ? p.row : p.column, p.across ? p.column : p.row, !p.across);
        };
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return up ? key(a) < key(b) : key(b) < key(a);
        });
    } else {
        QCollator collator(QLocale(QString::fromStdString(set_->Locale())));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(plays_.size());
        for (std::size_t i = 0; i < plays_.size(); ++i)
            keys.push_back(collator.sortKey(Text(i, sortColumn_)));
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return up ? keys[a].compare(keys[b]) < 0 : keys[b].compare(keys[a]) < 0;
        });
    }
}

void BoardPlays::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount || plays_.empty())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<std::size_t> playsBefore;
    for (const QModelIndex& i : before)
        playsBefore.push_back(rows_[static_cast<std::size_t>(i.row())]);

    sortColumn_ = column;
    sortOrder_ = order;
    Order();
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
