#include "ui/BoardPlays.h"

#include "engine/board/BoardPosition.h"
#include "engine/tiles/TileSet.h"
#include "ui/frmBoardTexts.h"

#include <QCollator>
#include <algorithm>
#include <numeric>

BoardPlays::BoardPlays(QObject* parent) : QAbstractTableModel(parent) {}

void BoardPlays::SetPlays(std::vector<qv::BoardPlay> plays, const qv::Board& board, std::string rack,
                          std::shared_ptr<const qv::TileSet> set)
{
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
    const qv::BoardPlay& p = plays_[play];
    switch (column) {
    case ScoreCol:
        return QString::number(p.score);
    case PositionCol:
        return QString::fromStdString(qv::PlayCoordinate(p));
    case WordCol:
        return QString::fromStdString(qv::PlayWord(p, *set_));
    case LeaveCol:
        return QString::fromStdString(qv::RackText(qv::PlayLeave(p, rack_), *set_));
    case WordsCol: {
        QStringList words;
        for (const std::string& w : qv::PlayCrossWords(p, board_, *set_))
            words << QString::fromStdString(w);
        return words.join(QStringLiteral(", "));
    }
    }
    return {};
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
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<std::size_t> rowsBefore;
    for (const QModelIndex& i : before)
        rowsBefore.push_back(order_[static_cast<std::size_t>(i.row())]);

    // Best first underneath every order: the engine's order is the play index.
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    const bool up = order == Qt::AscendingOrder;
    if (column == ScoreCol) {
        // Descending is the engine's own order; ascending keeps board order
        // among equal scores.
        if (up)
            std::stable_sort(order_.begin(), order_.end(),
                             [&](std::size_t a, std::size_t b) { return plays_[a].score < plays_[b].score; });
    } else if (column == PositionCol) {
        const auto key = [&](std::size_t i) {
            const qv::BoardPlay& p = plays_[i];
            return std::make_tuple(p.across ? p.row : p.column, p.across ? p.column : p.row, !p.across);
        };
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return up ? key(a) < key(b) : key(b) < key(a);
        });
    } else {
        std::vector<QString> texts(plays_.size());
        for (std::size_t i = 0; i < plays_.size(); ++i)
            texts[i] = Text(i, column);
        QCollator collator(QLocale(QString::fromStdString(set_->Locale())));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(texts.size());
        for (const QString& t : texts)
            keys.push_back(collator.sortKey(t));
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return up ? keys[a].compare(keys[b]) < 0 : keys[b].compare(keys[a]) < 0;
        });
    }

    std::vector<int> rowOf(plays_.size());
    for (std::size_t r = 0; r < order_.size(); ++r)
        rowOf[order_[r]] = static_cast<int>(r);
    QModelIndexList after;
    for (std::size_t k = 0; k < static_cast<std::size_t>(before.size()); ++k)
        after << index(rowOf[rowsBefore[k]], before[static_cast<int>(k)].column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
