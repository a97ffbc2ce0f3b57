#pragma once
#include <QAbstractListModel>
#include <QListView>
#include <string>
#include <vector>

namespace qv {

// The items of a list box: words as bytes, in ascending case-insensitive order
// while sorted (duplicates kept), in the order added otherwise. Added words
// wait in a batch that reaches the view at the next event-loop turn or read:
// a shown view given one row at a time relayouts for every row.
class SortedListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit SortedListModel(QObject* parent = nullptr);

    void Add(std::string word);
    void Clear();
    int Count();
    const std::string& Item(int index);
    // Every item, first to last.
    std::vector<std::string> Items();

    bool Sorted() const { return sorted_; }
    // Switching it on puts the items into ascending order at once.
    void SetSorted(bool sorted);
    // Replaces the items in the given order (sorted mode off keeps it).
    void Assign(std::vector<std::string> words);

    // Hands the waiting words to the view now.
    void Flush();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Entry {
        std::string word;
        std::string key;
    };
    // Brings items_ into key order, keeping selections and the current row.
    // With run > 0, [0, run) and [run, end) are each in order already.
    void Reorder(std::size_t run);
    void ScheduleFlush();

    std::vector<Entry> items_;
    std::vector<Entry> pending_;
    bool sorted_ = true;
    bool flushScheduled_ = false;
};

class SortedListBox : public QListView {
    Q_OBJECT
public:
    explicit SortedListBox(QWidget* parent = nullptr);
    SortedListModel& Items() { return *model_; }
    // The selected row, or -1.
    int ItemIndex() const;

signals:
    // The selected item changed, by mouse or keyboard.
    void SelectionChanged();

private:
    SortedListModel* model_;
};

} // namespace qv
