#pragma once
#include "engine/board/BoardEdit.h"
#include "engine/text/Progress.h"
#include "settings/PreparedList.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/ThreadInbox.h"

#include <QMainWindow>
#include <QPointer>
#include <QElapsedTimer>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class BoardPlays;
class BoardView;
class QAction;
class QCheckBox;
class QComboBox;
class QActionGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTableView;
class QTimer;

namespace qv {
class Announcer;
class HelpViewer;
class LeaveTable;
class LeaveValues;
struct BoardPlay;
class DictionaryDocument;
class TileSet;
class Lexicon;
} // namespace qv

// The Board window: a position set up by hand, every play of a rack on it
// ranked in a table, a play previewed and placed. It follows the main
// window's word list, tile set and letter values through the document it is
// given; what it decides without Qt lives in qv::BoardEdit.
//
// The search runs on a worker thread with its own copies of the board, rack
// and solver; a new search, an edit, a change of list or a close stops a
// running one, and whatever it still hands back goes unheard.
class TFormBoard : public QMainWindow {
    Q_OBJECT
public:
    TFormBoard(qv::Dialogs& dialogs, qv::DictionaryDocument& document, std::string settingsFile,
               std::vector<std::string> dataFolders, QWidget* parent = nullptr);
    ~TFormBoard() override;

    // Tools > Board: shows the window (placed as the settings say the first
    // time) and brings it to the front.
    void Open();
    // Writes the [Board] section and keeps the position beside it, once the
    // window has been shown.
    void SaveSettings();
    // The main window closes: the document is going away.
    void Shutdown();
    // Takes up a new snapshot of the main window's list, set or values, as
    // the document announces it; a Find that waited for it starts.
    void FollowDocument();

    const qv::BoardEdit& Edit() const { return *edit_; }
    // A search under way whose answer is still awaited.
    bool Searching() const { return searching_; }

    // The most plays the table holds: the best ones are kept, and the status
    // says how many were found. A million plays take about 50 MB in the
    // table, 80 MB while the best are picked.
    static constexpr std::size_t kPlayLimit = 1000000;
    // For tests: another limit, and a look at every play on the worker
    // thread before it is kept (one that throws stands for a failure there).
    // Both are taken up by the next Find.
    void SetPlayLimit(std::size_t limit) { playLimit_ = limit; }
    void WatchPlays(std::function<void(const qv::BoardPlay&)> watch) { watchPlays_ = std::move(watch); }

    qv::FileDialogState PositionOpener;
    qv::FileDialogState PositionSaver;
    qv::FileDialogState LayoutOpener;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateMenu();
    bool Guard(const std::function<void()>& handler);

    // Commands.
    void NewClick();
    void OpenClick();
    void SaveAsClick();
    void ChooseLayout(const std::string& nameOrPath);
    void OpenLayoutClick();
    void UndoClick();
    void RedoClick();
    void TurnClick();
    // Edit > Copy: in the plays, the chosen play as quorvel-find writes it;
    // else the position. Copy position: the position as one CGP line, the
    // rack as typed included. Paste reads a position as Open reads a file.
    // In a text field both are the field's own.
    void CopyClick();
    void CopyPositionClick();
    void PasteClick();
    void FindClick();
    // Find, once the list is prepared with its board.
    void StartSearch();
    void PlayClick();
    void HelpClick();
    // Ctrl+F: shows the filter bar, or goes back to it, or closes it.
    void FilterClick();
    void CreateFilterBar(QWidget* parent);
    // Closed, the filter lets every play through.
    void CloseFilter();
    // The bar's fields into the table's filter, at every key.
    void ApplyFilter();
    // The status for the plays shown: the search's count, or what the
    // filter and folding leave of it.
    void ShowCount(bool announce = false);
    void ContentsClick();
    qv::HelpViewer& Help();
    // The order Rank by asks for, shown in the table and its menus.
    void ShowRanking();
    // The leave values for a search, null when the set has neither counts
    // nor a table (the plays are then ranked by score).
    std::shared_ptr<const qv::LeaveValues> Leaves(const std::array<int64_t, 256>& points);
    void BoardKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void SquareClick(int row, int column);
    void RackExit();
    // A key typed in the rack: more tiles than a rack holds are refused,
    // and the line under the field says why.
    void RackEdited();
    void ShowRackMessage(const QString& text);
    // The rack field into the position; false, said under the field, when
    // it holds a letter no tile covers, too many tiles or (`needTiles`) none.
    bool TakeRack(bool needTiles);
    // What Undo or Redo changed, said after it.
    QString Difference(const qv::Board& before, const std::string& rackBefore) const;
    // The position as saved or opened: the title loses its mark.
    void MarkSaved();
    // The position between runs: kept at close, brought back at the start.
    void KeepPosition();
    void RestorePosition();
    // The plays' column widths for the settings, 0 for a hidden one.
    std::string ColumnsText() const;
    void ApplyColumns(const std::string& text);
    void UpdateTitle();
    bool Modified() const;
    void PreviewSelected();
    void SearchDone(std::shared_ptr<struct BoardSearchResult> result);
    // Whatever search runs is no longer wanted: stopped, its result dropped.
    void DropSearch();

    // After every change of the board: drops the plays and a running search,
    // repaints, updates the commands.
    void BoardChanged();
    void ShowRack();
    void ShowStatus(const QString& text, bool announce = false);
    void UpdateCommands();
    // The unseen tiles for the board and the rack as typed.
    void ShowUnseen();
    void ShowLayoutMenu();
    // Tile values for drawing, from the document's Lexicon.
    void ReadPoints();
    std::vector<std::string> BoardFolders() const;

    qv::Dialogs& dialogs_;
    qv::DictionaryDocument& document_;
    static constexpr qv::SnapshotParts kBoardParts{false, false, true, false};
    qv::PreparedList::Subscription subscription_;
    std::string settingsFile_;
    std::vector<std::string> dataFolders_;
    std::unique_ptr<qv::BoardEdit> edit_;
    std::string layoutName_ = "classic";
    bool used_ = false;
    bool placed_ = false;
    // The position's file, empty before one is opened or saved, and the CGP
    // written there.
    QString fileName_;
    std::string savedCgp_;
    // The rack field's text as last accepted.
    QString rackAccepted_;
    // What the last search found, said again when a filter is taken off;
    // why the filter's fields match nothing.
    QString foundText_;
    // The status says a sort runs aside; its end shows the count again.
    bool sortingShown_ = false;
    QString filterProblem_;
    bool rankByScore_ = false;
    // The leave table of the set last searched, read once.
    std::shared_ptr<const qv::TileSet> leavesSet_;
    std::shared_ptr<const qv::LeaveTable> leaveTable_;
    // The words, set and values of the snapshot last taken up.
    std::shared_ptr<const std::string> seenWords_;
    std::shared_ptr<const qv::TileSet> seenTiles_;
    std::string seenValues_;
    // The document's set has a tile this board lacks: no search.
    bool refused_ = false;
    uint64_t generation_ = 0;
    bool searching_ = false;
    // The running search's stop flag, shared with its worker.
    std::shared_ptr<qv::StopFlag> stop_;
    // Each search runs on a thread of its own, joined when its result is
    // taken (or when the window goes); results come back through the inbox.
    struct SearchThread {
        uint64_t serial = 0;
        std::thread thread;
    };
    std::vector<SearchThread> searches_;
    uint64_t searchSerial_ = 0;
    qv::ThreadInbox* inbox_ = nullptr;
    void JoinSearch(uint64_t serial);
    // A Find waits for the list to be prepared.
    bool pendingFind_ = false;
    QElapsedTimer searchClock_;
    std::size_t playLimit_ = kPlayLimit;
    std::function<void(const qv::BoardPlay&)> watchPlays_;

    QSplitter* splitter_;
    bool split_ = false;
    BoardView* BoardView1;
    QLineEdit* RackEdit;
    QLabel* RackLabel;
    QLabel* RackMessage;
    QLabel* UnseenLabel;
    QPushButton* FindButton;
    QPushButton* PlayButton;
    QTableView* PlayTable;
    BoardPlays* PlayModel;
    QLabel* StatusLine;
    QLabel* PlayDetails;
    QWidget* FilterBar;
    QComboBox* FilterWhere;
    QLineEdit* FilterTiles;
    QComboBox* FilterLength;
    QLineEdit* FilterSquare;
    QPushButton* FilterHere;
    QLineEdit* FilterUses;
    QCheckBox* FilterBingos;
    qv::Announcer* announcer_;
    QTimer* preparing_;
    QAction* New1;
    QAction* Open1;
    QAction* SaveAs1;
    QActionGroup* Layouts;
    QAction* Classic1;
    QAction* Large1;
    QAction* LayoutFile1;
    QAction* Close1;
    QAction* Undo1;
    QAction* Redo1;
    QAction* Turn1;
    QAction* Copy1;
    QAction* CopyPosition1;
    QAction* Paste1;
    QAction* Find1;
    QAction* Play1;
    QActionGroup* Sorts;
    QAction* Reverse1;
    QAction* RankEquity1;
    QAction* RankScore1;
    QAction* Filter1;
    QAction* AllBlanks1;
    QAction* WordsColumn1;
    QAction* BoardHelp1;
    QAction* Contents1;
    QPointer<qv::HelpViewer> help_;
};
