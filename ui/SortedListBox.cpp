#include "ui/SortedListBox.h"

#include "engine/Collation.h"
#include "engine/StrUtil.h"

#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <numeric>
#include <stdexcept>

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

constexpr qint64 kMinMergeGapNs = 100'000'000;

bool KeyLess(const std::string& a, const std::string& b) { return a < b; }

} // namespace

SortedListModel::SortedListModel(QObject* parent) : QAbstractListModel(parent) { sinceMerge_.start(); }

void SortedListModel::Add(std::string word)
{
    std::string key = Collation::User().SortKey(word);
    Changed();
    pending_.push_back({std::move(word), std::move(key)});
    arrived_ = true;
    ScheduleFlush();
}

void SortedListModel::ScheduleFlush()
{
    if (flushScheduled_)
        return;
    flushScheduled_ = true;
    QTimer::singleShot(0, this, [this] { FlushTurn(); });
}

void SortedListModel::Clear()
{
    Changed();
    pending_.clear();
    held_ = false;
    if (items_.empty())
        return;
    beginResetModel();
    items_.clear();
    endResetModel();
}

int SortedListModel::Count() const
{
    return static_cast<int>(items_.size() + pending_.size());
}

const std::string& SortedListModel::Item(int index) const
{
    if (index < 0)
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    const auto i = static_cast<std::size_t>(index);
    if (pending_.empty()) {
        if (i >= items_.size())
            throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
        return items_[i].word;
    }
    const std::vector<const Entry*>& all = Complete();
    if (i >= all.size())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return all[i]->word;
}

std::vector<std::string> SortedListModel::Items() const
{
    std::vector<std::string> out;
    out.reserve(items_.size() + pending_.size());
    if (pending_.empty()) {
        for (const Entry& e : items_)
            out.push_back(e.word);
    } else {
        for (const Entry* e : Complete())
            out.push_back(e->word);
    }
    return out;
}

const std::vector<const SortedListModel::Entry*>& SortedListModel::Complete() const
{
    if (!complete_.empty())
        return complete_;
    complete_.reserve(items_.size() + pending_.size());
    std::vector<const Entry*> shown;
    shown.reserve(items_.size());
    for (const Entry& e : items_)
        shown.push_back(&e);
    std::vector<const Entry*> waiting;
    waiting.reserve(pending_.size());
    for (const Entry& e : pending_)
        waiting.push_back(&e);
    if (!sorted_) {
        complete_ = std::move(shown);
        complete_.insert(complete_.end(), waiting.begin(), waiting.end());
        return complete_;
    }
    const auto less = [](const Entry* a, const Entry* b) { return KeyLess(a->key, b->key); };
    std::stable_sort(waiting.begin(), waiting.end(), less);
    // On equal keys the shown word came first.
    std::merge(shown.begin(), shown.end(), waiting.begin(), waiting.end(), std::back_inserter(complete_), less);
    return complete_;
}

int SortedListModel::IndexOfRow(int row) const
{
    if (row < 0 || row >= static_cast<int>(items_.size()))
        return -1;
    if (!sorted_)
        return row;
    // Waiting words go before a shown one only when they sort strictly before it.
    const std::string& key = items_[static_cast<std::size_t>(row)].key;
    const auto before = std::count_if(pending_.begin(), pending_.end(),
                                      [&](const Entry& e) { return KeyLess(e.key, key); });
    return row + static_cast<int>(before);
}

void SortedListModel::SetSorted(bool sorted)
{
    Flush();
    if (sorted_ == sorted)
        return;
    sorted_ = sorted;
    Changed();
    if (sorted_)
        Reorder(0);
}

void SortedListModel::Assign(std::vector<std::string> words)
{
    Changed();
    pending_.clear();
    held_ = false;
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

void SortedListModel::Reverse()
{
    SetSorted(false);
    beginResetModel();
    std::reverse(items_.begin(), items_.end());
    endResetModel();
}

void SortedListModel::FlushTurn()
{
    flushScheduled_ = false;
    if (pending_.empty())
        return;
    const bool arrived = arrived_;
    arrived_ = false;
    if (sorted_ && !held_) {
        const auto less = [](const Entry& a, const Entry& b) { return KeyLess(a.key, b.key); };
        std::stable_sort(pending_.begin(), pending_.end(), less);
        Changed();
        held_ = !items_.empty() && KeyLess(pending_.front().key, items_.back().key);
    }
    // A batch that belongs at the end costs only itself. Merging one among
    // the shown rows costs the whole list: wait until the waiting words are a
    // good share of it, the words stop coming, or the last merge is well past.
    if (held_ && arrived && pending_.size() * 4 < items_.size() &&
        sinceMerge_.nsecsElapsed() < std::max(kMinMergeGapNs, 4 * lastMergeNs_)) {
        ScheduleFlush();
        return;
    }
    Flush();
}

void SortedListModel::Flush()
{
    held_ = false;
    if (pending_.empty())
        return;
    Changed();
    std::vector<Entry> batch;
    batch.swap(pending_);

    const int first = static_cast<int>(items_.size());
    bool inOrder = true;
    if (sorted_) {
        const auto less = [](const Entry& a, const Entry& b) { return KeyLess(a.key, b.key); };
        if (!std::is_sorted(batch.begin(), batch.end(), less))
            std::stable_sort(batch.begin(), batch.end(), less);
        inOrder = items_.empty() || !less(batch.front(), items_.back());
    }
    beginInsertRows({}, first, first + static_cast<int>(batch.size()) - 1);
    std::move(batch.begin(), batch.end(), std::back_inserter(items_));
    endInsertRows();
    if (!inOrder) {
        QElapsedTimer merging;
        merging.start();
        Reorder(static_cast<std::size_t>(first));
        lastMergeNs_ = merging.nsecsElapsed();
        sinceMerge_.restart();
    }
}

void SortedListModel::Reorder(std::size_t run)
{
    Changed();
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
    return rows.isEmpty() ? -1 : model_->IndexOfRow(rows.first().row());
}

} // namespace qv
