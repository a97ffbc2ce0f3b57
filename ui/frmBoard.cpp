#include "ui/frmBoard.h"

#include "base/Error.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/board/BoardSolver.h"
#include "engine/board/PlayFilter.h"
#include "engine/board/Unseen.h"
#include "engine/equity/Equity.h"
#include "engine/equity/LeaveTable.h"
#include "engine/equity/LeaveValues.h"
#include "settings/TileCatalogue.h"
#include "engine/words/WordSnapshot.h"
#include "engine/words/Lexicon.h"
#include "engine/tiles/TileSet.h"
#include "settings/BoardSettings.h"
#include "settings/DictionaryDocument.h"
#include "settings/Locations.h"
#include "ui/BoardPlays.h"
#include "ui/BoardView.h"
#include "ui/frmBoardTexts.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/Announcer.h"
#include "ui/platform/Bytes.h"
#include "ui/platform/Controls.h"
#include "ui/platform/EditCommands.h"
#include "ui/platform/HelpViewer.h"
#include "ui/platform/WindowFrame.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QSignalBlocker>
#include <QGridLayout>
#include <QComboBox>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <algorithm>
#include <system_error>
#include <new>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using Texts = TBoardTexts;

// What a search hands back to the window.
struct BoardSearchResult {
    uint64_t generation = 0;
    // The ranking: one value a play, exchanges and the pass among them.
    std::vector<BoardPlays::Value> values;
    qv::BoardLayout layout;
    std::array<int64_t, 256> points{};
    std::vector<qv::BoardPlay> plays; // the best, sorted
    uint64_t found = 0;               // every play the search made
    qv::Board board;
    std::string rack;
    std::shared_ptr<const qv::TileSet> set;
    std::string error;
    bool outOfMemory = false;
};

namespace {

// Keeps every play while there are no more than the table holds, then only
// the best: a search of millions of plays costs the table's memory, not
// theirs.
// The plays a search keeps, each seen first by the test's watch when one is
// set.
class WatchedPlays : public qv::PlaySink {
public:
    WatchedPlays(qv::PlaySink& kept, const std::function<void(const qv::BoardPlay&)>& watch)
        : kept_(kept), watch_(watch)
    {
    }
    void Add(const qv::BoardPlay& play) override
    {
        if (watch_)
            watch_(play);
        kept_.Add(play);
    }

private:
    qv::PlaySink& kept_;
    const std::function<void(const qv::BoardPlay&)>& watch_;
};

std::string Path(const QString& chosen) { return QFile::encodeName(chosen).toStdString(); }

// Ranks the plays found by equity, the exchanges the bag allows and the
// pass among them, on the worker: the plays are put in the ranking's order,
// an exchange or the pass as a play that places nothing.
void Rank(BoardSearchResult& result, const qv::LeaveValues& leaves, const qv::BoardLayout& layout)
{
    const qv::TileSet& set = *result.set;
    std::optional<qv::UnseenTiles> unseen;
    if (set.HasCounts()) {
        try {
            unseen = qv::FindUnseen(set, result.board, result.rack, layout.rackSize);
        } catch (const qv::Error&) {
            // More tiles than the bag holds: ranked without a bag, as below.
        }
    }
    const qv::EquityContext context =
        qv::PositionContext(leaves, unseen ? &*unseen : nullptr, set, layout.rackSize);
    std::vector<qv::RankedPlay> ranked = qv::RankPlays(result.plays, result.rack, set, context, qv::RankBy::Equity);
    std::vector<qv::BoardPlay> plays;
    plays.reserve(ranked.size());
    result.values.clear();
    result.values.reserve(ranked.size());
    for (const qv::RankedPlay& r : ranked) {
        plays.push_back(r.kind == qv::PlayKind::Place ? result.plays[r.play] : qv::BoardPlay{});
        result.values.push_back(
            {r.kind, qv::RankedLeave(r, result.rack), qv::RankedExchanged(r, result.rack), r.leaveValue, r.equity});
    }
    result.plays = std::move(plays);
}

} // namespace

// The layouts' folders: boards/ of each data folder, in order.
std::vector<std::string> TFormBoard::BoardFolders() const { return qv::SubFolders(dataFolders_, "boards"); }

TFormBoard::TFormBoard(qv::Dialogs& dialogs, qv::DictionaryDocument& document, std::string settingsFile,
                       std::vector<std::string> dataFolders, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), document_(document), settingsFile_(std::move(settingsFile)),
      dataFolders_(std::move(dataFolders))
{
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("TFormBoard"));
    inbox_ = new qv::ThreadInbox(this);
    setWindowTitle(Texts::WindowTitle());
    if (const std::optional<qv::BoardSettings> stored = qv::ReadBoardSettings(settingsFile_))
        layoutName_ = stored->layout;
    qv::BoardLayout layout;
    try {
        layout = qv::FindBoardLayout(layoutName_, BoardFolders());
    } catch (const qv::Error&) {
        // A layout file gone since: the classic board.
        layoutName_ = "classic";
        layout = qv::FindBoardLayout(layoutName_, BoardFolders());
    }
    edit_ = std::make_unique<qv::BoardEdit>(std::move(layout), document_.TilesPtr());
    seenWords_ = document_.Snapshot();
    seenTiles_ = document_.TilesPtr();
    seenValues_ = document_.LetterValues();

    PositionOpener.title = PositionSaver.title = Texts::OpenTitle();
    PositionSaver.title = Texts::SaveTitle();
    PositionOpener.filter = PositionSaver.filter = Texts::PositionFilter();
    PositionSaver.defaultSuffix = QStringLiteral("cgp");
    LayoutOpener.title = Texts::OpenLayoutTitle();
    LayoutOpener.filter = Texts::LayoutFilter();

    CreateControls();
    CreateMenu();
    if (const std::optional<qv::BoardSettings> stored = qv::ReadBoardSettings(settingsFile_))
        ApplyColumns(stored->columns);
    WordsColumn1->setChecked(!PlayTable->horizontalHeader()->isSectionHidden(BoardPlays::WordsCol));
    ReadPoints();
    BoardView1->SetEdit(edit_.get());
    ShowRack();
    ShowLayoutMenu();
    MarkSaved();
    ShowStatus(Texts::Ready(edit_->Across()));
    RestorePosition();
    UpdateCommands();

    // The document says when a new snapshot of the list is published.
    subscription_ = document_.Prepared().Subscribe([this](uint64_t) { Guard([this] { FollowDocument(); }); });
    // While a Find waits for the list, its progress every tenth of a second.
    preparing_ = new QTimer(this);
    preparing_->setInterval(100);
    connect(preparing_, &QTimer::timeout, this, [this] {
        if (pendingFind_)
            ShowStatus(Texts::Preparing(document_.Prepared().Thousandths(), 1000));
    });
}

TFormBoard::~TFormBoard()
{
    if (stop_)
        stop_->store(true);
    // A search still running stops at its next check; it posts to the inbox,
    // which goes after this.
    for (SearchThread& s : searches_)
        s.thread.join();
    // The children go after this part of the window: a focus lost or a model
    // emptied on the way must not reach it.
    RackEdit->disconnect(this);
    PlayModel->disconnect(this);
    PlayTable->selectionModel()->disconnect(this);
}

bool TFormBoard::Guard(const std::function<void()>& handler) { return qv::Guarded(dialogs_, this, handler); }

void TFormBoard::CreateControls()
{
    auto* central = new QWidget(this);
    splitter_ = qv::Named(new QSplitter(Qt::Horizontal, central), "Splitter1", QString());
    QSplitter* splitter = splitter_;
    BoardView1 = qv::Named(new BoardView(splitter), "BoardView1", Texts::BoardName());

    auto* side = new QWidget(splitter);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(6, 0, 0, 0);
    auto* rackRow = new QHBoxLayout;
    RackLabel = new QLabel(Texts::RackLabel(), side);
    RackLabel->setObjectName(QStringLiteral("RackLabel"));
    RackEdit = qv::Named(new QLineEdit(side), "RackEdit", Texts::RackLabel().remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    RackLabel->setBuddy(RackEdit);
    FindButton = qv::Named(new QPushButton(Texts::FindButton(), side), "FindButton", Texts::FindButton());
    rackRow->addWidget(RackLabel);
    rackRow->addWidget(RackEdit, 1);
    rackRow->addWidget(FindButton);
    sideLayout->addLayout(rackRow);
    // Why a key in the rack was refused, said where the eyes are.
    RackMessage = new QLabel(side);
    RackMessage->setObjectName(QStringLiteral("RackMessage"));
    qv::ReadLabelByText(RackMessage);
    RackMessage->setMinimumHeight(RackMessage->fontMetrics().height());
    sideLayout->addWidget(RackMessage);
    // The tiles not in sight: the bag and the opponent's rack.
    UnseenLabel = new QLabel(side);
    UnseenLabel->setObjectName(QStringLiteral("UnseenLabel"));
    UnseenLabel->setWordWrap(true);
    UnseenLabel->setTextFormat(Qt::PlainText);
    UnseenLabel->setAccessibleDescription(Texts::UnseenTitle());
    UnseenLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    qv::ReadLabelByText(UnseenLabel);
    sideLayout->addWidget(UnseenLabel);

    CreateFilterBar(side);
    sideLayout->addWidget(FilterBar);

    PlayModel = new BoardPlays(this);
    PlayTable = qv::Named(new QTableView(side), "PlayTable", Texts::PlaysName());
    PlayTable->setModel(PlayModel);
    PlayTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    PlayTable->setSelectionMode(QAbstractItemView::SingleSelection);
    PlayTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PlayTable->setTabKeyNavigation(false);
    PlayTable->verticalHeader()->hide();
    // Uniform rows: 20,000 of them scroll without measuring each.
    PlayTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    PlayTable->verticalHeader()->setDefaultSectionSize(PlayTable->fontMetrics().height() + 6);
    PlayTable->horizontalHeader()->setStretchLastSection(true);
    PlayTable->horizontalHeader()->setSortIndicator(BoardPlays::ScoreCol, Qt::DescendingOrder);
    PlayTable->setSortingEnabled(true);
    PlayTable->setWordWrap(false);
    // The columns a player reads first fit the default window: the score,
    // where and which way, the word and the leave; the cross-words on demand.
    const QFontMetrics metrics = PlayTable->fontMetrics();
    QHeaderView* header = PlayTable->horizontalHeader();
    const auto fit = [&](int column, const QString& sample) {
        const QString title = PlayModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        header->resizeSection(column, std::max(metrics.horizontalAdvance(sample), metrics.horizontalAdvance(title) + 16) + 6);
    };
    fit(BoardPlays::ScoreCol, QStringLiteral("000"));
    fit(BoardPlays::EquityCol, QStringLiteral("00.0"));
    fit(BoardPlays::PositionCol, Texts::PositionCell(QStringLiteral("15O"), false));
    fit(BoardPlays::WordCol, QStringLiteral("tEATAStERS"));
    fit(BoardPlays::LeaveCol, QStringLiteral("EIRS (+9.5)"));
    fit(BoardPlays::WordsCol, QStringLiteral("CAT, ATE, TAS"));
    header->setSectionHidden(BoardPlays::WordsCol, true);
    PlayTable->installEventFilter(this);
    sideLayout->addWidget(PlayTable, 1);

    // How the chosen play scores, one text a reader says whole.
    PlayDetails = new QLabel(side);
    PlayDetails->setObjectName(QStringLiteral("PlayDetails"));
    PlayDetails->setWordWrap(true);
    PlayDetails->setTextFormat(Qt::PlainText);
    PlayDetails->setMinimumHeight(PlayDetails->fontMetrics().lineSpacing() * 2);
    PlayDetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    qv::ReadLabelByText(PlayDetails);
    sideLayout->addWidget(PlayDetails);

    PlayButton = qv::Named(new QPushButton(Texts::PlayButton(), side), "PlayButton", Texts::PlayButton());
    auto* playRow = new QHBoxLayout;
    playRow->addStretch(1);
    playRow->addWidget(PlayButton);
    sideLayout->addLayout(playRow);

    splitter->addWidget(BoardView1);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    // Screen readers walk the children in their stacking order: the board,
    // on the left, before the rack and the plays.
    BoardView1->stackUnder(side);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->addWidget(splitter);
    setCentralWidget(central);

    StatusLine = new QLabel(statusBar());
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    qv::ReadLabelByText(StatusLine);
    statusBar()->addWidget(StatusLine, 1);
    announcer_ = new qv::Announcer(this);

    setTabOrder(BoardView1, RackEdit);
    setTabOrder(RackEdit, FindButton);
    setTabOrder(FindButton, FilterWhere);
    setTabOrder(FilterWhere, FilterTiles);
    setTabOrder(FilterTiles, FilterLength);
    setTabOrder(FilterLength, FilterSquare);
    setTabOrder(FilterSquare, FilterHere);
    setTabOrder(FilterHere, FilterUses);
    setTabOrder(FilterUses, FilterBingos);
    setTabOrder(FilterBingos, PlayTable);
    setTabOrder(PlayTable, PlayButton);

    BoardView1->installEventFilter(this);
    RackEdit->installEventFilter(this);
    connect(BoardView1, &BoardView::KeyPressed, this,
            [this](int key, Qt::KeyboardModifiers mods, const QString& text) {
                Guard([&] { BoardKey(key, mods, text); });
            });
    connect(BoardView1, &BoardView::SquareClicked, this,
            [this](int row, int column) { Guard([&] { SquareClick(row, column); }); });
    connect(FindButton, &QPushButton::clicked, this, [this] { Guard([this] { FindClick(); }); });
    connect(RackEdit, &QLineEdit::returnPressed, this, [this] { Guard([this] { FindClick(); }); });
    connect(RackEdit, &QLineEdit::editingFinished, this, [this] { Guard([this] { RackExit(); }); });
    connect(RackEdit, &QLineEdit::textEdited, this, [this] { Guard([this] { RackEdited(); }); });
    connect(PlayButton, &QPushButton::clicked, this, [this] { Guard([this] { PlayClick(); }); });
    connect(PlayTable, &QTableView::doubleClicked, this, [this] { Guard([this] { PlayClick(); }); });
    connect(PlayTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { Guard([this] { PreviewSelected(); }); });
    connect(PlayModel, &QAbstractItemModel::modelReset, this, [this] { Guard([this] { PreviewSelected(); }); });
    resize(900, 600);
}

void TFormBoard::CreateMenu()
{
    const auto bind = [this](QAction* action, void (TFormBoard::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { Guard([this, handler] { (this->*handler)(); }); });
    };
    const auto item = [this, &bind](QMenu* menu, const char* name, const QString& caption, QKeySequence key,
                                    void (TFormBoard::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        if (handler)
            bind(action, handler);
        return action;
    };
    // Named for screen readers as the main window names its own.
    qv::Named(menuBar(), "BoardMenu1", Texts::MenuBarName());
    const auto menu = [](QWidget* owner, const char* name, const QString& caption) {
        QMenu* m = qobject_cast<QMenuBar*>(owner) ? static_cast<QMenuBar*>(owner)->addMenu(caption)
                                                 : static_cast<QMenu*>(owner)->addMenu(caption);
        return qv::Named(m, name, QString(caption).remove(QLatin1Char('&')));
    };
    QMenu* file = menu(menuBar(), "BoardFile1", Texts::FileMenu());
    New1 = item(file, "New1", Texts::NewItem(), QKeySequence(Qt::CTRL | Qt::Key_N), &TFormBoard::NewClick);
    Open1 = item(file, "Open1", Texts::OpenItem(), QKeySequence(Qt::CTRL | Qt::Key_O), &TFormBoard::OpenClick);
    SaveAs1 = item(file, "SaveAs1", Texts::SaveAsItem(), QKeySequence(Qt::CTRL | Qt::Key_S), &TFormBoard::SaveAsClick);
    file->addSeparator();
    QMenu* layouts = menu(file, "Layout1", Texts::LayoutMenu());
    Layouts = new QActionGroup(this);
    Classic1 = item(layouts, "Classic1", Texts::ClassicLayout(), {}, nullptr);
    Large1 = item(layouts, "Large1", Texts::LargeLayout(), {}, nullptr);
    for (QAction* a : {Classic1, Large1}) {
        a->setCheckable(true);
        Layouts->addAction(a);
    }
    Layouts->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    connect(Classic1, &QAction::triggered, this, [this] { Guard([this] { ChooseLayout("classic"); }); });
    connect(Large1, &QAction::triggered, this, [this] { Guard([this] { ChooseLayout("large"); }); });
    layouts->addSeparator();
    LayoutFile1 = item(layouts, "LayoutFile1", Texts::OpenLayoutItem(), {}, &TFormBoard::OpenLayoutClick);
    file->addSeparator();
    Close1 = item(file, "Close1", Texts::CloseItem(), QKeySequence(Qt::CTRL | Qt::Key_W), nullptr);
    connect(Close1, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menu(menuBar(), "BoardEdit1", Texts::EditMenu());
    Undo1 = item(edit, "Undo1", Texts::UndoItem(), QKeySequence(Qt::CTRL | Qt::Key_Z), &TFormBoard::UndoClick);
    Redo1 = item(edit, "Redo1", Texts::RedoItem(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                 &TFormBoard::RedoClick);
    edit->addSeparator();
    Copy1 = item(edit, "Copy1", Texts::CopyItem(), QKeySequence(Qt::CTRL | Qt::Key_C), &TFormBoard::CopyClick);
    CopyPosition1 = item(edit, "CopyPosition1", Texts::CopyPositionItem(),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TFormBoard::CopyPositionClick);
    Paste1 = item(edit, "Paste1", Texts::PasteItem(), QKeySequence(Qt::CTRL | Qt::Key_V), &TFormBoard::PasteClick);
    edit->addSeparator();
    Turn1 = item(edit, "Turn1", Texts::TurnItem(), QKeySequence(Qt::CTRL | Qt::Key_D), &TFormBoard::TurnClick);

    QMenu* plays = menu(menuBar(), "Plays1", Texts::PlaysMenu());
    Find1 = item(plays, "Find1", Texts::FindItem(), QKeySequence(Qt::Key_F5), &TFormBoard::FindClick);
    Play1 = item(plays, "Play1", Texts::PlayItem(), QKeySequence(Qt::CTRL | Qt::Key_P), &TFormBoard::PlayClick);
    Filter1 = item(plays, "Filter1", Texts::FilterItem(), QKeySequence(Qt::CTRL | Qt::Key_F), &TFormBoard::FilterClick);
    Filter1->setCheckable(true);
    AllBlanks1 = item(plays, "AllBlanks1", Texts::AllBlanksItem(), {}, nullptr);
    AllBlanks1->setCheckable(true);
    connect(AllBlanks1, &QAction::toggled, this, [this](bool all) {
        Guard([this, all] {
            // The search folds as the table does: plays shown are found again.
            const bool shown = !PlayModel->Empty();
            PlayModel->SetFolded(!all);
            if (shown)
                FindClick();
        });
    });
    WordsColumn1 = item(plays, "WordsColumn1", Texts::WordsColumnItem(), {}, nullptr);
    WordsColumn1->setCheckable(true);
    connect(WordsColumn1, &QAction::toggled, this, [this](bool shown) {
        PlayTable->horizontalHeader()->setSectionHidden(BoardPlays::WordsCol, !shown);
    });
    plays->addSeparator();
    // Sorting without the mouse: the header's orders, and the reverse.
    QMenu* sort = menu(plays, "Sort1", Texts::SortMenu());
    Sorts = new QActionGroup(this);
    const std::array<std::tuple<const char*, QString, int>, 5> sorts{{
        {"SortScore1", Texts::SortScore(), BoardPlays::ScoreCol},
        {"SortEquity1", Texts::SortEquity(), BoardPlays::EquityCol},
        {"SortPosition1", Texts::SortPosition(), BoardPlays::PositionCol},
        {"SortWord1", Texts::SortWord(), BoardPlays::WordCol},
        {"SortLeave1", Texts::SortLeave(), BoardPlays::LeaveCol},
    }};
    for (const auto& [name, caption, column] : sorts) {
        QAction* a = item(sort, name, caption, {}, nullptr);
        a->setCheckable(true);
        a->setData(column);
        Sorts->addAction(a);
        connect(a, &QAction::triggered, this, [this, column = column] {
            // Best first by score or equity, from the top for the others.
            Guard([this, column] {
                const bool best = column == BoardPlays::ScoreCol || column == BoardPlays::EquityCol;
                PlayTable->sortByColumn(column, best ? Qt::DescendingOrder : Qt::AscendingOrder);
            });
        });
    }
    sort->addSeparator();
    Reverse1 = item(sort, "Reverse1", Texts::ReverseItem(), {}, nullptr);
    connect(Reverse1, &QAction::triggered, this, [this] {
        Guard([this] {
            const QHeaderView* header = PlayTable->horizontalHeader();
            PlayTable->sortByColumn(header->sortIndicatorSection(), header->sortIndicatorOrder() == Qt::AscendingOrder
                                                                      ? Qt::DescendingOrder
                                                                      : Qt::AscendingOrder);
        });
    });
    connect(PlayTable->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                for (QAction* a : Sorts->actions())
                    a->setChecked(a->data().toInt() == column);
                RankEquity1->setChecked(column == BoardPlays::EquityCol && order == Qt::DescendingOrder);
                RankScore1->setChecked(column == BoardPlays::ScoreCol && order == Qt::DescendingOrder);
                // The view has asked the model by now: a large table sorts
                // aside, and its rows keep their order until it is done.
                if (PlayModel->Sorting()) {
                    sortingShown_ = true;
                    ShowStatus(Texts::Sorting());
                } else if (sortingShown_) {
                    sortingShown_ = false;
                    ShowCount();
                }
            });
    connect(PlayModel, &BoardPlays::Sorted, this, [this] {
        if (sortingShown_) {
            sortingShown_ = false;
            ShowCount();
        }
    });

    // Rank by: the two best-first orders, equity the default where a play's
    // leave can be valued.
    QMenu* rank = menu(plays, "Rank1", Texts::RankMenu());
    plays->insertMenu(sort->menuAction(), rank);
    auto* ranks = new QActionGroup(this);
    ranks->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    RankEquity1 = item(rank, "RankEquity1", Texts::RankEquity(), {}, nullptr);
    RankScore1 = item(rank, "RankScore1", Texts::RankScore(), {}, nullptr);
    for (QAction* a : {RankEquity1, RankScore1}) {
        a->setCheckable(true);
        ranks->addAction(a);
    }
    connect(RankEquity1, &QAction::triggered, this, [this] {
        Guard([this] {
            rankByScore_ = false;
            ShowRanking();
        });
    });
    connect(RankScore1, &QAction::triggered, this, [this] {
        Guard([this] {
            rankByScore_ = true;
            ShowRanking();
        });
    });
    ShowRanking();

    QMenu* help = menu(menuBar(), "BoardHelp1", Texts::HelpMenu());
    BoardHelp1 = item(help, "BoardTopic1", Texts::BoardTopicItem(), QKeySequence(Qt::Key_F1), &TFormBoard::HelpClick);
    Contents1 = item(help, "BoardContents1", Texts::ContentsItem(), {}, &TFormBoard::ContentsClick);
}

void TFormBoard::ShowRanking()
{
    // Without equity (a set of no counts) the score ranks.
    const bool equity = !rankByScore_ && (PlayModel->HasEquity() || PlayModel->Empty());
    PlayTable->horizontalHeader()->setSectionHidden(BoardPlays::EquityCol, !PlayModel->Empty() && !PlayModel->HasEquity());
    PlayTable->sortByColumn(equity ? BoardPlays::EquityCol : BoardPlays::ScoreCol, Qt::DescendingOrder);
    RankEquity1->setChecked(equity || (!rankByScore_ && PlayModel->Empty()));
    RankScore1->setChecked(!RankEquity1->isChecked());
}

std::shared_ptr<const qv::LeaveValues> TFormBoard::Leaves(const std::array<int64_t, 256>& points)
{
    // The set's table, read once a set; the fallback where it has none.
    const std::shared_ptr<const qv::TileSet>& set = edit_->TilesPtr();
    if (leavesSet_ != set) {
        leavesSet_ = set;
        leaveTable_.reset();
        if (set->HasCounts())
            if (const std::string path = qv::LeaveTableFor(*set, dataFolders_); !path.empty())
                leaveTable_ = qv::LeaveTable::Load(path, *set);
    }
    if (!leaveTable_ && !set->HasCounts())
        return nullptr; // ranked by score alone
    return std::make_shared<const qv::LeaveValues>(*set, points, leaveTable_);
}

qv::HelpViewer& TFormBoard::Help()
{
    if (!help_)
        help_ = new qv::HelpViewer(dialogs_, this);
    return *help_;
}

void TFormBoard::HelpClick() { Help().ShowTopic(qv::ApplicationHelpFile(), QStringLiteral("ID_BOARD")); }

void TFormBoard::ContentsClick() { Help().ShowContents(qv::ApplicationHelpFile()); }

void TFormBoard::Open()
{
    if (!placed_) {
        placed_ = true;
        const std::optional<qv::BoardSettings> stored = qv::ReadBoardSettings(settingsFile_);
        if (stored && stored->width > 0 && stored->height > 0)
            resize(stored->width, stored->height);
        if (stored)
            qv::PlaceOuterCorner(this, QPoint(stored->posX, stored->posY));
        else {
            qv::FitOnScreen(this);
            if (parentWidget())
                qv::PlaceOuterCorner(this, parentWidget()->frameGeometry().topLeft() + QPoint(40, 40));
        }
    }
    used_ = true;
    show();
    if (!split_) {
        // The board as wide as it is high, the plays the rest.
        split_ = true;
        const int side = std::min(splitter_->height(), splitter_->width() * 11 / 20);
        splitter_->setSizes({side, splitter_->width() - side});
    }
    raise();
    activateWindow();
    BoardView1->setFocus();
}

void TFormBoard::SaveSettings()
{
    if (!used_)
        return;
    const QPoint corner = qv::OuterCorner(this);
    qv::WriteBoardSettings(settingsFile_, {corner.x(), corner.y(), width(), height(), layoutName_,
                                           Path(fileName_), ColumnsText()});
    KeepPosition();
}

std::string TFormBoard::ColumnsText() const
{
    const QHeaderView* header = PlayTable->horizontalHeader();
    std::string out;
    for (int c = 0; c < BoardPlays::ColumnCount; ++c) {
        if (c > 0)
            out += ',';
        out += std::to_string(header->isSectionHidden(c) ? 0 : header->sectionSize(c));
    }
    return out;
}

void TFormBoard::ApplyColumns(const std::string& text)
{
    QHeaderView* header = PlayTable->horizontalHeader();
    const QStringList widths = QString::fromStdString(text).split(QLatin1Char(','));
    // Anything but a width for each column keeps the window's own.
    if (widths.size() != BoardPlays::ColumnCount)
        return;
    std::vector<int> read;
    for (const QString& w : widths) {
        bool ok = false;
        const int n = w.toInt(&ok);
        if (!ok || n < 0 || n > 4000)
            return;
        read.push_back(n);
    }
    if (std::all_of(read.begin(), read.end(), [](int n) { return n == 0; }))
        return;
    for (int c = 0; c < BoardPlays::ColumnCount; ++c) {
        header->setSectionHidden(c, read[std::size_t(c)] == 0);
        if (read[std::size_t(c)] > 0)
            header->resizeSection(c, std::max(read[std::size_t(c)], header->minimumSectionSize()));
    }
}

void TFormBoard::KeepPosition()
{
    // The rack as typed goes with the board, when it is a rack.
    const std::string typed = RackEdit->text().toStdString();
    if (!qv::CheckBoardRack(typed, edit_->Tiles(), edit_->Layout()).foreign &&
        !qv::CheckBoardRack(typed, edit_->Tiles(), edit_->Layout()).tooMany)
        edit_->SetRackText(typed);
    const std::string path = qv::BoardPositionPath(settingsFile_);
    if (edit_->Save(path) != qv::WriteResult::Ok)
        throw qv::Error("Unable to write to " + path);
}

void TFormBoard::RestorePosition()
{
    const std::string path = qv::BoardPositionPath(settingsFile_);
    if (!QFileInfo::exists(QFile::decodeName(path.c_str())))
        return;
    try {
        edit_->Restore(path);
    } catch (const qv::Error& e) {
        // Another tile set since, or a file spoilt: an empty board, said.
        ShowStatus(Texts::NotRestored(QString::fromStdString(e.what())));
        return;
    }
    // The title names the file it came from, marked when it differs.
    const std::optional<qv::BoardSettings> stored = qv::ReadBoardSettings(settingsFile_);
    fileName_.clear();
    savedCgp_.clear();
    if (stored && !stored->file.empty()) {
        fileName_ = QFile::decodeName(stored->file.c_str());
        try {
            qv::BoardEdit probe(edit_->Layout(), edit_->TilesPtr());
            probe.Restore(stored->file);
            savedCgp_ = probe.Cgp();
        } catch (const qv::Error&) {
            // Gone or changed: the position is unsaved.
        }
    } else if (!edit_->HasTiles()) {
        savedCgp_ = edit_->Cgp();
    }
    ShowRack();
    BoardView1->Changed();
    UpdateTitle();
    ShowStatus(Texts::Restored());
}

void TFormBoard::Shutdown()
{
    subscription_.reset();
    preparing_->stop();
    pendingFind_ = false;
    DropSearch();
    searching_ = false;
    SaveSettings();
    hide();
}

void TFormBoard::closeEvent(QCloseEvent* event)
{
    // Hidden, not destroyed: the position stays until the program ends.
    Guard([this] { SaveSettings(); });
    event->accept();
}

void TFormBoard::ReadPoints()
{
    // The values are the prepared list's: drawn once it has this set's.
    const std::shared_ptr<const qv::WordSnapshot>& snapshot = document_.Prepared().Current();
    if (snapshot->TilesPtr() == edit_->TilesPtr())
        BoardView1->SetPoints(snapshot->TilePoints());
}

void TFormBoard::FollowDocument()
{
    const std::shared_ptr<const qv::WordSnapshot> snapshot = document_.Prepared().Current();
    if (pendingFind_ && !document_.Prepared().Preparing() && !document_.Ready(kBoardParts)) {
        // The build failed: say why, and the next Find tries again.
        pendingFind_ = false;
        searching_ = false;
        preparing_->stop();
        ShowStatus(QString());
        const std::string failed = document_.Prepared().TakeError();
        UpdateCommands();
        if (!failed.empty())
            dialogs_.ShowError(this, qv::ErrorText(failed.c_str()));
        return;
    }
    const bool tiles = snapshot->TilesPtr() != seenTiles_;
    if (tiles || snapshot->Text() != seenWords_ || snapshot->LetterValues() != seenValues_) {
        seenWords_ = snapshot->Text();
        seenTiles_ = snapshot->TilesPtr();
        seenValues_ = snapshot->LetterValues();
        if (!pendingFind_) {
            DropSearch();
            searching_ = false;
            PlayModel->Clear();
            BoardView1->SetPreview(std::nullopt);
        }
        if (tiles || refused_) {
            refused_ = !edit_->SetTiles(snapshot->TilesPtr());
            if (refused_) {
                pendingFind_ = false;
                searching_ = false;
                preparing_->stop();
                ShowStatus(Texts::TilesRefused(QString::fromStdString(snapshot->Tiles().OwnName())), true);
                UpdateCommands();
                return;
            }
            ShowRack();
            BoardView1->Changed();
        }
        ReadPoints();
        if (!pendingFind_)
            ShowStatus(Texts::ListChanged(), true);
        UpdateCommands();
    }
    // A list prepared since brings its values, though its words are the same.
    ReadPoints();
    if (pendingFind_ && document_.Ready(kBoardParts)) {
        pendingFind_ = false;
        preparing_->stop();
        StartSearch();
    }
}

void TFormBoard::ShowStatus(const QString& text, bool announce)
{
    StatusLine->setText(text);
    if (announce)
        announcer_->Announce(text);
}

void TFormBoard::ShowRack()
{
    RackEdit->setText(QString::fromStdString(qv::RackText(edit_->Rack(), edit_->Tiles())));
    rackAccepted_ = RackEdit->text();
    RackMessage->clear();
}

void TFormBoard::RackEdited()
{
    const qv::RackCheck checked = qv::CheckBoardRack(RackEdit->text().toStdString(), edit_->Tiles(), edit_->Layout());
    if (checked.tooMany) {
        // The key is refused: the field keeps the rack it held.
        const int at = std::max(0, RackEdit->cursorPosition() - int(RackEdit->text().size() - rackAccepted_.size()));
        RackEdit->setText(rackAccepted_);
        RackEdit->setCursorPosition(std::min(at, int(rackAccepted_.size())));
        dialogs_.Beep();
        ShowRackMessage(Texts::RackFull(edit_->Layout().rackSize));
        return;
    }
    rackAccepted_ = RackEdit->text();
    ShowUnseen();
    // A letter no tile covers may still begin one (Catalan's Q of QU): said,
    // not refused.
    ShowRackMessage(checked.foreign ? Texts::RackForeign() : QString());
    if (PlayModel->Count() > 0 && checked.codes != edit_->Rack())
        ShowStatus(Texts::RackChanged());
}

void TFormBoard::ShowRackMessage(const QString& text)
{
    if (RackMessage->text() == text)
        return;
    RackMessage->setText(text);
    if (!text.isEmpty())
        announcer_->Announce(text);
}

bool TFormBoard::TakeRack(bool needTiles)
{
    const std::string typed = RackEdit->text().toStdString();
    const qv::RackCheck checked = qv::CheckBoardRack(typed, edit_->Tiles(), edit_->Layout());
    QString problem;
    if (checked.foreign)
        problem = Texts::RackForeign();
    else if (checked.tooMany)
        problem = Texts::RackFull(edit_->Layout().rackSize);
    else if (needTiles && checked.codes.empty())
        problem = Texts::TypeRack();
    if (!problem.isEmpty()) {
        dialogs_.Beep();
        ShowRackMessage(problem);
        ShowStatus(problem);
        RackEdit->setFocus();
        return false;
    }
    edit_->SetRackText(typed);
    ShowRackMessage(QString());
    return true;
}

void TFormBoard::ShowLayoutMenu()
{
    Classic1->setChecked(layoutName_ == "classic");
    Large1->setChecked(layoutName_ == "large");
}

void TFormBoard::ShowUnseen()
{
    const qv::TileSet& set = edit_->Tiles();
    if (!set.HasCounts()) {
        UnseenLabel->setText(Texts::UnseenNone());
        return;
    }
    // The rack as typed, when it is one.
    const qv::RackCheck typed = qv::CheckBoardRack(RackEdit->text().toStdString(), set, edit_->Layout());
    const std::string rack = typed.foreign || typed.tooMany ? edit_->Rack() : typed.codes;
    try {
        const qv::UnseenTiles u = qv::FindUnseen(set, edit_->GetBoard(), rack, edit_->Layout().rackSize);
        // One group a tile, in the set's order.
        QStringList groups;
        for (std::size_t t = 0; t < u.counts.size(); ++t)
            if (u.counts[t] > 0)
                groups << QStringLiteral("%1:%2").arg(QString::fromStdString(set.Tiles()[t].letters)).arg(u.counts[t]);
        if (u.blanks > 0)
            groups << QStringLiteral("#:%1").arg(u.blanks);
        UnseenLabel->setText(Texts::UnseenSummary(u.tiles, u.vowels, u.consonants, u.blanks, u.bag) +
                             QLatin1Char('\n') + groups.join(QLatin1Char(' ')));
    } catch (const qv::TooManyTiles& e) {
        UnseenLabel->setText(Texts::UnseenTooMany(e));
    } catch (const qv::Error& e) {
        // Any other failure, as the engine says it.
        UnseenLabel->setText(Texts::UnseenTooMany(QString::fromStdString(e.what())));
    }
}

void TFormBoard::UpdateCommands()
{
    ShowUnseen();
    UpdateTitle();
    Undo1->setEnabled(edit_->CanUndo());
    Redo1->setEnabled(edit_->CanRedo());
    const bool chosen = PlayTable->selectionModel()->currentIndex().isValid() && PlayModel->Count() > 0;
    Play1->setEnabled(chosen);
    PlayButton->setEnabled(chosen);
}

void TFormBoard::BoardChanged()
{
    DropSearch();
    searching_ = false;
    pendingFind_ = false;
    preparing_->stop();
    if (PlayModel->Count() > 0)
        PlayModel->Clear();
    BoardView1->SetPreview(std::nullopt);
    BoardView1->Changed();
    UpdateCommands();
    // The plays said before fitted the old board.
    ShowStatus(Texts::Ready(edit_->Across()));
}

void TFormBoard::BoardKey(int key, Qt::KeyboardModifiers, const QString& text)
{
    switch (key) {
    case Qt::Key_Left:
        edit_->MoveBy(0, -1);
        break;
    case Qt::Key_Right:
        edit_->MoveBy(0, 1);
        break;
    case Qt::Key_Up:
        edit_->MoveBy(-1, 0);
        break;
    case Qt::Key_Down:
        edit_->MoveBy(1, 0);
        break;
    case Qt::Key_Backspace:
        if (edit_->Backspace())
            BoardChanged();
        break;
    case Qt::Key_Delete:
        if (edit_->Delete())
            BoardChanged();
        break;
    case Qt::Key_Space:
        edit_->Separate();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FindClick();
        return;
    default: {
        bool changed = false;
        for (const char32_t ch : text.toStdU32String()) {
            if (ch < 0x20 || ch == 0x7F)
                continue;
            const qv::BoardEdit::Typed typed = edit_->Type(ch);
            if (typed == qv::BoardEdit::Typed::Refused) {
                dialogs_.Beep();
                ShowStatus(Texts::NoTile());
            }
            changed = changed || typed == qv::BoardEdit::Typed::Placed || typed == qv::BoardEdit::Typed::Joined;
        }
        if (changed)
            BoardChanged();
        break;
    }
    }
    BoardView1->Changed();
}

void TFormBoard::SquareClick(int row, int column)
{
    edit_->Click(row, column);
    BoardView1->Changed();
    ShowStatus(Texts::Ready(edit_->Across()));
}

void TFormBoard::TurnClick()
{
    edit_->TurnDirection();
    BoardView1->Changed();
    ShowStatus(Texts::Ready(edit_->Across()));
}

// What Undo or Redo changed, in words: the tiles taken off or put on the
// board (counted, the first square named) and the rack.
QString TFormBoard::Difference(const qv::Board& before, const std::string& rackBefore) const
{
    const qv::Board& after = edit_->GetBoard();
    int off = 0, on = 0;
    QString offAt, onAt;
    for (int32_t r = 0; r < after.Size() && r < before.Size(); ++r)
        for (int32_t c = 0; c < after.Size(); ++c) {
            const qv::BoardCell& was = before.At(r, c);
            const qv::BoardCell& is = after.At(r, c);
            if (was.code == is.code && was.blank == is.blank)
                continue;
            const QString where = QString::fromStdString(qv::BoardCoordinate(r, c, false));
            if (!was.Empty()) {
                ++off;
                if (offAt.isEmpty())
                    offAt = where;
            }
            if (!is.Empty()) {
                ++on;
                if (onAt.isEmpty())
                    onAt = where;
            }
        }
    QStringList parts;
    if (off > 0)
        parts << Texts::TilesTakenOff(off, offAt);
    if (on > 0)
        parts << Texts::TilesPutOn(on, onAt);
    if (rackBefore != edit_->Rack())
        parts << Texts::RackNow(QString::fromStdString(qv::RackText(edit_->Rack(), edit_->Tiles())));
    return parts.join(QStringLiteral("; "));
}

void TFormBoard::UndoClick()
{
    const qv::Board before = edit_->GetBoard();
    const std::string rack = edit_->Rack();
    if (!edit_->Undo()) {
        dialogs_.Beep();
        return;
    }
    ShowRack();
    BoardChanged();
    ShowStatus(Texts::Undone(Difference(before, rack)), true);
}

void TFormBoard::RedoClick()
{
    const qv::Board before = edit_->GetBoard();
    const std::string rack = edit_->Rack();
    if (!edit_->Redo()) {
        dialogs_.Beep();
        return;
    }
    ShowRack();
    BoardChanged();
    ShowStatus(Texts::Redone(Difference(before, rack)), true);
}

namespace {

// Text that only a position holds: a rack has no '/' and is one line.
bool PositionText(const QString& text)
{
    return text.contains(QLatin1Char('/')) || text.trimmed().contains(QLatin1Char('\n'));
}

} // namespace

void TFormBoard::CopyClick()
{
    QWidget* focused = focusWidget();
    if (qobject_cast<QLineEdit*>(focused)) {
        qv::CopySelection(focused);
        return;
    }
    const QModelIndex current = PlayTable->selectionModel()->currentIndex();
    if (focused != PlayTable || !current.isValid() || current.row() >= PlayModel->Count()) {
        CopyPositionClick();
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(PlayModel->AnswerLine(current.row())));
    ShowStatus(Texts::PlayCopied(), true);
}

void TFormBoard::CopyPositionClick()
{
    RackExit();
    if (!TakeRack(false)) // said under the field
        return;
    QGuiApplication::clipboard()->setText(QString::fromStdString(edit_->Cgp()));
    ShowStatus(Texts::PositionCopied(), true);
}

void TFormBoard::PasteClick()
{
    const QString text = QGuiApplication::clipboard()->text();
    QWidget* focused = focusWidget();
    // A rack goes into the rack field as typed; a position in the field's
    // place is the window's (the field let its Ctrl+V through).
    if (qobject_cast<QLineEdit*>(focused) && (focused != RackEdit || !PositionText(text))) {
        qv::PasteText(focused);
        return;
    }
    if (text.trimmed().isEmpty()) {
        dialogs_.Beep();
        ShowStatus(Texts::ClipboardEmpty(), true);
        return;
    }
    qv::BoardPosition read;
    try {
        read = qv::ParseBoardText(text.toStdString(), edit_->Tiles(), edit_->Layout(),
                                  qv::ToBytes(Texts::ClipboardName()));
    } catch (const qv::Error& e) {
        // Nothing changed: the reader says why, as for a file.
        dialogs_.Beep();
        ShowStatus(QString::fromStdString(e.what()), true);
        return;
    }
    // The rack as typed is part of the step Undo goes back to.
    const std::string typed = RackEdit->text().toStdString();
    const qv::RackCheck rack = qv::CheckBoardRack(typed, edit_->Tiles(), edit_->Layout());
    if (!rack.foreign && !rack.tooMany)
        edit_->SetRackText(typed);
    edit_->Paste(std::move(read));
    ShowRack();
    BoardChanged();
    ShowStatus(Texts::Pasted(), true);
}

void TFormBoard::NewClick()
{
    if (edit_->HasTiles() && !dialogs_.Ask(this, Texts::WindowTitle(), Texts::NewQuestion()))
        return;
    edit_->Clear();
    fileName_.clear();
    BoardChanged();
    MarkSaved();
    ShowStatus(Texts::Cleared(), true);
}

void TFormBoard::OpenClick()
{
    const QString chosen = dialogs_.OpenFile(this, PositionOpener);
    if (chosen.isEmpty())
        return;
    edit_->Open(Path(chosen)); // a file that cannot be read throws, nothing changed
    fileName_ = chosen;
    ShowRack();
    BoardChanged();
    MarkSaved();
    ShowStatus(Texts::Opened(QFileInfo(chosen).fileName()), true);
}

void TFormBoard::SaveAsClick()
{
    RackExit();
    if (!TakeRack(false)) // the rack as typed is saved too
        return;
    const QString chosen = dialogs_.SaveFile(this, PositionSaver);
    if (chosen.isEmpty())
        return;
    if (edit_->Save(Path(chosen)) != qv::WriteResult::Ok) {
        ShowStatus(QString());
        dialogs_.ShowError(this, Texts::CannotSave(chosen));
        return;
    }
    fileName_ = chosen;
    MarkSaved();
    ShowStatus(Texts::Saved(QFileInfo(chosen).fileName()), true);
}

void TFormBoard::MarkSaved()
{
    savedCgp_ = edit_->Cgp();
    UpdateTitle();
}

void TFormBoard::UpdateTitle()
{
    // The file's name, and Qt's mark while the position differs from it.
    const QString name = fileName_.isEmpty() ? QString() : QFileInfo(fileName_).fileName();
    setWindowTitle(name.isEmpty() ? Texts::WindowTitle() + QStringLiteral("[*]")
                                  : Texts::FileTitle(name + QStringLiteral("[*]")));
    setWindowModified(Modified());
}

bool TFormBoard::Modified() const { return edit_->Cgp() != savedCgp_; }

void TFormBoard::ChooseLayout(const std::string& nameOrPath)
{
    qv::BoardLayout layout;
    try {
        layout = qv::FindBoardLayout(nameOrPath, BoardFolders());
    } catch (...) {
        ShowLayoutMenu(); // the layout in use stays the one checked
        throw;
    }
    if (layout.size != edit_->Layout().size && edit_->HasTiles() &&
        !dialogs_.Ask(this, Texts::WindowTitle(), Texts::LayoutQuestion())) {
        ShowLayoutMenu();
        return;
    }
    edit_->SetLayout(std::move(layout));
    layoutName_ = nameOrPath;
    ShowLayoutMenu();
    ShowRack();
    BoardChanged();
}

void TFormBoard::OpenLayoutClick()
{
    const QString chosen = dialogs_.OpenFile(this, LayoutOpener);
    if (!chosen.isEmpty())
        ChooseLayout(Path(chosen));
    ShowLayoutMenu();
}

void TFormBoard::RackExit()
{
    const qv::TileSet& set = edit_->Tiles();
    const QString upper = QString::fromStdString(set.UpperCaseField(RackEdit->text().toStdString()));
    if (upper != RackEdit->text())
        RackEdit->setText(upper);
}

void TFormBoard::CreateFilterBar(QWidget* parent)
{
    FilterBar = new QWidget(parent);
    FilterBar->setObjectName(QStringLiteral("FilterBar"));
    auto* grid = new QGridLayout(FilterBar);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto label = [&](const char* name, const QString& caption, QWidget* buddy) {
        auto* l = new QLabel(caption, FilterBar);
        l->setObjectName(QString::fromLatin1(name));
        l->setBuddy(buddy);
        return l;
    };
    const auto bare = [](const QString& caption) {
        return QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
    };
    FilterWhere = qv::Named(new QComboBox(FilterBar), "FilterWhere", bare(Texts::FilterWordLabel()));
    FilterWhere->addItems({Texts::FilterContains(), Texts::FilterStartsWith(), Texts::FilterEndsWith()});
    qv::NameComboByLabel(FilterWhere); // Qt reads a combo box by its value
    FilterTiles = qv::Named(new QLineEdit(FilterBar), "FilterTiles", Texts::FilterTilesName());
    // A list of lengths, not a spin box: Qt's spin box hides its field from
    // screen readers.
    FilterLength = qv::Named(new QComboBox(FilterBar), "FilterLength", bare(Texts::FilterLengthLabel()));
    FilterLength->addItem(Texts::AnyLength(), 0);
    for (int n = 2; n <= qv::kMaxBoardSize; ++n)
        FilterLength->addItem(QString::number(n), n);
    qv::NameComboByLabel(FilterLength);
    FilterSquare = qv::Named(new QLineEdit(FilterBar), "FilterSquare", bare(Texts::FilterThroughLabel()));
    FilterSquare->setPlaceholderText(QStringLiteral("8H"));
    FilterSquare->setMaxLength(4);
    FilterHere = qv::Named(new QPushButton(Texts::FilterHereButton(), FilterBar), "FilterHere",
                           bare(Texts::FilterHereButton()), Texts::FilterHereHint());
    FilterHere->setToolTip(Texts::FilterHereHint());
    FilterUses = qv::Named(new QLineEdit(FilterBar), "FilterUses", bare(Texts::FilterUsesLabel()));
    FilterBingos = qv::Named(new QCheckBox(Texts::FilterBingos(), FilterBar), "FilterBingos", bare(Texts::FilterBingos()));
    grid->addWidget(label("FilterWordLabel", Texts::FilterWordLabel(), FilterWhere), 0, 0);
    grid->addWidget(FilterWhere, 0, 1);
    grid->addWidget(FilterTiles, 0, 2, 1, 3);
    grid->addWidget(label("FilterLengthLabel", Texts::FilterLengthLabel(), FilterLength), 1, 0);
    grid->addWidget(FilterLength, 1, 1);
    grid->addWidget(label("FilterThroughLabel", Texts::FilterThroughLabel(), FilterSquare), 1, 2);
    grid->addWidget(FilterSquare, 1, 3);
    grid->addWidget(FilterHere, 1, 4);
    grid->addWidget(label("FilterUsesLabel", Texts::FilterUsesLabel(), FilterUses), 2, 0);
    grid->addWidget(FilterUses, 2, 1);
    grid->addWidget(FilterBingos, 2, 2, 1, 3);
    grid->setColumnStretch(3, 1);
    FilterBar->hide();

    const auto changed = [this] { Guard([this] { ApplyFilter(); }); };
    connect(FilterWhere, qOverload<int>(&QComboBox::currentIndexChanged), this, changed);
    connect(FilterTiles, &QLineEdit::textChanged, this, changed);
    connect(FilterLength, qOverload<int>(&QComboBox::currentIndexChanged), this, changed);
    connect(FilterSquare, &QLineEdit::textChanged, this, changed);
    connect(FilterUses, &QLineEdit::textChanged, this, changed);
    connect(FilterBingos, &QCheckBox::toggled, this, changed);
    connect(FilterHere, &QPushButton::clicked, this, [this] {
        FilterSquare->setText(QString::fromStdString(qv::BoardCoordinate(edit_->Row(), edit_->Column(), false)));
    });
    for (QWidget* w : FilterBar->findChildren<QWidget*>())
        w->installEventFilter(this);
}

void TFormBoard::FilterClick()
{
    if (FilterBar->isHidden() || !FilterBar->isAncestorOf(focusWidget())) {
        // Shown, or come back to from elsewhere.
        FilterBar->show();
        Filter1->setChecked(true);
        FilterTiles->setFocus();
        FilterTiles->selectAll();
        return;
    }
    CloseFilter();
}

void TFormBoard::CloseFilter()
{
    const bool had = FilterBar->isAncestorOf(focusWidget());
    FilterBar->hide();
    Filter1->setChecked(false);
    const QSignalBlocker a(FilterTiles), b(FilterLength), c(FilterSquare), d(FilterUses), e(FilterBingos),
        f(FilterWhere);
    FilterTiles->clear();
    FilterLength->setCurrentIndex(0);
    FilterSquare->clear();
    FilterUses->clear();
    FilterBingos->setChecked(false);
    FilterWhere->setCurrentIndex(0);
    ApplyFilter();
    if (had)
        PlayTable->setFocus();
}

void TFormBoard::ApplyFilter()
{
    const qv::TileSet* set = PlayModel->Tiles() ? PlayModel->Tiles() : &edit_->Tiles();
    qv::PlayFilter filter;
    QString problem;
    if (!FilterBar->isHidden()) {
        filter.where = static_cast<qv::PlayFilter::Where>(std::max(0, FilterWhere->currentIndex()));
        filter.tiles = set->CodeRack(set->UpperCaseField(FilterTiles->text().toStdString()));
        if (filter.tiles.find(qv::kForeignTile) != std::string::npos)
            problem = Texts::FilterNoTile(FilterTiles->text());
        filter.length = FilterLength->currentData().toInt();
        const QString square = FilterSquare->text().trimmed();
        if (!square.isEmpty()) {
            if (const auto at = qv::ParseSquare(square.toStdString(), edit_->Layout().size)) {
                filter.row = at->first;
                filter.column = at->second;
            } else {
                problem = Texts::FilterNoSquare(square);
            }
        }
        QString uses = FilterUses->text().trimmed();
        uses.replace(QLatin1Char('?'), QLatin1Char('#'));
        if (!uses.isEmpty()) {
            const std::string code = uses == QLatin1String("#") ? std::string("#")
                                                                : set->CodeRack(set->UpperCaseField(uses.toStdString()));
            if (code.size() != 1 || code[0] == qv::kForeignTile)
                problem = Texts::FilterNoTile(uses);
            else
                filter.uses = code[0];
        }
        filter.bingos = FilterBingos->isChecked();
    }
    filterProblem_ = problem;
    if (PlayModel->Empty())
        return;
    PlayModel->SetFilter(filter);
    ShowCount();
}

void TFormBoard::ShowCount(bool announce)
{
    if (PlayModel->Empty())
        return;
    QString text = foundText_;
    if (!filterProblem_.isEmpty())
        text = filterProblem_;
    else if (!PlayModel->Filter().Empty())
        text = Texts::RowsShown(std::size_t(PlayModel->Count()), PlayModel->PlayTotal(), PlayModel->Distinct(),
                                PlayModel->Folded());
    ShowStatus(text, announce);
}

void TFormBoard::FindClick()
{
    RackExit();
    if (refused_) {
        dialogs_.Beep();
        ShowStatus(Texts::TilesRefused(QString::fromStdString(document_.Tiles().OwnName())), true);
        return;
    }
    if (!TakeRack(true))
        return;
    // Tiles typed after this are a new step.
    edit_->EndTyping();
    // The time said counts from here, a wait for the list included.
    searchClock_.start();
    DropSearch();
    searching_ = true;
    PlayModel->Clear();
    BoardView1->SetPreview(std::nullopt);
    if (!document_.Ready(kBoardParts)) {
        // The list is being prepared: the search starts when it is published.
        pendingFind_ = true;
        if (!document_.Prepared().Preparing())
            document_.PrepareInBackground();
        if (!document_.Prepared().Preparing())
            document_.Prepare(kBoardParts); // no thread to be had: here
        else {
            ShowStatus(Texts::Preparing(document_.Prepared().Thousandths(), 1000));
            preparing_->start();
            UpdateCommands();
            return;
        }
        pendingFind_ = false;
    }
    StartSearch();
}

void TFormBoard::StartSearch()
{
    const std::shared_ptr<const qv::WordSnapshot> snapshot = document_.Prepared().Current();
    std::shared_ptr<const qv::BoardSolver> solver;
    try {
        solver = std::make_shared<const qv::BoardSolver>(*snapshot);
    } catch (...) {
        searching_ = false;
        ShowStatus(QString());
        UpdateCommands();
        throw;
    }
    auto result = std::make_shared<BoardSearchResult>();
    result->generation = generation_;
    result->plays = PlayModel->TakeBuffer();
    result->board = edit_->GetBoard();
    result->rack = edit_->Rack();
    result->set = edit_->TilesPtr();
    result->layout = edit_->Layout();
    result->points = snapshot->TilePoints();
    ShowStatus(Texts::Searching());
    const qv::BoardLayout layout = edit_->Layout();
    stop_ = std::make_shared<qv::StopFlag>(false);
    // Folded, a rack of blanks costs the distinct plays, not every choice.
    qv::GenerateOptions options;
    options.foldBlanks = !AllBlanks1->isChecked();
    const std::shared_ptr<const qv::LeaveValues> leaves = Leaves(snapshot->TilePoints());
    const uint64_t serial = ++searchSerial_;
    qv::ThreadInbox* inbox = inbox_;
    const auto search = [this, inbox, serial, solver, layout, result, stop = stop_, limit = playLimit_,
                         watch = watchPlays_, options, leaves] {
        // Nothing may leave the worker: a failure travels back as text.
        try {
            result->plays.clear();
            qv::LimitedPlays kept(result->plays, limit, *result->set);
            WatchedPlays watched(kept, watch);
            solver->Generate(result->board, layout, result->rack, watched, stop.get(), options);
            result->found = kept.Finish();
            if (leaves)
                Rank(*result, *leaves, layout);
        } catch (const qv::Stopped&) {
            result->plays.clear(); // a later search or an edit took its place
        } catch (const std::bad_alloc&) {
            // What was kept goes first, so the window has room to say so.
            std::vector<qv::BoardPlay>().swap(result->plays);
            result->outOfMemory = true;
        } catch (const std::exception& e) {
            result->plays.clear();
            result->error = e.what();
        } catch (...) {
            result->error = "unknown error";
        }
        // Taken up on the window's thread, which joins this one then.
        inbox->Post([this, serial, result] {
            JoinSearch(serial);
            Guard([this, result] { SearchDone(result); });
        });
    };
    try {
        searches_.push_back({serial, std::thread(search)});
    } catch (const std::system_error&) {
        searching_ = false;
        ShowStatus(QString());
        UpdateCommands();
        throw;
    }
}

void TFormBoard::JoinSearch(uint64_t serial)
{
    for (auto it = searches_.begin(); it != searches_.end(); ++it) {
        if (it->serial == serial) {
            it->thread.join();
            searches_.erase(it);
            return;
        }
    }
}

void TFormBoard::DropSearch()
{
    ++generation_;
    if (stop_)
        stop_->store(true);
    stop_.reset();
}

void TFormBoard::SearchDone(std::shared_ptr<BoardSearchResult> result)
{
    if (result->generation != generation_)
        return; // replaced by a later search or an edit
    searching_ = false;
    if (!result->outOfMemory && result->error.empty()) {
        // The counts are of placements; exchanges and the pass come on top.
        uint64_t kept = 0;
        std::size_t others = 0;
        for (std::size_t i = 0; i < result->plays.size(); ++i) {
            const bool place = result->values.empty() || result->values[i].kind == qv::PlayKind::Place;
            kept += place ? result->plays[i].variants : 0;
            others += !place;
        }
        const std::size_t shown = result->plays.size() - others;
        try {
            PlayModel->SetPlays(std::move(result->plays), std::move(result->values), result->board, result->layout,
                                result->rack, result->set, result->points);
            ShowRanking();
            BoardView1->SetPoints(result->points); // the values the plays were scored with
            if (!FilterBar->isHidden())
                ApplyFilter();
        } catch (const std::bad_alloc&) {
            PlayModel->Clear();
            result->outOfMemory = true;
        }
        if (!result->outOfMemory) {
            const int64_t ms = searchClock_.elapsed();
            const uint64_t total = PlayModel->PlayTotal();
            const std::size_t distinct = PlayModel->Distinct();
            foundText_ = shown == 0              ? Texts::NoPlays()
                         : result->found > kept ? Texts::BestShown(shown, result->found, ms)
                         : distinct < total ? Texts::DistinctCount(total, distinct, ms)
                                            : Texts::PlayCount(shown, ms);
            if (shown == 0)
                ShowStatus(foundText_, true);
            else
                ShowCount(true);
            UpdateCommands();
            return;
        }
    }
    ShowStatus(QString());
    UpdateCommands();
    if (result->outOfMemory)
        dialogs_.ShowError(this, qv::ErrorText(qv::ToBytes(Texts::OutOfMemory()).c_str()));
    else
        dialogs_.ShowError(this, qv::ErrorText(result->error.c_str()));
}

void TFormBoard::PreviewSelected()
{
    const QModelIndex current = PlayTable->selectionModel()->currentIndex();
    if (!current.isValid() || current.row() >= PlayModel->Count()) {
        BoardView1->SetPreview(std::nullopt);
        PlayDetails->setText(PlayModel->Count() > 0 ? Texts::NoPlayChosen() : QString());
    } else {
        BoardView1->SetPreview(PlayModel->Play(current.row()));
        PlayDetails->setText(PlayModel->Details(current.row()));
    }
    UpdateCommands();
}

void TFormBoard::PlayClick()
{
    const QModelIndex current = PlayTable->selectionModel()->currentIndex();
    if (!current.isValid() || current.row() >= PlayModel->Count()) {
        dialogs_.Beep();
        return;
    }
    if (const BoardPlays::Value* value = PlayModel->ValueOf(current.row()); value && value->kind != qv::PlayKind::Place) {
        if (value->kind == qv::PlayKind::Pass) {
            ShowStatus(Texts::Passed(), true);
            return;
        }
        // The tiles given back leave the rack; the new ones are typed in.
        const QString kept = QString::fromStdString(qv::RackText(value->leave, edit_->Tiles()));
        RackEdit->setText(kept);
        TakeRack(false);
        ShowRack();
        BoardChanged();
        RackEdit->setFocus();
        RackEdit->end(false);
        ShowStatus(Texts::Exchanged(kept), true);
        return;
    }
    const qv::BoardPlay play = PlayModel->Play(current.row());
    const QString said =
        Texts::Played(QString::fromStdString(qv::PlayCoordinate(play)),
                      QString::fromStdString(qv::PlayWord(play, edit_->Tiles())), play.score);
    edit_->Play(play);
    ShowRack();
    BoardChanged();
    ShowStatus(said, true);
}

bool TFormBoard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        watched->isWidgetType() && FilterBar->isAncestorOf(static_cast<QWidget*>(watched))) {
        Guard([this] { CloseFilter(); });
        return true;
    }
    // Ctrl+V of a position in the rack field is the window's Paste.
    if (watched == RackEdit && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
        PositionText(QGuiApplication::clipboard()->text())) {
        event->ignore();
        return true;
    }
    if (watched == BoardView1 && event->type() == QEvent::FocusOut)
        edit_->EndTyping(); // what is typed on coming back is a new step
    if (watched == PlayTable && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Guard([this] { PlayClick(); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
