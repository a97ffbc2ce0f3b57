#pragma once
#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QListView>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qv {

class Collation;

// The items of a list box: words as bytes, in ascending case-insensitive order
// while sorted (duplicates kept, a word added after its equals), in the order
// added otherwise.
//
// Added words wait and reach the view in batches at the next event-loop turn:
// a shown view given one row at a time relayouts for every row. A batch that
// belongs at the end is appended; one that belongs among the shown rows waits
// until merging it is worth its cost (as many words waiting as shown, a pause
// in the stream, or enough time since the last merge), so filling stays
// O(n log n) whatever order the words come in.
//
// Reads (Count, Item, Items, IndexOfRow) see every item, the waiting ones in
// their places, and never change what the view shows.
class SortedListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit SortedListModel(QObject* parent = nullptr);

    void Add(std::string word);
    void Clear();
    int Count() const;
    // Throws qv::Error outside [0, Count()). The reference lasts
    // until the next change of the list.
    const std::string& Item(int index) const;
    // Every item, first to last.
    std::vector<std::string> Items() const;

    bool Sorted() const { return sorted_; }
    // Switching it on puts the items into ascending order at once.
    void SetSorted(bool sorted);
    // Replaces the items in the given order (sorted mode off keeps it).
    void Assign(std::vector<std::string> words);
    // Reverses the order of the items; sorted mode must be off.
    void Reverse();

    // The collation of the sorted mode; null for the user's. The items are
    // put in the new order at once.
    void SetOrder(std::shared_ptr<const Collation> order);

    // Hands every waiting word to the view now.
    void Flush();
    // The index in Items() of a row the view shows.
    int IndexOfRow(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Entry {
        std::string word;
        std::string key;
    };
    // A place in the list: which entry, and the first bytes of its key, which
    // settle most comparisons without touching the entry.
    struct Row {
        std::uint64_t head;
        std::uint32_t entry;
    };
    bool Less(const Row& a, const Row& b) const
    {
        if (a.head != b.head)
            return a.head < b.head;
        return store_[a.entry].key < store_[b.entry].key;
    }
    Row MakeRow(std::size_t entry) const;
    const Entry& EntryAt(const Row& r) const { return store_[r.entry]; }
    // The work of one event-loop turn.
    void FlushTurn();
    // Brings rows_ into key order, keeping selections and the current row.
    // With run > 0, [0, run) and [run, end) are each in order already.
    void Reorder(std::size_t run);
    void SortWaiting();
    void ScheduleFlush();
    void Changed() { complete_.clear(); }
    // Every item in list order, built on a read while words wait.
    const std::vector<Row>& Complete() const;

    const Collation& Order() const;
    std::shared_ptr<const Collation> order_;
    std::vector<Entry> store_; // every item, in the order added; never reordered
    std::vector<Row> rows_;    // the rows the view shows
    std::vector<Row> pending_; // added, not shown yet, in the order added
    bool sorted_ = true;
    bool flushScheduled_ = false;
    // pending_ holds words that belong among the shown rows.
    bool held_ = false;
    // Words were added since the last turn.
    bool arrived_ = false;
    QElapsedTimer sinceMerge_;
    qint64 lastMergeNs_ = 0;
    mutable std::vector<Row> complete_;
};

class SortedListBox : public QListView {
    Q_OBJECT
public:
    explicit SortedListBox(QWidget* parent = nullptr);
    SortedListModel& Items() { return *model_; }
    const SortedListModel& Items() const { return *model_; }
    // The index in Items() of the selected item, or -1.
    int ItemIndex() const;

signals:
    // The selected item changed, by mouse or keyboard.
    void SelectionChanged();

protected:
    // A word too long for the list shows whole in a tooltip.
    bool viewportEvent(QEvent* event) override;

private:
    SortedListModel* model_;
};

} // namespace qv
