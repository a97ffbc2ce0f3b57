#include "ui/SortedListBox.h"

#include "engine/Collation.h"
#include "engine/StrUtil.h"

#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <numeric>

namespace qv {

namespace {

constexpr int kItemHeight = 13;

class FixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
    }
};

} // namespace

SortedListModel::SortedListModel(QObject* parent) : QAbstractListModel(parent) {}

void SortedListModel::Add(std::string word)
{
    std::string key = Collation::User().SortKey(word);
    pending_.push_back({std::move(word), std::move(key)});
    ScheduleFlush();
}

void SortedListModel::ScheduleFlush()
{
    if (flushScheduled_)
        return;
    flushScheduled_ = true;
    QTimer::singleShot(0, this, [this] { Flush(); });
}

void SortedListModel::Clear()
{
    pending_.clear();
    if (items_.empty())
        return;
    beginResetModel();
    items_.clear();
    endResetModel();
}

int SortedListModel::Count()
{
    Flush();
    return static_cast<int>(items_.size());
}

const std::string& SortedListModel::Item(int index)
{
    Flush();
    return items_.at(static_cast<std::size_t>(index)).word;
}

std::vector<std::string> SortedListModel::Items()
{
    Flush();
    std::vector<std::string> out;
    out.reserve(items_.size());
    for (const Entry& e : items_)
        out.push_back(e.word);
    return out;
}

void SortedListModel::SetSorted(bool sorted)
{
    Flush();
    if (sorted_ == sorted)
        return;
    sorted_ = sorted;
    if (sorted_)
        Reorder(0);
}

void SortedListModel::Assign(std::vector<std::string> words)
{
    pending_.clear();
    beginResetModel();
    items_.clear();
    items_.reserve(words.size());
    for (std::string& w : words) {
        std::string key = Collation::User().SortKey(w);
        items_.push_back({std::move(w), std::move(key)});
    }
    endResetModel();
    if (sorted_)
        Reorder(0);
}

void SortedListModel::Flush()
{
    flushScheduled_ = false;
    if (pending_.empty())
        return;
    std::vector<Entry> batch;
    batch.swap(pending_);

    const int first = static_cast<int>(items_.size());
    // Most batches already belong at the end (a dictionary in order).
    bool inOrder = true;
    if (sorted_) {
        std::stable_sort(batch.begin(), batch.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
        inOrder = items_.empty() || !(batch.front().key < items_.back().key);
    }
    beginInsertRows({}, first, first + static_cast<int>(batch.size()) - 1);
    std::move(batch.begin(), batch.end(), std::back_inserter(items_));
    endInsertRows();
    if (!inOrder)
        Reorder(static_cast<std::size_t>(first));
}

void SortedListModel::Reorder(std::size_t run)
{
    // Stable either way, so equal words keep the order they came in (an added
    // word goes after its equals).
    const auto less = [this](std::size_t a, std::size_t b) { return items_[a].key < items_[b].key; };
    std::vector<std::size_t> order(items_.size());
    std::iota(order.begin(), order.end(), 0);
    if (run > 0 && run < order.size())
        std::inplace_merge(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(run), order.end(), less);
    else
        std::stable_sort(order.begin(), order.end(), less);

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRow(items_.size());
    std::vector<Entry> sorted;
    sorted.reserve(items_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        newRow[order[i]] = static_cast<int>(i);
        sorted.push_back(std::move(items_[order[i]]));
    }
    items_.swap(sorted);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from)
        to << (index.isValid() ? createIndex(newRow[static_cast<std::size_t>(index.row())], 0) : QModelIndex());
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int SortedListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant SortedListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(items_.size()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return QString::fromStdString(BytesToUtf8(items_[static_cast<std::size_t>(index.row())].word));
    return {};
}

SortedListBox::SortedListBox(QWidget* parent) : QListView(parent), model_(new SortedListModel(this))
{
    setModel(model_);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new FixedHeightDelegate(this));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit SelectionChanged(); });
}

int SortedListBox::ItemIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

} // namespace qv
