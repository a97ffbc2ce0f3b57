#include "ui/platform/SortedListBox.h"

#include "base/Error.h"
#include "engine/text/Collation.h"
#include "engine/text/KeySort.h"
#include "engine/text/StrUtil.h"
#include "ui/platform/Bytes.h"

#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QStyle>
#include <QToolTip>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <numeric>

namespace qv {

namespace {

constexpr int kItemHeight = 13;

// Gives every item the same height whatever the font, which fits the uniform item sizes the list
// box turns on.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
    }
};

constexpr qint64 kMinMergeGapNs = 100'000'000;

[[noreturn]] void OutOfBounds(int index)
{
    throw Error("List index out of bounds (" + std::to_string(index) + ")");
}

} // namespace

// The timer must run before the first merge, since FlushTurn reads its elapsed time.
SortedListModel::SortedListModel(QObject* parent) : QAbstractListModel(parent) { sinceMerge_.start(); }

SortedListModel::Row SortedListModel::MakeRow(std::size_t entry) const
{
    // A row holds the entry's position in store_, not a pointer, so store_ may reallocate as it
    // grows. Entries must keep their positions while rows_ or pending_ refer to them.
    return {SortKeyHead(store_[entry].key, 0, 8), static_cast<std::uint32_t>(entry)};
}

const Collation& SortedListModel::Order() const
{
    return order_ ? *order_ : Collation::User();
}

void SortedListModel::SetOrder(std::shared_ptr<const Collation> order)
{
    // The stored sort keys belong to the previous collation, so the list is rebuilt to compute
    // them anew. order_ must be replaced first because Assign takes its keys from Order(). The
    // rebuild resets the model, which drops the view's selection.
    order_ = std::move(order);
    if (!store_.empty())
        Assign(Items());
}

void SortedListModel::Add(std::string word)
{
    // The key is made before the word is moved into the store.
    std::string key = Order().SortKey(word);
    Changed();
    store_.push_back({std::move(word), std::move(key)});
    pending_.push_back(MakeRow(store_.size() - 1));
    arrived_ = true;
    ScheduleFlush();
}

void SortedListModel::ScheduleFlush()
{
    // At most one turn is outstanding, so a burst of Add calls within one event handler is flushed
    // as one batch.
    if (flushScheduled_)
        return;
    flushScheduled_ = true;
    QTimer::singleShot(0, this, [this] { FlushTurn(); });
}

void SortedListModel::Clear()
{
    Changed();
    // A turn already scheduled is left to run; it finds nothing waiting and returns.
    pending_ = {};
    held_ = false;
    beginResetModel();
    rows_ = {};
    store_ = {};
    endResetModel();
}

int SortedListModel::Count() const
{
    // Includes waiting words, unlike rowCount, which reports only what the view has been told
    // about.
    return static_cast<int>(rows_.size() + pending_.size());
}

const std::string& SortedListModel::Item(int index) const
{
    if (index < 0 || index >= Count())
        OutOfBounds(index);
    const auto i = static_cast<std::size_t>(index);
    return EntryAt(pending_.empty() ? rows_[i] : Complete()[i]).word;
}

std::vector<std::string> SortedListModel::Items() const
{
    std::vector<std::string> out;
    out.reserve(rows_.size() + pending_.size());
    for (const Row& r : pending_.empty() ? rows_ : Complete())
        out.push_back(EntryAt(r).word);
    return out;
}

const std::vector<SortedListModel::Row>& SortedListModel::Complete() const
{
    // The merged list is built once and reused while it is non-empty, so it must be emptied
    // whenever the rows, the waiting words or the sort mode change. Unsorted, the waiting words
    // simply follow the shown ones.
    if (!complete_.empty())
        return complete_;
    complete_.reserve(rows_.size() + pending_.size());
    if (!sorted_) {
        complete_ = rows_;
        complete_.insert(complete_.end(), pending_.begin(), pending_.end());
        return complete_;
    }
    const auto less = [this](const Row& a, const Row& b) { return Less(a, b); };
    std::vector<Row> waiting = pending_;
    std::stable_sort(waiting.begin(), waiting.end(), less);
    // On equal keys the shown word came first.
    std::merge(rows_.begin(), rows_.end(), waiting.begin(), waiting.end(), std::back_inserter(complete_), less);
    return complete_;
}

int SortedListModel::IndexOfRow(int row) const
{
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return -1;
    if (!sorted_)
        return row;
    // Waiting words go before a shown one only when they sort strictly before it.
    const Row& shown = rows_[static_cast<std::size_t>(row)];
    // With b, d shown and a, b, e waiting, shown row 0 becomes index 1, as only a precedes it, and
    // row 1 becomes index 3. This matches the tie rule in Complete().
    const auto before =
        std::count_if(pending_.begin(), pending_.end(), [&](const Row& r) { return Less(r, shown); });
    return row + static_cast<int>(before);
}

void SortedListModel::SetSorted(bool sorted)
{
    // Waiting words are placed under the old mode first, even if the mode does not change. Turning
    // sorting off keeps the current order; turning it on sorts all the rows.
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
    pending_ = {};
    held_ = false;
    beginResetModel();
    rows_.clear();
    store_.clear();
    store_.reserve(words.size());
    rows_.reserve(words.size());
    for (std::string& w : words) {
        std::string key = Order().SortKey(w);
        store_.push_back({std::move(w), std::move(key)});
        rows_.push_back(MakeRow(store_.size() - 1));
    }
    endResetModel();
    if (sorted_)
        Reorder(0);
}

void SortedListModel::Reverse()
{
    // A reversed list is no longer in collation order, so sorting goes off first. That call also
    // flushes, so the waiting words are reversed with the rest.
    SetSorted(false);
    Changed();
    beginResetModel();
    std::reverse(rows_.begin(), rows_.end());
    endResetModel();
}

void SortedListModel::SortWaiting()
{
    const auto less = [this](const Row& a, const Row& b) { return Less(a, b); };
    if (!std::is_sorted(pending_.begin(), pending_.end(), less))
        std::stable_sort(pending_.begin(), pending_.end(), less);
}

void SortedListModel::FlushTurn()
{
    flushScheduled_ = false;
    if (pending_.empty())
        return;
    const bool arrived = arrived_;
    arrived_ = false;
    if (sorted_ && !held_) {
        SortWaiting();
        Changed();
        // After sorting, the front is the smallest waiting word, so comparing it with the last
        // shown row tells whether the whole batch can be appended. Equal words may be appended.
        held_ = !rows_.empty() && Less(pending_.front(), rows_.back());
    }
    // A batch that belongs at the end costs only itself. Merging one among
    // the shown rows costs the whole list: wait until as many words wait as
    // are shown (so the list at least doubles), the words stop coming, or the
    // last merge is well past (the view stays fresh at a bounded share).
    if (held_ && arrived && pending_.size() < rows_.size() &&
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
    // The batch is always appended first, as a plain row insertion, and only then merged if
    // needed. At that point rows_ is two sorted runs meeting at `first`, which is what Reorder
    // expects.
    const int first = static_cast<int>(rows_.size());
    bool inOrder = true;
    if (sorted_) {
        SortWaiting();
        inOrder = rows_.empty() || !Less(pending_.front(), rows_.back());
    }
    // pending_ keeps its capacity for the next batch.
    beginInsertRows({}, first, first + static_cast<int>(pending_.size()) - 1);
    rows_.insert(rows_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    endInsertRows();
    if (!inOrder) {
        QElapsedTimer merging;
        merging.start();
        Reorder(static_cast<std::size_t>(first));
        lastMergeNs_ = merging.nsecsElapsed();
        sinceMerge_.restart();
    }
}

// `run` is where a second sorted run starts, and both runs must already be in order. With 0
// nothing is assumed and everything is sorted.
void SortedListModel::Reorder(std::size_t run)
{
    Changed();
    // Stable either way, so equal words keep the order they came in (an added
    // word goes after its equals).
    const auto less = [this](const Row& a, const Row& b) { return Less(a, b); };
    const std::size_t n = rows_.size();
    std::vector<std::uint32_t> oldRow(n);
    std::iota(oldRow.begin(), oldRow.end(), 0u);
    std::vector<Row> sorted;
    sorted.reserve(n);
    if (run > 0 && run < n) {
        // Merge the two runs, noting where each row came from.
        std::size_t i = 0, j = run;
        while (i < run || j < n) {
            // On a tie the row from the first run is taken, which keeps the merge stable.
            if (j == n || (i < run && !less(rows_[j], rows_[i])))
                oldRow[sorted.size()] = static_cast<std::uint32_t>(i++);
            else
                oldRow[sorted.size()] = static_cast<std::uint32_t>(j++);
            sorted.push_back(rows_[oldRow[sorted.size()]]);
        }
    } else {
        std::stable_sort(oldRow.begin(), oldRow.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return less(rows_[a], rows_[b]); });
        for (std::uint32_t r : oldRow)
            sorted.push_back(rows_[r]);
    }

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Inverts the mapping. Merging b, d with a, c gives oldRow 2, 0, 3, 1 and newRow 1, 3, 0, 2,
    // so a selection on b moves from row 0 to row 1. The persistent indexes must be read and
    // changed between the two layout signals.
    std::vector<int> newRow(n);
    for (std::size_t i = 0; i < n; ++i)
        newRow[oldRow[i]] = static_cast<int>(i);
    rows_.swap(sorted);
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
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant SortedListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return FromBytes(EntryAt(rows_[static_cast<std::size_t>(index.row())]).word);
    return {};
}

bool SortedListBox::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QListView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString word = index.data(Qt::DisplayRole).toString();
    // Only the visible part of the item counts, so a word cut off by the viewport's edge gets a
    // tooltip too.
    const QRect item = visualRect(index).intersected(viewport()->rect());
    // The style keeps a margin on either side of an item's text.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    if (index.isValid() && fontMetrics().horizontalAdvance(word) + margins > item.width())
        QToolTip::showText(help->globalPos(), word, viewport(), item);
    else
        QToolTip::hideText();
    return true;
}

SortedListBox::SortedListBox(QWidget* parent) : QListView(parent), model_(new SortedListModel(this))
{
    setModel(model_);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new FixedHeightDelegate(this));
    // Connected after setModel, because that call gives the view a new selection model.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit SelectionChanged(); });
}

int SortedListBox::ItemIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    // Translates the view row into an index of the complete list, fit for Item(); -1 means nothing
    // is selected.
    return rows.isEmpty() ? -1 : model_->IndexOfRow(rows.first().row());
}

} // namespace qv
