// The Board window, offscreen, opened from the main window's Tools menu:
// typing a position, finding plays (compared with the engine), previewing,
// playing, undo and redo, positions saved and opened, Spanish multi-letter
// tiles, the main window's set switched while it is open, what screen
// readers read, and the settings it keeps.
#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "WindowTest.h"

#include "cli/FindConfig.h"
#include "cli/FindCommand.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/board/BoardSolver.h"
#include "engine/words/Lexicon.h"
#include "engine/tiles/TileSet.h"
#include "settings/BoardSettings.h"
#include "tests/support/MainWindow.h"
#include "ui/BoardPlays.h"
#include "ui/BoardView.h"
#include "ui/frmBoard.h"
#include "ui/frmBoardTexts.h"
#include "engine/board/PlayFilter.h"
#include "ui/platform/HelpViewer.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QDir>
#include <QComboBox>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QTimer>
#include <algorithm>
#include <map>
#include <functional>
#include <memory>
#include <new>
#include <random>
#include <set>
#include <sstream>

namespace {

using qvtest::ReadAll;
using qvtest::WriteAll;

const QByteArray kEnglish = "AT\r\nCAT\r\nCATS\r\nSCAT\r\nACT\r\nACTS\r\nTA\r\nAS\r\nSAT\r\nTAS\r\nQI\r\nQAT\r\n";
const QByteArray kSpanish = "chico\r\nchica\r\ncarro\r\nni\xC3\xB1o\r\nnino\r\nhico\r\nchal\r\nola\r\n";

using qvtest::CopyFolder;

} // namespace

class BoardTest : public qvtest::WindowTest {
    Q_OBJECT

    std::unique_ptr<qvtest::Form1> form_;
    TFormBoard* board_ = nullptr;

    void SetUp() override
    {
        CopyFolder(QV_DATA_DIR "/boards", Path("boards"), "*.board");
        CopyFolder(QV_DATA_DIR "/tiles", Path("tiles"), "*.tiles");
    }
    void TearDown() override
    {
        board_ = nullptr;
        form_.reset();
    }

    // The main window on `words`, and the Board window opened by Ctrl+B's
    // menu item.
    void Open(const QByteArray& words)
    {
        WriteAll(Path("twx.txt"), words);
        form_ = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        form_->show();
        QAction* item = form_->Control<QAction>("Board1");
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        item->trigger();
        board_ = form_->findChild<TFormBoard*>();
        QVERIFY(board_);
        QVERIFY(board_->isVisible());
        QVERIFY(board_->isWindow());
        QVERIFY(!board_->isModal());
    }

    template <typename T>
    T* Board(const char* name) const
    {
        T* found = board_->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("the Board window has no %s", name);
        return found;
    }
    BoardView* View() const { return Board<BoardView>("BoardView1"); }
    QTableView* Table() const { return Board<QTableView>("PlayTable"); }
    BoardPlays* Model() const { return static_cast<BoardPlays*>(Table()->model()); }
    QString Status() const { return Board<QLabel>("StatusLine")->text(); }

    void Type(const QString& keys) { QTest::keyClicks(View(), keys); }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(View(), key, mods); }

    void Find(const QString& rack)
    {
        QLineEdit* field = Board<QLineEdit>("RackEdit");
        field->setFocus();
        field->setText(rack);
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(!board_->Searching());
    }

    QString Cell(int row, int column) const
    {
        const qv::BoardCell& c = board_->Edit().GetBoard().At(row, column);
        return c.Empty() ? QString(".") : QString::fromStdString(qv::TileNotation(c.code, c.blank, board_->Edit().Tiles()));
    }
    QString Row(int row) const
    {
        QString out;
        for (int c = 0; c < board_->Edit().GetBoard().Size(); ++c)
            out += Cell(row, c);
        while (out.endsWith('.'))
            out.chop(1);
        return out;
    }

    QAction* Action(const char* name) const { return Board<QAction>(name); }
    // A play's word and position as the table writes them, without the
    // count of blank choices.
    QString Word(int row) const
    {
        return QString::fromStdString(qv::PlayWord(Model()->Play(row), board_->Edit().Tiles()));
    }
    // The rows that place tiles: an exchange or the pass places none.
    std::vector<int> PlaceRows() const
    {
        std::vector<int> rows;
        for (int r = 0; r < Model()->rowCount(); ++r)
            if (!Model()->ValueOf(r) || Model()->ValueOf(r)->kind == qv::PlayKind::Place)
                rows.push_back(r);
        return rows;
    }
    // The placements listed, score, coordinate and word each, sorted; and
    // the engine's the same way.
    QStringList Listed() const
    {
        QStringList out;
        for (const int r : PlaceRows())
            out << QString("%1 %2 %3").arg(Model()->Play(r).score).arg(QString::fromStdString(qv::PlayCoordinate(Model()->Play(r))), Word(r));
        out.sort();
        return out;
    }
    QStringList Listed(const std::vector<qv::BoardPlay>& plays, std::size_t count) const
    {
        QStringList out;
        for (std::size_t i = 0; i < count && i < plays.size(); ++i)
            out << QString("%1 %2 %3").arg(plays[i].score).arg(QString::fromStdString(qv::PlayCoordinate(plays[i])),
                                                                QString::fromStdString(qv::PlayWord(plays[i], board_->Edit().Tiles())));
        out.sort();
        return out;
    }
    static QString Position(const qv::BoardPlay& play)
    {
        return TBoardTexts::PositionCell(QString::fromStdString(qv::PlayCoordinate(play)), play.across);
    }

    void Close()
    {
        QVERIFY(form_->close());
    }

private slots:

    // Typed on the start square, across: the plays listed are the engine's,
    // in its order, with the columns a player reads.
    void typedPositionFindsTheEnginesPlays()
    {
        Open(kEnglish);
        Type("CAT");
        QCOMPARE(Row(7), QString(".......CAT"));
        Find("sat?");
        QCOMPARE(Board<QLineEdit>("RackEdit")->text(), QString("SAT?")); // upper-cased

        std::vector<qv::BoardPlay> plays = qv::BoardSolver(*form_->Document().Prepare(qv::SnapshotParts::Board())).Plays(
            board_->Edit().GetBoard(), board_->Edit().Layout(), board_->Edit().Tiles().CodeRack("SAT#"));
        qv::SortPlays(plays, board_->Edit().Tiles());
        QVERIFY(plays.size() > 10);
        // Folded: one row a group of blank choices, its best first.
        const std::vector<uint32_t> groups = qv::BlankVariantGroups(plays);
        std::vector<std::size_t> firsts;
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (groups[i] == i)
                firsts.push_back(i);
        QVERIFY(firsts.size() < plays.size());
        QCOMPARE(int(PlaceRows().size()), int(firsts.size()));
        std::vector<qv::BoardPlay> best;
        std::map<QString, uint64_t> ways;
        for (const std::size_t f : firsts) {
            best.push_back(plays[f]);
            ways[QString::fromStdString(qv::PlayCoordinate(plays[f]) + " " + qv::PlayWord(plays[f], board_->Edit().Tiles()))] =
                uint64_t(std::count(groups.begin(), groups.end(), uint32_t(f)));
        }
        QCOMPARE(Listed(), Listed(best, best.size()));
        for (const int r : PlaceRows())
            QCOMPARE(Model()->Variants(r),
                     ways[QString::fromStdString(qv::PlayCoordinate(Model()->Play(r))) + " " + Word(r)]);
        // Ranked by equity, exchanges and the pass among the plays.
        QVERIFY(Action("RankEquity1")->isChecked());
        int exchanges = 0, passes = 0;
        for (int r = 0; r < Model()->rowCount(); ++r) {
            QVERIFY(Model()->ValueOf(r));
            if (r > 0)
                QVERIFY(Model()->ValueOf(r - 1)->equity >= Model()->ValueOf(r)->equity);
            exchanges += Model()->ValueOf(r)->kind == qv::PlayKind::Exchange;
            passes += Model()->ValueOf(r)->kind == qv::PlayKind::Pass;
        }
        QCOMPARE(passes, 1);
        QCOMPARE(exchanges, 15); // S, A, T, #, the pairs and more of SAT#
        // By score, the placements best first.
        Action("RankScore1")->trigger();
        QCOMPARE(Table()->horizontalHeader()->sortIndicatorSection(), int(BoardPlays::ScoreCol));
        for (int r = 1; r < Model()->rowCount(); ++r)
            QVERIFY(Model()->Play(r - 1).score >= Model()->Play(r).score);
        QCOMPARE(Model()->Play(0).score, plays[0].score);
        QVERIFY2(Status().startsWith(QString("%1 plays, %2 distinct, found in ").arg(plays.size()).arg(firsts.size())),
                 qPrintable(Status()));
        // Every blank choice on demand, found again.
        Action("AllBlanks1")->trigger();
        QVERIFY(board_->Searching());
        QTRY_VERIFY(!board_->Searching());
        QCOMPARE(int(PlaceRows().size()), int(plays.size()));
        QVERIFY(Status().startsWith(QString("%1 plays, %2 distinct").arg(plays.size()).arg(firsts.size())));
        QCOMPARE(Listed(), Listed(plays, plays.size()));
        for (const int r : PlaceRows())
            QCOMPARE(Model()->index(r, BoardPlays::PositionCol).data().toString(), Position(Model()->Play(r)));
        QStringList headers;
        for (int c = 0; c < Model()->columnCount(); ++c)
            headers << Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(headers, (QStringList{"Score", "Equity", "Position", "Word", "Leave", "Words"}));
        // The leave writes a blank as the rack field takes it, '#'.
        QStringList leaves;
        for (int r = 0; r < Model()->rowCount(); ++r) {
            const QString w = Model()->index(r, BoardPlays::WordCol).data().toString();
            if (w == "CATS" || w == "CATs") // the tiles, then their value
                leaves << w + " " + Model()->index(r, BoardPlays::LeaveCol).data().toString().section(" (", 0, 0);
        }
        leaves.sort();
        // Across after CAT, or down from its C.
        QCOMPARE(leaves, (QStringList{"CATS #", "CATS AT#", "CATs S", "CATs SAT"}));

        // Sorting by a column and back keeps every play.
        Table()->sortByColumn(BoardPlays::WordCol, Qt::AscendingOrder);
        QString last;
        for (int r = 0; r < Model()->rowCount(); ++r) {
            const QString w = Model()->index(r, BoardPlays::WordCol).data().toString();
            QVERIFY2(QString::compare(last, w, Qt::CaseInsensitive) <= 0, qPrintable(last + " " + w));
            last = w;
        }
        Table()->sortByColumn(BoardPlays::ScoreCol, Qt::DescendingOrder);
        QCOMPARE(Model()->index(0, BoardPlays::PositionCol).data().toString(), Position(plays[0]));
        Close();
    }

    void previewPlayUndoRedo()
    {
        Open(kEnglish);
        Type("CAT");
        Find("S");
        QVERIFY(Model()->rowCount() > 0);
        QVERIFY(!Action("Play1")->isEnabled());
        const qv::Board before = board_->Edit().GetBoard();
        Table()->setFocus();
        Table()->selectRow(0);
        const qv::BoardPlay chosen = Model()->Play(0);
        // Previewed, not placed.
        QVERIFY(View()->Preview().has_value());
        QCOMPARE(View()->Preview()->score, chosen.score);
        QVERIFY(board_->Edit().GetBoard() == before);
        QVERIFY(Action("Play1")->isEnabled());

        QTest::keyClick(Table(), Qt::Key_Return);
        QVERIFY(!(board_->Edit().GetBoard() == before));
        QCOMPARE(board_->Edit().Rack(), std::string());
        QCOMPARE(Board<QLineEdit>("RackEdit")->text(), QString());
        QCOMPARE(Model()->rowCount(), 0); // the plays fitted the old board
        QVERIFY(!View()->Preview().has_value());
        QVERIFY(Status().startsWith("Played "));

        Action("Undo1")->trigger();
        QVERIFY(board_->Edit().GetBoard() == before);
        QCOMPARE(Board<QLineEdit>("RackEdit")->text(), QString("S"));
        QVERIFY(Action("Redo1")->isEnabled());
        Action("Redo1")->trigger();
        QVERIFY(!(board_->Edit().GetBoard() == before));
        // A removal is a step; a word typed in one go is one.
        Action("Undo1")->trigger();
        View()->setFocus();
        Key(Qt::Key_Backspace);
        QCOMPARE(Row(7), QString(".......CA"));
        QCOMPARE(Action("Redo1")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(Action("Undo1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        Action("Undo1")->trigger();
        QCOMPARE(Row(7), QString(".......CAT"));
        Action("Undo1")->trigger();
        QCOMPARE(Row(7), QString());
        QVERIFY(!Action("Undo1")->isEnabled());
        Close();
    }

    // Each command leaves a status that fits what is on the screen, Undo
    // and Redo say what they changed, and the title names the file with a
    // mark while the position differs from it.
    void theStatusAndTitleFollowEveryCommand()
    {
        Open(kEnglish);
        QCOMPARE(board_->windowTitle(), QString("Board[*]"));
        QVERIFY(!board_->isWindowModified());
        Type("CAT");
        QVERIFY(board_->isWindowModified());
        Find("S");
        QVERIFY(Status().contains("plays found"));
        Type("S"); // the table is emptied: so is the count
        QCOMPARE(Model()->rowCount(), 0);
        QVERIFY2(Status().startsWith("Type tiles"), qPrintable(Status()));

        Find("S");
        Table()->selectRow(0);
        const QString coordinate = QString::fromStdString(qv::PlayCoordinate(Model()->Play(0)));
        QTest::keyClick(Table(), Qt::Key_Return);
        QVERIFY(Status().startsWith("Played "));
        Action("Undo1")->trigger();
        QVERIFY2(Status().startsWith("Undone: ") && Status().contains("taken off") &&
                     Status().endsWith("; the rack is S"), qPrintable(Status()));
        Action("Redo1")->trigger();
        QVERIFY2(Status().startsWith("Redone: ") && Status().contains("placed") &&
                     Status().endsWith("; the rack is empty"), qPrintable(Status()));
        Q_UNUSED(coordinate);
        Action("Undo1")->trigger();
        Action("Undo1")->trigger();
        Action("Undo1")->trigger(); // CAT, typed in one go
        // The rack as it was before them too.
        QCOMPARE(Status(), QString("Undone: 3 tiles taken off from H8; the rack is empty"));
        Action("Redo1")->trigger();
        QCOMPARE(Status(), QString("Redone: 3 tiles placed from H8; the rack is S"));

        dialogs_->script.push_back({ScriptedDialogs::Step::Save, "Save position as", false, Path("game.cgp")});
        Action("SaveAs1")->trigger();
        QCOMPARE(Status(), QString("Saved as game.cgp"));
        QCOMPARE(board_->windowTitle(), QString("game.cgp[*] - Board"));
        QVERIFY(!board_->isWindowModified());
        Type("S");
        QVERIFY(board_->isWindowModified());
        Action("Undo1")->trigger();
        QVERIFY(!board_->isWindowModified()); // back to what the file holds

        dialogs_->ExpectAsk("Clear the board?", true);
        Action("New1")->trigger();
        QCOMPARE(Status(), QString("The board is cleared"));
        QCOMPARE(board_->windowTitle(), QString("Board[*]"));
        dialogs_->script.push_back({ScriptedDialogs::Step::Open, "Open position", false, Path("game.cgp")});
        Action("Open1")->trigger();
        QCOMPARE(Status(), QString("Opened game.cgp"));
        QCOMPARE(board_->windowTitle(), QString("game.cgp[*] - Board"));
        QVERIFY(!board_->isWindowModified());
        QVERIFY(dialogs_->script.empty());

        // A failed save says nothing was saved and keeps the title.
        dialogs_->script.push_back({ScriptedDialogs::Step::Save, "Save position as", false, Path("no/such/x.cgp")});
        dialogs_->ExpectError(QString("Cannot create file %1.").arg(Path("no/such/x.cgp")));
        Action("SaveAs1")->trigger();
        QCOMPARE(Status(), QString());
        QCOMPARE(board_->windowTitle(), QString("game.cgp[*] - Board"));
        Close();
    }

    // The rack field holds a rack: a key beyond the layout's rack size is
    // refused with the reason under the field, a multi-letter tile counts
    // once, and Find on an empty rack asks for one; no box is shown.
    void theRackFieldHoldsARack()
    {
        Open(kSpanish);
        QAction* spanish = nullptr;
        for (QAction* a : form_->TileSets->actions())
            spanish = a->text() == "Español" ? a : spanish;
        spanish->trigger();
        QTRY_VERIFY(form_->Document().Ready());
        QLineEdit* field = Board<QLineEdit>("RackEdit");
        QLabel* message = Board<QLabel>("RackMessage");
        field->setFocus();
        QTest::keyClicks(field, "ABCDEF?");
        QCOMPARE(message->text(), QString());
        const int beeps = dialogs_->beeps;
        QTest::keyClicks(field, "G");
        QCOMPARE(field->text(), QString("ABCDEF?"));
        QCOMPARE(message->text(), QString("A rack holds 7 tiles"));
        QCOMPARE(dialogs_->beeps, beeps + 1);
        // A key that fixes the rack clears the reason.
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(message->text(), QString());
        QTest::keyClicks(field, "CH"); // C, then H joins it: seven tiles
        QCOMPARE(field->text(), QString("ABCDEFCH"));
        QCOMPARE(message->text(), QString());
        QTest::keyClicks(field, "O");
        QCOMPARE(field->text(), QString("ABCDEFCH"));
        QCOMPARE(message->text(), QString("A rack holds 7 tiles"));

        field->setText("AB1");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(message->text(), QString("The rack holds a letter that is no tile of this set"));
        QCOMPARE(Model()->rowCount(), 0);
        field->clear();
        Type("CHICO");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(message->text(), QString("Type your rack"));
        QCOMPARE(Status(), QString("Type your rack"));
        QVERIFY(!board_->Searching());
        QVERIFY(dialogs_->script.empty()); // no box on the way
        Close();
    }

    // Without the mouse: F1 opens the Board topic, the Sort menu orders
    // the plays as the header would and shows which order is in use.
    void helpAndSortFromTheKeyboard()
    {
        qv::SetApplicationHelpFile(QStringLiteral(QV_DATA_DIR "/QUORVEL.HLP"));
        Open(kEnglish);
        QStringList tops;
        for (const QAction* a : board_->menuBar()->actions())
            tops << a->text();
        QCOMPARE(tops, (QStringList{"&File", "&Edit", "&Plays", "&Help"}));
        QCOMPARE(Action("BoardTopic1")->shortcut(), QKeySequence(Qt::Key_F1));
        Action("BoardTopic1")->trigger();
        auto* viewer = board_->findChild<qv::HelpViewer*>();
        QVERIFY(viewer);
        QCOMPARE(viewer->CurrentTopic(), QString("ID_BOARD"));
        Action("BoardContents1")->trigger();
        QCOMPARE(viewer->CurrentTopic(), QString("ID_0003"));
        viewer->close();

        Type("CAT");
        Find("SAT?");
        QVERIFY(Action("SortEquity1")->isChecked()); // as ranked
        Action("SortWord1")->trigger();
        QVERIFY(Action("SortWord1")->isChecked());
        QVERIFY(!Action("SortScore1")->isChecked());
        QCOMPARE(Table()->horizontalHeader()->sortIndicatorSection(), int(BoardPlays::WordCol));
        const QString first = Word(0);
        const QString last = Word(Model()->rowCount() - 1);
        QVERIFY2(QString::compare(first, last, Qt::CaseInsensitive) < 0, qPrintable(first + " " + last));
        Action("Reverse1")->trigger();
        QCOMPARE(Word(0).toUpper(), last.toUpper());
        // A click on a header moves the check too.
        Table()->sortByColumn(BoardPlays::LeaveCol, Qt::AscendingOrder);
        QVERIFY(Action("SortLeave1")->isChecked());
        Action("SortScore1")->trigger();
        QCOMPARE(Table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(Model()->index(0, BoardPlays::ScoreCol).data().toLongLong(), Model()->Play(0).score);
        for (int r = 1; r < Model()->rowCount(); ++r)
            QVERIFY(Model()->Play(r - 1).score >= Model()->Play(r).score);

        // The menu bar and every menu have names a reader says.
        QCOMPARE(QAccessible::queryAccessibleInterface(board_->menuBar())->text(QAccessible::Name), QString("Board menu"));
        const std::function<void(const QList<QAction*>&)> named = [&](const QList<QAction*>& actions) {
            for (const QAction* a : actions)
                if (QMenu* menu = a->menu()) {
                    QVERIFY2(!QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name).isEmpty(),
                             qPrintable(a->text()));
                    named(menu->actions());
                }
        };
        named(board_->menuBar()->actions());
        Close();
    }

    // The filter bar narrows the rows as each field changes, to the groups
    // of blank choices with a play that passes; Escape closes it and every
    // row is back.
    void theFilterBarNarrowsThePlays()
    {
        Open(kEnglish);
        Type("CAT");
        Find("SAT?");
        std::vector<qv::BoardPlay> plays = qv::BoardSolver(*form_->Document().Prepare(qv::SnapshotParts::Board())).Plays(
            board_->Edit().GetBoard(), board_->Edit().Layout(), board_->Edit().Tiles().CodeRack("SAT#"));
        qv::SortPlays(plays, board_->Edit().Tiles());
        const std::vector<uint32_t> groups = qv::BlankVariantGroups(plays);
        const int all = Model()->rowCount();
        // The search folds blank choices into their best: that is the play
        // the filter tests.
        const auto expected = [&](const qv::PlayFilter& f) {
            int shown = 0;
            for (std::size_t i = 0; i < plays.size(); ++i)
                shown += groups[i] == i && f.Matches(plays[i]);
            return shown;
        };
        QWidget* bar = Board<QWidget>("FilterBar");
        QVERIFY(bar->isHidden());
        QApplication::setActiveWindow(board_);
        QCOMPARE(Action("Filter1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        Action("Filter1")->trigger();
        QVERIFY(!bar->isHidden());
        QLineEdit* tiles = Board<QLineEdit>("FilterTiles");
        QTRY_VERIFY(tiles->hasFocus());

        using W = qv::PlayFilter::Where;
        const qv::TileSet& set = board_->Edit().Tiles();
        QTest::keyClicks(tiles, "at"); // as typed, upper-cased as tiles
        QCOMPARE(Model()->rowCount(), expected({W::Contains, set.CodeRack("AT")}));
        QVERIFY(Model()->rowCount() > 0 && Model()->rowCount() < all);
        for (int r = 0; r < Model()->rowCount(); ++r)
            QVERIFY2(Word(r).toUpper().contains("AT"), qPrintable(Word(r)));
        QVERIFY2(Status().startsWith(QString("%1 shown of %2 plays, ").arg(Model()->rowCount()).arg(plays.size())),
                 qPrintable(Status()));
        Board<QComboBox>("FilterWhere")->setCurrentIndex(2); // ends with
        QCOMPARE(Model()->rowCount(), expected({W::EndsWith, set.CodeRack("AT")}));
        for (int r = 0; r < Model()->rowCount(); ++r)
            QVERIFY2(Word(r).toUpper().endsWith("AT"), qPrintable(Word(r)));
        tiles->clear();
        QCOMPARE(Model()->rowCount(), all);

        Board<QComboBox>("FilterLength")->setCurrentText("4");
        QCOMPARE(Model()->rowCount(), expected({W::Contains, "", 4}));
        Board<QComboBox>("FilterLength")->setCurrentIndex(0);
        QLineEdit* square = Board<QLineEdit>("FilterSquare");
        square->setText("k8");
        QCOMPARE(Model()->rowCount(), expected({W::Contains, "", 0, 7, 10}));
        QVERIFY(Model()->rowCount() > 0);
        square->setText("Z99");
        QCOMPARE(Status(), QString("Z99 is no square of this board"));
        // The square selected on the board, by its button.
        board_->Edit();
        QTest::mouseClick(Board<QPushButton>("FilterHere"), Qt::LeftButton);
        QCOMPARE(square->text(), QString::fromStdString(qv::BoardCoordinate(board_->Edit().Row(), board_->Edit().Column(), false)));
        square->clear();
        QLineEdit* uses = Board<QLineEdit>("FilterUses");
        uses->setText("?");
        QCOMPARE(Model()->rowCount(), expected({W::Contains, "", 0, -1, -1, '#'}));
        for (int r = 0; r < Model()->rowCount(); ++r)
            QVERIFY(Model()->Play(r).placed & Model()->Play(r).blanks);
        uses->setText("1");
        QCOMPARE(Status(), QString("1 is no tile of this set"));
        uses->clear();
        Board<QCheckBox>("FilterBingos")->setChecked(true);
        QCOMPARE(Model()->rowCount(), 0); // four tiles never fill a rack of seven
        QCOMPARE(Status(), QString("0 shown of %1 plays, %2 distinct").arg(plays.size()).arg(Model()->Distinct()));

        // A new search keeps the filter; Escape takes it away.
        Board<QCheckBox>("FilterBingos")->setChecked(false);
        tiles->setText("S");
        Find("SAT?");
        QCOMPARE(Model()->rowCount(), expected({W::EndsWith, set.CodeRack("S")})); // still "ends with"
        tiles->setFocus();
        QTest::keyClick(tiles, Qt::Key_Escape);
        QVERIFY(bar->isHidden());
        QVERIFY(!Action("Filter1")->isChecked());
        QCOMPARE(Model()->rowCount(), all);
        QVERIFY(Status().startsWith(QString("%1 plays, %2 distinct").arg(plays.size()).arg(Model()->Distinct())));
        Close();
    }

    // The chosen play explained under the table, and read whole: each word
    // with its score, the leave; a row is read as one sentence.
    void eachPlayIsExplained()
    {
        Open(kEnglish);
        QHeaderView* header = Table()->horizontalHeader();
        QVERIFY(header->isSectionHidden(BoardPlays::WordsCol)); // on demand
        QVERIFY(!Action("WordsColumn1")->isChecked());
        // The default window shows the other columns whole.
        QTRY_VERIFY(Table()->isVisible());
        int used = 0;
        for (int c = 0; c < BoardPlays::WordsCol; ++c)
            used += header->sectionSize(c);
        QVERIFY2(used <= Table()->viewport()->width(), qPrintable(QString("%1 > %2").arg(used).arg(Table()->viewport()->width())));

        Type("CAT");
        Find("S");
        QLabel* details = Board<QLabel>("PlayDetails");
        QCOMPARE(details->text(), QString("Choose a play to see how it scores"));
        int cats = -1;
        for (int r = 0; r < Model()->rowCount(); ++r)
            if (Word(r) == "CATS" && qv::PlayCoordinate(Model()->Play(r)) == "8H")
                cats = r;
        QVERIFY(cats >= 0);
        Table()->selectRow(cats);
        // C 3, A 1, T 1 and S 1 on a plain square.
        QCOMPARE(details->text(), QString("CATS, 8H across, 6 points: CATS 6; leave nothing left; equity 6.0"));
        QCOMPARE(QAccessible::queryAccessibleInterface(details)->text(QAccessible::Name), details->text());
        QCOMPARE(Model()->index(cats, BoardPlays::ScoreCol).data(Qt::AccessibleTextRole).toString(),
                 QString("6 points, 8H across, CATS, leave nothing left; equity 6.0"));
        QCOMPARE(Model()->index(cats, BoardPlays::LeaveCol).data(Qt::AccessibleTextRole).toString(),
                 QString("6 points, 8H across, CATS, leave nothing left; equity 6.0"));

        // A play that makes cross-words lists each with its score; a leave
        // with a blank says it.
        Action("Undo1")->trigger();
        Type("CAT");
        Find("AS?");
        bool crossed = false;
        for (const int r : PlaceRows()) {
            Table()->selectRow(r);
            const qv::BoardPlay& p = Model()->Play(r);
            const QString text = details->text();
            const QString head = QString("%1, %2 %3, %4: %1 ")
                                     .arg(Word(r), QString::fromStdString(qv::PlayCoordinate(p)),
                                          p.across ? "across" : "down",
                                          p.score == 1 ? QString("1 point") : QString("%1 points").arg(p.score));
            QVERIFY2(text.startsWith(head), qPrintable(text + " / " + head));
            for (const std::string& w : qv::PlayCrossWords(p, board_->Edit().GetBoard(), board_->Edit().Tiles())) {
                QVERIFY2(text.contains(", " + QString::fromStdString(w) + " "), qPrintable(text));
                crossed = true;
            }
            const std::string leave = qv::PlayLeave(p, board_->Edit().Rack());
            const QString said = text.section(QStringLiteral("; leave "), 1).section(QLatin1Char(';'), 0, 0);
            QVERIFY2(!said.isEmpty() && (leave.find('#') == std::string::npos) != said.contains("blank"),
                     qPrintable(text));
        }
        QVERIFY(crossed);
        // The Words column on demand.
        Action("WordsColumn1")->trigger();
        QVERIFY(!header->isSectionHidden(BoardPlays::WordsCol));
        Close();
    }

    // Exit keeps the position beside the settings and the next start
    // brings it back, with the rack as typed, its file in the title and the
    // columns as they were; New still asks before clearing it.
    void thePositionIsKeptBetweenRuns()
    {
        Open(kEnglish);
        Type("CAT");
        Board<QLineEdit>("RackEdit")->setText("sat");
        Action("WordsColumn1")->trigger();
        Table()->horizontalHeader()->resizeSection(BoardPlays::WordCol, 123);
        Close();
        QVERIFY(QFile::exists(Path("quorvel-board.cgp")));
        QVERIFY(!ReadAll(Path("quorvel.ini")).contains("CAT")); // not in the settings themselves

        form_.reset();
        Open(kEnglish);
        QCOMPARE(Row(7), QString(".......CAT"));
        QCOMPARE(Board<QLineEdit>("RackEdit")->text(), QString("SAT"));
        QVERIFY(!Action("Undo1")->isEnabled());
        QCOMPARE(Status(), QString("The position of the last session is back"));
        QVERIFY(board_->isWindowModified()); // in no file of the player's
        QVERIFY(!Table()->horizontalHeader()->isSectionHidden(BoardPlays::WordsCol));
        QVERIFY(Action("WordsColumn1")->isChecked());
        QCOMPARE(Table()->horizontalHeader()->sectionSize(BoardPlays::WordCol), 123);
        dialogs_->script.push_back({ScriptedDialogs::Step::Save, "Save position as", false, Path("game.cgp")});
        Action("SaveAs1")->trigger();
        Close();

        form_.reset();
        Open(kEnglish);
        QCOMPARE(board_->windowTitle(), QString("game.cgp[*] - Board"));
        QVERIFY(!board_->isWindowModified());
        dialogs_->ExpectAsk("Clear the board?", false);
        Action("New1")->trigger();
        QCOMPARE(Row(7), QString(".......CAT"));
        Close();

        // A kept file that no longer reads: an empty board, and why.
        WriteAll(Path("quorvel-board.cgp"), "15/15 ?/ 0/0 0\n");
        form_.reset();
        Open(kEnglish);
        QCOMPARE(Row(7), QString());
        QVERIFY2(Status().startsWith("The last session's position could not be read: "), qPrintable(Status()));
        Close();
    }

    // The unseen tiles follow the board and the rack as typed; an exchange
    // played keeps its leave on the rack.
    void unseenTilesAndAnExchange()
    {
        Open(kEnglish);
        QLabel* unseen = Board<QLabel>("UnseenLabel");
        // The English bag: 100 tiles, 2 of them blanks.
        QVERIFY2(unseen->text().startsWith("100 unseen: ") && unseen->text().contains("; 93 in the bag\n"),
                 qPrintable(unseen->text()));
        Type("CAT");
        QLineEdit* rack = Board<QLineEdit>("RackEdit");
        rack->setFocus();
        QTest::keyClicks(rack, "s?");
        QVERIFY2(unseen->text().startsWith("95 unseen: ") && unseen->text().contains(", 1 blank; 88 in the bag\n"),
                 qPrintable(unseen->text()));
        QVERIFY2(unseen->text().section('\n', 1).startsWith("A:8 B:2 C:1 D:4 "), qPrintable(unseen->text()));
        QVERIFY(unseen->text().endsWith(" #:1"));

        Find("SAT?");
        int exchange = -1;
        for (int r = 0; r < Model()->rowCount() && exchange < 0; ++r)
            if (Model()->ValueOf(r)->kind == qv::PlayKind::Exchange && Model()->ValueOf(r)->exchanged.size() == 1 &&
                Model()->ValueOf(r)->exchanged == "S")
                exchange = r;
        QVERIFY(exchange >= 0);
        QCOMPARE(Model()->index(exchange, BoardPlays::PositionCol).data().toString(), QString("-S"));
        QCOMPARE(Model()->index(exchange, BoardPlays::WordCol).data().toString(), QString("exchange"));
        Table()->selectRow(exchange);
        QVERIFY2(Board<QLabel>("PlayDetails")->text().startsWith("exchange S, 0 points, leave A T blank; equity "),
                 qPrintable(Board<QLabel>("PlayDetails")->text()));
        Action("Play1")->trigger();
        QCOMPARE(rack->text(), QString("AT#"));
        QCOMPARE(Status(), QString("Exchanged: the rack keeps AT#"));
        QCOMPARE(Row(7), QString(".......CAT")); // the board as it was

        // More of a tile than the bag holds is said once, each tile with its
        // count; a lettered one adds how a blank is typed.
        View()->setFocus();
        Type("ZZ");
        QCOMPARE(unseen->text(), QString("More tiles than the bag holds: 2 Z (the bag has 1). A blank on the board is "
                                         "written in lower case."));
        rack->setFocus();
        rack->end(false);
        QTest::keyClicks(rack, "??");
        QCOMPARE(unseen->text(), QString("More tiles than the bag holds: 2 Z (the bag has 1), 3 blanks (the bag has "
                                         "2). A blank on the board is written in lower case."));
        // In a translated language, every piece of it.
        {
            QTranslator german;
            QVERIFY(german.load(QStringLiteral("quorvel_de"), QStringLiteral(QV_TRANSLATIONS_DIR)));
            QCoreApplication::installTranslator(&german);
            QTest::keyClicks(rack, "?");
            QCoreApplication::removeTranslator(&german);
            QCOMPARE(unseen->text(), QString("Mehr Steine, als der Beutel hat: 2 Z (der Beutel hat 1), 4 Joker (der "
                                             "Beutel hat 2). Ein Joker auf dem Spielbrett wird kleingeschrieben."));
        }
        // Blanks alone: no word on how they are typed.
        Action("Undo1")->trigger(); // the ZZ
        rack->setFocus();
        rack->end(false);
        QTest::keyClicks(rack, "??");
        QCOMPARE(unseen->text(), QString("More tiles than the bag holds: 3 blanks (the bag has 2)"));
        Close();
    }

    void anEditDropsARunningSearch()
    {
        Open(kEnglish);
        Type("CAT");
        QLineEdit* field = Board<QLineEdit>("RackEdit");
        field->setText("S");
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(board_->Searching());
        Type("S"); // before the answer is heard
        QVERIFY(!board_->Searching());
        QTest::qWait(200);
        QCOMPARE(Model()->rowCount(), 0);
        Close();
    }

    // More plays than the table holds: the best of them in the engine's
    // order, and the status says how many there were; as many as it holds
    // are all shown, said as before.
    void aLimitKeepsTheBestPlays()
    {
        QCOMPARE(TFormBoard::kPlayLimit, std::size_t(1000000));
        Open(kEnglish);
        Type("CAT");
        std::vector<qv::BoardPlay> plays = qv::BoardSolver(*form_->Document().Prepare(qv::SnapshotParts::Board())).Plays(
            board_->Edit().GetBoard(), board_->Edit().Layout(), board_->Edit().Tiles().CodeRack("SAT#"));
        qv::SortPlays(plays, board_->Edit().Tiles());
        const std::size_t all = plays.size();
        QVERIFY(all > 11);
        Action("AllBlanks1")->trigger(); // the engine's plays one a row
        for (const std::size_t limit : {std::size_t(10), all - 1, all, all + 1}) {
            board_->SetPlayLimit(limit);
            Find("SAT?");
            const std::size_t shown = std::min(limit, all);
            QCOMPARE(int(PlaceRows().size()), int(shown));
            QCOMPARE(Listed(), Listed(plays, shown)); // the best by score, then ranked
            const QString said = limit < all ? QString("%1 of %2 plays shown (the best), found in ").arg(limit).arg(all)
                                             : QString("%1 plays, ").arg(all);
            QVERIFY2(Status().startsWith(said), qPrintable(Status()));
        }
        Close();
    }

    // Memory runs out on the worker, midway: the box says so in words, and
    // the next Find works.
    void runningOutOfMemoryIsSaid()
    {
        Open(kEnglish);
        Type("CAT");
        auto seen = std::make_shared<int>(0);
        board_->WatchPlays([seen](const qv::BoardPlay&) {
            if (++*seen == 3)
                throw std::bad_alloc();
        });
        dialogs_->ExpectError("Not enough memory for this search.");
        Find("SAT?");
        QCOMPARE(*seen, 3);
        QCOMPARE(Model()->rowCount(), 0);
        QCOMPARE(Status(), QString());
        QVERIFY(dialogs_->script.empty());

        board_->WatchPlays({});
        Find("SAT?");
        QVERIFY(Model()->rowCount() > 10);
        QVERIFY(Status().contains(" found in "));
        Close();
    }

    void saveAndOpenRoundTripAndABadFile()
    {
        Open(kEnglish);
        Type("CAt");
        Board<QLineEdit>("RackEdit")->setText("qi?");
        const qv::Board typed = board_->Edit().GetBoard();
        dialogs_->script.push_back({ScriptedDialogs::Step::Save, "Save position as", false, Path("game.cgp")});
        Action("SaveAs1")->trigger();
        QCOMPARE(QString::fromUtf8(ReadAll(Path("game.cgp"))),
                 QString("15/15/15/15/15/15/15/7CAt5/15/15/15/15/15/15/15 QI?/ 0/0 0\n"));

        dialogs_->ExpectAsk("Clear the board?", true);
        Action("New1")->trigger();
        QVERIFY(!board_->Edit().HasTiles());
        dialogs_->script.push_back({ScriptedDialogs::Step::Open, "Open position", false, Path("game.cgp")});
        Action("Open1")->trigger();
        QVERIFY(board_->Edit().GetBoard() == typed);
        QCOMPARE(Board<QLineEdit>("RackEdit")->text(), QString("QI#"));

        // One message, nothing changed.
        WriteAll(Path("bad.cgp"), "15/15/15 ?/ 0/0 0\n");
        dialogs_->script.push_back({ScriptedDialogs::Step::Open, "Open position", false, Path("bad.cgp")});
        dialogs_->ExpectError(QString("%1, line 1: 3 rows; the board has 15.").arg(Path("bad.cgp")));
        Action("Open1")->trigger();
        QVERIFY(board_->Edit().GetBoard() == typed);
        // Cancelled dialogs do nothing; No keeps the tiles.
        dialogs_->script.push_back({ScriptedDialogs::Step::Open, "Open position", false, ""});
        Action("Open1")->trigger();
        dialogs_->ExpectAsk("Clear the board?", false);
        Action("New1")->trigger();
        QVERIFY(board_->Edit().GetBoard() == typed);
        Close();
    }

    // C then H is the CH tile, Space keeps them apart, ñ is a blank Ñ; the
    // squares read as a screen reader hears them.
    void spanishMultiLetterTiles()
    {
        Open(kSpanish);
        QAction* spanish = nullptr;
        for (QAction* a : form_->TileSets->actions())
            spanish = a->text() == "Español" ? a : spanish;
        QVERIFY(spanish);
        spanish->trigger();
        QTRY_VERIFY(form_->Document().Ready()); // the document announces the new list
        QCOMPARE(board_->Edit().Tiles().EnglishName(), std::string("Spanish"));

        Type("CHICO");
        QCOMPARE(Row(7), QString(".......[CH]ICO"));
        View()->setFocus();
        Key(Qt::Key_Down);
        Key(Qt::Key_Home); // no command: ignored
        for (int i = 0; i < 5; ++i)
            Key(Qt::Key_Left);
        QTest::keyClicks(View(), "C H");
        QCOMPARE(Row(8), QString("......CH"));
        // QTest types ASCII only: the key a Spanish keyboard sends.
        QKeyEvent enye(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ñ"));
        QApplication::sendEvent(View(), &enye);
        QCOMPARE(Cell(8, 8), QString::fromUtf8("ñ"));

        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(View());
        QVERIFY(view);
        QCOMPARE(view->childCount(), 225);
        QCOMPARE(view->child(7 * 15 + 7)->text(QAccessible::Name), QString("H8, CH, 5 points"));
        QCOMPARE(view->child(8 * 15 + 8)->text(QAccessible::Name), QString::fromUtf8("I9, blank Ñ, 0 points"));
        QCOMPARE(view->child(0)->text(QAccessible::Name), QString("A1, triple word, empty"));
        QCOMPARE(view->child(0)->role(), QAccessible::ListItem);
        QApplication::setActiveWindow(board_);
        View()->setFocus();
        QTRY_VERIFY(View()->hasFocus());
        QCOMPARE(view->focusChild(), view->child(8 * 15 + 9)); // the selected square
        QVERIFY(view->focusChild()->state().focused);

        Action("AllBlanks1")->trigger();
        Find("AL?");
        std::vector<qv::BoardPlay> plays = qv::BoardSolver(*form_->Document().Prepare(qv::SnapshotParts::Board())).Plays(
            board_->Edit().GetBoard(), board_->Edit().Layout(), board_->Edit().Tiles().CodeRack("A L #"));
        qv::SortPlays(plays, board_->Edit().Tiles());
        QVERIFY(!plays.empty()); // OLA down from L8 at least
        QCOMPARE(Listed(), Listed(plays, plays.size()));
        Close();
    }

    // Another set in the main window: the plays go, and a board with a tile
    // the set lacks stays as it is but is not searched.
    void setSwitchedWhileOpen()
    {
        Open(kEnglish);
        Type("CAT");
        Find("S");
        QVERIFY(Model()->rowCount() > 0);
        QAction* spanish = nullptr;
        QAction* english = nullptr;
        for (QAction* a : form_->TileSets->actions()) {
            spanish = a->text() == "Español" ? a : spanish;
            english = a->text() == "English" ? a : english;
        }
        spanish->trigger();
        QTRY_COMPARE(Model()->rowCount(), 0); // announced by the document
        QCOMPARE(Status(), QString("The word list or tile set changed: find the plays again"));
        QCOMPARE(Row(7), QString(".......CAT"));

        Type("CH");
        english->trigger();
        QTRY_VERIFY(form_->Document().Ready()); // the document announces the new list
        QVERIFY(Status().startsWith("The tile set English lacks a tile"));
        QCOMPARE(Row(7), QString(".......CAT[CH]"));
        const int beeps = dialogs_->beeps;
        Find("S");
        QCOMPARE(dialogs_->beeps, beeps + 1);
        QCOMPARE(Model()->rowCount(), 0);
        // Back to Spanish: taken up again.
        spanish->trigger();
        QTRY_VERIFY(form_->Document().Ready()); // the document announces the new list
        QCOMPARE(Status(), QString("The word list or tile set changed: find the plays again"));
        Close();
    }

    void layoutsAndSettings()
    {
        Open(kEnglish);
        Type("CAT");
        dialogs_->ExpectAsk("A board of another size starts empty. Change the layout?", false);
        Action("Large1")->trigger();
        QCOMPARE(board_->Edit().Layout().size, 15);
        QVERIFY(Action("Classic1")->isChecked());
        dialogs_->ExpectAsk("A board of another size starts empty. Change the layout?", true);
        Action("Large1")->trigger();
        QCOMPARE(board_->Edit().Layout().size, 21);
        QCOMPARE(QAccessible::queryAccessibleInterface(View())->childCount(), 441);
        board_->close();
        QVERIFY(!board_->isVisible());
        Close();
        const std::optional<qv::BoardSettings> stored = qv::ReadBoardSettings(Path("quorvel.ini").toStdString());
        QVERIFY(stored.has_value());
        QCOMPARE(stored->layout, std::string("large"));
        QVERIFY(stored->width > 0);

        // Opened again: the large board.
        form_.reset();
        Open(kEnglish);
        QCOMPARE(board_->Edit().Layout().size, 21);
        Close();
    }

    // A copy of the program without its data: the classic board is compiled
    // in, a missing layout's error names where it was looked for, and a
    // data folder beside the program is one of those places.
    void withoutBoardsFolderTheClassicBoardIsCompiledIn()
    {
        QVERIFY(QDir(Path("boards")).removeRecursively());
        Open(kEnglish);
        QCOMPARE(board_->Edit().Layout().size, 15);
        QCOMPARE(board_->Edit().Layout().WordFactor(0, 0), 3);
        QCOMPARE(board_->Edit().Layout().LetterFactor(1, 5), 3);
        QVERIFY(Action("Classic1")->isChecked());
        Type("CAT");
        Find("S");
        QVERIFY(Model()->rowCount() > 0);

        const QString beside = QString::fromStdString(folder_.AppDir()) + "data/boards";
        // Ending in a bracket, the box adds no full stop.
        dialogs_->ExpectError("Unknown layout large (looked in ./boards, " + beside + ")");
        Action("Large1")->trigger();
        QCOMPARE(board_->Edit().Layout().size, 15);
        QVERIFY(Action("Classic1")->isChecked());

        CopyFolder(QV_DATA_DIR "/boards", beside, "large.board");
        dialogs_->ExpectAsk("A board of another size starts empty. Change the layout?", true);
        Action("Large1")->trigger();
        QCOMPARE(board_->Edit().Layout().size, 21);
        Close();
    }

    // A letter value that is no number: the search says so in the error
    // box and the window carries on.
    void aSearchThatFailsIsReported()
    {
        WriteAll(Path("quorvel.ini"), "[Letters]\r\nLetterValues=1,3,3,2,1,4,2,4,1,8,5,1,3,1,1,3,10,1,1,1,1,4,4,8,4,ten\r\n");
        Open(kEnglish);
        Type("CAT");
        dialogs_->ExpectError("'ten' is not a valid integer value.");
        Find("S");
        QCOMPARE(Model()->rowCount(), 0);
        Type("S");
        QCOMPARE(Row(7), QString(".......CATS"));
        Close();
    }

    // A previewed play's squares read with the tile it would place; the
    // board's tiles keep a value readable at 1x and a letter scaled to the
    // square.
    void thePreviewReadsAndTilesAreReadable()
    {
        Open(kEnglish);
        Type("CAT");
        Find("S");
        int cats = -1;
        for (int r = 0; r < Model()->rowCount(); ++r)
            if (Word(r) == "CATS" && qv::PlayCoordinate(Model()->Play(r)) == "8H")
                cats = r;
        QVERIFY(cats >= 0);
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(View());
        QCOMPARE(view->child(7 * 15 + 10)->text(QAccessible::Name), QString("K8, empty"));
        Table()->selectRow(cats);
        QCOMPARE(view->child(7 * 15 + 10)->text(QAccessible::Name), QString("K8, S, placed by this play"));
        QCOMPARE(view->child(7 * 15 + 7)->text(QAccessible::Name), QString("H8, C, 3 points")); // already there
        Table()->clearSelection();
        Table()->selectionModel()->clearCurrentIndex();
        QCOMPARE(view->child(7 * 15 + 10)->text(QAccessible::Name), QString("K8, empty"));

        // At 1x the default window, and the smallest board.
        QTRY_VERIFY(View()->isVisible());
        QVERIFY2(View()->ValuePixels() >= 9, qPrintable(QString::number(View()->ValuePixels())));
        QVERIFY(View()->LetterPixels() > View()->ValuePixels());
        const double cell = View()->SquareRect(0, 0).width();
        QVERIFY2(View()->LetterPixels() >= cell * 0.5 && View()->LetterPixels() <= cell * 0.6,
                 qPrintable(QString("%1 in %2").arg(View()->LetterPixels()).arg(cell)));
        View()->resize(View()->minimumSizeHint());
        QCOMPARE(View()->ValuePixels(), 9);
        View()->resize(900, 900); // the letter grows with the square, the value too
        QVERIFY(View()->LetterPixels() >= View()->SquareRect(0, 0).width() * 0.5);
        QVERIFY(View()->ValuePixels() > 9);
        Close();
    }

    // The board is drawn for the palette: plain squares dark on a dark one.
    void lightAndDarkPalettes()
    {
        Open(kEnglish);
        BoardView* view = View();
        view->resize(400, 400);
        const auto plain = [view] {
            const QImage shot = view->grab().toImage();
            const QRectF b1 = view->SquareRect(0, 1);
            return QColor(shot.pixel(int(b1.left()) + 3, int(b1.top()) + 3)).lightness();
        };
        QVERIFY(!view->DarkPalette());
        QVERIFY2(plain() > 150, qPrintable(QString::number(plain())));
        QPalette dark = view->palette();
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
        view->setPalette(dark);
        QVERIFY(view->DarkPalette());
        QVERIFY2(plain() < 100, qPrintable(QString::number(plain())));
        Close();
    }

    // Sorting many plays by a text column runs aside: the rows keep their
    // order and the event loop turns until it is done; a filter typed
    // meanwhile narrows the rows at once and the order then shows under it;
    // new plays or the model's end stop it, and a stopped sort's order is
    // never shown.
    void sortingManyPlaysByWordKeepsTheLoopTurning()
    {
        const auto set = std::make_shared<const qv::TileSet>(qv::TileSet::English());
        std::mt19937 rng(3u);
        const auto many = [&](std::size_t n) {
            std::vector<qv::BoardPlay> plays(n);
            for (std::size_t i = 0; i < n; ++i) {
                qv::BoardPlay& p = plays[i];
                p.score = static_cast<int64_t>(n - i);
                p.length = static_cast<uint8_t>(2 + rng() % 6);
                p.placed = 1;
                for (int k = 0; k < p.length; ++k)
                    p.codes[static_cast<std::size_t>(k)] = static_cast<char>('A' + rng() % 4);
            }
            return plays;
        };
        const std::size_t n = BoardPlays::kSortAside * 10;
        std::vector<qv::BoardPlay> plays = many(n);
        auto model = std::make_unique<BoardPlays>();
        // A row for every play: random words may repeat, and would fold.
        model->SetFolded(false);
        model->SetPlays(plays, {}, qv::Board(15), {}, "", set, {});
        QSignalSpy sorted(model.get(), &BoardPlays::Sorted);
        QSignalSpy changed(model.get(), &QAbstractItemModel::layoutChanged);
        model->sort(BoardPlays::WordCol, Qt::AscendingOrder);
        // Nothing changed yet: the order comes back through the event loop.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(model->Play(0).score, static_cast<int64_t>(n));
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(1);
        QVERIFY(sorted.wait(60000));
        ticker.stop();
        QVERIFY2(ticks > 0, "the event loop did not turn while the plays were sorted");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model->Count(), static_cast<int>(n));
        const auto word = [&](int row) {
            return model->data(model->index(row, BoardPlays::WordCol), Qt::DisplayRole).toString();
        };
        for (int row = 1; row < model->Count(); ++row) {
            const int order = QString::compare(word(row - 1), word(row), Qt::CaseInsensitive);
            QVERIFY2(order < 0 || (order == 0 && model->Play(row - 1).score > model->Play(row).score),
                     qPrintable(QString("row %1: %2 then %3").arg(row).arg(word(row - 1), word(row))));
        }

        // A filter while a sort runs: the rows shown narrow in the order in
        // use, the sort goes on, and its order then shows with the filter.
        const auto ordered = [&](bool up) {
            for (int row = 1; row < model->Count(); ++row) {
                const int order = QString::compare(word(row - 1), word(row), Qt::CaseInsensitive);
                if (up ? order > 0 : order < 0)
                    return false;
            }
            return true;
        };
        const auto startA = [&] {
            for (int row = 0; row < model->Count(); ++row)
                if (!word(row).startsWith(QLatin1Char('A')))
                    return false;
            return true;
        };
        model->sort(BoardPlays::WordCol, Qt::DescendingOrder);
        QVERIFY(model->Sorting());
        qv::PlayFilter startsA;
        startsA.where = qv::PlayFilter::Where::StartsWith;
        startsA.tiles = "A";
        model->SetFilter(startsA);
        QVERIFY(model->Sorting());
        const int narrowed = model->Count();
        QVERIFY(narrowed > 0 && narrowed < static_cast<int>(n) / 2);
        QVERIFY(startA());
        QVERIFY(ordered(true));
        QVERIFY(sorted.wait(60000));
        QCOMPARE(sorted.count(), 2);
        QCOMPARE(model->Count(), narrowed);
        QVERIFY(startA());
        QVERIFY(ordered(false));
        model->SetFilter({});
        QCOMPARE(model->Count(), static_cast<int>(n));
        QVERIFY(ordered(false));
        // Back to the order in use while a sort runs: it stops, the rows stay.
        model->sort(BoardPlays::ScoreCol, Qt::DescendingOrder);
        QVERIFY(model->Sorting());
        model->sort(BoardPlays::WordCol, Qt::DescendingOrder);
        QVERIFY(!model->Sorting());
        QTest::qWait(20);
        QCOMPARE(sorted.count(), 2);
        QVERIFY(ordered(false));

        // New plays while a sort runs: it stops, and its order never shows.
        model->sort(BoardPlays::WordCol, Qt::AscendingOrder);
        QVERIFY(model->Sorting());
        model->SetPlays(many(n), {}, qv::Board(15), {}, "", set, {});
        QVERIFY(!model->Sorting());
        QCoreApplication::processEvents();
        QCOMPARE(sorted.count(), 2);
        QCOMPARE(model->Play(0).score, static_cast<int64_t>(n));
        // So does a Clear, and the model's end.
        model->sort(BoardPlays::LeaveCol, Qt::AscendingOrder);
        model->Clear();
        QCoreApplication::processEvents();
        QCOMPARE(sorted.count(), 2);
        model->SetPlays(plays, {}, qv::Board(15), {}, "", set, {});
        model->sort(BoardPlays::WordsCol, Qt::AscendingOrder);
        model.reset();
        QCoreApplication::processEvents();
        // A few plays sort at once.
        BoardPlays small;
        small.SetPlays(many(10), {}, qv::Board(15), {}, "", set, {});
        QSignalSpy smallChanged(&small, &QAbstractItemModel::layoutChanged);
        small.sort(BoardPlays::ScoreCol, Qt::AscendingOrder);
        QCOMPARE(smallChanged.count(), 1);
        QCOMPARE(small.Play(0).score, 1);
    }

    // A large table sorting aside says so in the status, and the count
    // comes back with the order, or when the order in use is asked for.
    void aSortAsideIsSaid()
    {
        Open(kEnglish);
        Type("CAT");
        Find("SAT?");
        const QString found = Status();
        QVERIFY(Model()->Count() > 1);
        std::vector<qv::BoardPlay> plays;
        for (std::size_t i = 0; i < BoardPlays::kSortAside * 2; ++i)
            plays.push_back(Model()->Play(static_cast<int>(i % static_cast<std::size_t>(Model()->Count()))));
        const qv::Board board = board_->Edit().GetBoard();
        Model()->SetPlays(std::move(plays), {}, board, board_->Edit().Layout(), "",
                          std::make_shared<const qv::TileSet>(board_->Edit().Tiles()), {});
        QSignalSpy sorted(Model(), &BoardPlays::Sorted);
        Action("SortWord1")->trigger();
        QVERIFY(Model()->Sorting());
        QCOMPARE(Status(), TBoardTexts::Sorting());
        QVERIFY(sorted.wait(60000));
        QCOMPARE(Status(), found);
        QVERIFY(Action("SortWord1")->isChecked());
        Action("SortPosition1")->trigger();
        QCOMPARE(Status(), TBoardTexts::Sorting());
        Action("SortWord1")->trigger();
        QVERIFY(!Model()->Sorting());
        QCOMPARE(Status(), found);
        QTest::qWait(20);
        QCOMPARE(sorted.count(), 1);
        Close();
    }

    // The main window's set by its name in the Tools menu.
    void UseSet(const QString& name, const std::string& english)
    {
        QAction* set = nullptr;
        for (QAction* a : form_->TileSets->actions())
            set = a->text() == name ? a : set;
        QVERIFY2(set, qPrintable(name));
        set->trigger();
        QTRY_VERIFY(form_->Document().Ready());
        QCOMPARE(board_->Edit().Tiles().EnglishName(), english);
    }
    // A 15 x 15 CGP board: `rows` from row 8 down, empty rows around them.
    static QString Rows(const QStringList& rows)
    {
        QStringList all;
        for (int r = 0; r < 15; ++r)
            all << (r >= 7 && r - 7 < rows.size() ? rows[r - 7] : QString("15"));
        return all.join('/');
    }
    static QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

    // Copy position, then Paste on a cleared board: the board and rack come
    // back as they were, multi-letter tiles apart from the single ones that
    // spell them, in each set's notation.
    void copyAndPasteRoundTripsEachSetsTiles_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("board");   // pasted first
        QTest::addColumn<QString>("rack");    // typed in the field
        QTest::addColumn<QString>("copied");  // rack as Copy position writes it
        QTest::addColumn<QString>("row8");    // as the test reads it back
        QTest::addColumn<QString>("row9");
        QTest::addRow("Spanish CH LL RR") << "Español" << "Spanish" << Rows({"7[CH]ICO4", "6CH[LL]L[RR]R3"})
                                          << "CH?RR" << "[CH]?[RR]" << ".......[CH]ICO" << "......CH[LL]L[RR]R";
        QTest::addRow("Spanish blank CH") << "Español" << "Spanish" << Rows({"5[ch]ICo[ll]5"}) << "C H ? LL"
                                          << "CH?[LL]" << ".....[ch]ICo[ll]" << "";
        QTest::addRow("Catalan L·L NY QU") << QString::fromUtf8("Català") << "Catalan"
                                           << Rows({QString::fromUtf8("6CO[L·L]A5"),
                                                    QString::fromUtf8("5[NY]N[QU]I[l·l]L4")})
                                           << QString::fromUtf8("L·L NY ? N") << QString::fromUtf8("[L·L][NY]?N")
                                           << QString::fromUtf8("......CO[L·L]A")
                                           << QString::fromUtf8(".....[NY]N[QU]I[l·l]L");
        QTest::addRow("English blank") << "English" << "English" << Rows({"7CAt5", "8QI5"}) << "qi?" << "QI?"
                                       << ".......CAt" << "........QI";
    }
    void copyAndPasteRoundTripsEachSetsTiles()
    {
        QFETCH(QString, set);
        QFETCH(QString, english);
        QFETCH(QString, board);
        QFETCH(QString, rack);
        QFETCH(QString, copied);
        QFETCH(QString, row8);
        QFETCH(QString, row9);
        Open(kSpanish);
        UseSet(set, english.toStdString());
        QApplication::setActiveWindow(board_);
        View()->setFocus();
        Clipboard()->setText(board);
        QTest::keyClick(View(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Status(), QString("The position is pasted"));
        QCOMPARE(Row(7), row8);
        QCOMPARE(Row(8), row9);
        Board<QLineEdit>("RackEdit")->setText(rack);
        const qv::Board pasted = board_->Edit().GetBoard();

        // The board has the focus: Copy is the position's.
        QCOMPARE(Action("Copy1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Status(), QString("The position is copied"));
        const QString line = board + " " + copied + "/ 0/0 0";
        QCOMPARE(Clipboard()->text(), line);
        QCOMPARE(Clipboard()->text(), QString::fromStdString(board_->Edit().Cgp())); // what Save writes
        const std::string typedRack = board_->Edit().Rack();

        dialogs_->ExpectAsk("Clear the board?", true);
        Action("New1")->trigger();
        Board<QLineEdit>("RackEdit")->setText("E");
        QVERIFY(!board_->Edit().HasTiles());
        View()->setFocus();
        QTest::keyClick(View(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(board_->Edit().GetBoard() == pasted);
        QCOMPARE(board_->Edit().Rack(), typedRack);
        QCOMPARE(Board<QLineEdit>("RackEdit")->text(),
                 QString::fromStdString(qv::RackText(typedRack, board_->Edit().Tiles())));
        // Copy position says the same whatever has the focus.
        Clipboard()->clear();
        Board<QLineEdit>("RackEdit")->setFocus();
        Action("CopyPosition1")->trigger();
        QCOMPARE(Clipboard()->text(), line);
        QCOMPARE(dialogs_->beeps, 0);
        Close();
    }

    // A play chosen in the table is copied as quorvel-find writes it for
    // the same position: placements, an exchange and the pass.
    void aCopiedPlayIsTheTerminalToolsLine()
    {
        Open(kEnglish);
        Type("CAt");
        Find("SAT?");
        QVERIFY(Model()->rowCount() > 10);
        std::vector<std::string> args = {"--cgp", board_->Edit().Cgp(), "-d", Path("twx.txt").toStdString()};
        std::istringstream in;
        std::ostringstream out, err;
        const qv::find::Environment env{Path("none.ini").toStdString(), form_->Document().DataFolders()};
        QCOMPARE(qv::find::Main(args, in, out, err, env), 0);
        QVERIFY2(err.str().empty(), err.str().c_str());
        // Each of its lines by what the play is: score, coordinate, word.
        std::map<QString, QString> lines;
        std::istringstream split(out.str());
        for (std::string l; std::getline(split, l);)
            lines[QString::fromStdString(l).section('\t', 0, 2)] = QString::fromStdString(l);

        QApplication::setActiveWindow(board_);
        Table()->setFocus();
        std::set<qv::PlayKind> kinds;
        for (int row = 0; row < Model()->rowCount(); ++row) {
            const qv::PlayKind kind = Model()->ValueOf(row)->kind;
            if (row > 2 && kinds.count(kind))
                continue;
            kinds.insert(kind);
            Table()->selectRow(row);
            Clipboard()->clear();
            QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(Status(), QString("The play is copied"));
            const QString copied = Clipboard()->text();
            QVERIFY2(lines.count(copied.section('\t', 0, 2)), qPrintable(copied));
            QCOMPARE(copied, lines[copied.section('\t', 0, 2)]);
        }
        QCOMPARE(kinds.size(), std::size_t{3});
        // Copy position still copies the position, the play chosen.
        Action("CopyPosition1")->trigger();
        QCOMPARE(Clipboard()->text(), QString::fromStdString(board_->Edit().Cgp()));
        // The board has the focus: Copy too.
        View()->setFocus();
        QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard()->text(), QString::fromStdString(board_->Edit().Cgp()));
        Close();
    }

    // Text that is no position: a beep, the reader's reason in the status
    // line, nothing changed, no step to undo.
    void pastingWhatIsNoPositionIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        QTest::addRow("nothing") << "" << "The clipboard holds no text";
        QTest::addRow("spaces") << " \n\t" << "The clipboard holds no text";
        QTest::addRow("too few rows") << "15/15/15 ?/ 0/0 0" << "Clipboard, line 1: 3 rows; the board has 15";
        QTest::addRow("a tile of another set")
            << Rows({"7[CH]7"}) << "Clipboard, line 1, row 8, cell 8: 'CH' is no tile of the set English";
        QTest::addRow("a bracket left open")
            << Rows({"7[CA7"})
            << "Clipboard, line 1, row 8, cell 8: '[' without ']' (no tile of the set has more than 1 letter)";
        QTest::addRow("a rack too long")
            << Rows({}) + " QIQIQIQI/ 0/0 0"
            << "Clipboard, line 1, rack: the rack 'QIQIQIQI' holds 8 tiles; a rack holds 7";
        QTest::addRow("two CGP lines") << Rows({}) + "\n" + Rows({}) << "Clipboard, line 2: a CGP position is one line";
        QTest::addRow("a play line")
            << "14\tH8\tCATS\tAT?\t30.5" << "Clipboard, line 1, cell 1: '1' is no tile of the set English";
    }
    void pastingWhatIsNoPositionIsRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, said);
        Open(kEnglish);
        Type("QI");
        const qv::Board before = board_->Edit().GetBoard();
        QVERIFY(board_->Edit().CanUndo());
        Action("Undo1")->trigger();
        Action("Redo1")->trigger(); // Undo has one step back, Redo none
        Board<QLineEdit>("RackEdit")->setText("CAT");
        QApplication::setActiveWindow(board_);
        View()->setFocus();
        Clipboard()->setText(text);
        QTest::keyClick(View(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dialogs_->beeps, 1);
        QCOMPARE(Status(), said);
        QVERIFY(board_->Edit().GetBoard() == before);
        QCOMPARE(Board<QLineEdit>("RackEdit")->text(), QString("CAT"));
        QCOMPARE(board_->Edit().Rack(), std::string()); // the field's rack not taken either
        QVERIFY(!board_->Edit().CanRedo());
        Action("Undo1")->trigger();
        QVERIFY(!board_->Edit().HasTiles()); // the typing, not a paste
        Close();
    }

    // A paste is one step: Undo brings back the board and the rack as
    // typed, Redo the pasted ones. A rack in the rack field is the field's
    // own paste; a position there is the window's.
    void aPasteIsOneStepAndTheRackFieldKeepsItsOwn()
    {
        Open(kEnglish);
        Type("AT");
        QLineEdit* rack = Board<QLineEdit>("RackEdit");
        rack->setText("QI");
        const qv::Board typed = board_->Edit().GetBoard();
        QApplication::setActiveWindow(board_);
        View()->setFocus();
        Clipboard()->setText(Rows({"7CATS4"}) + " SAT?/ 0/0 0");
        Action("Paste1")->trigger();
        QCOMPARE(Row(7), QString(".......CATS"));
        QCOMPARE(rack->text(), QString("SAT#"));
        Action("Undo1")->trigger();
        QVERIFY(board_->Edit().GetBoard() == typed);
        QCOMPARE(rack->text(), QString("QI"));
        QVERIFY(Status().startsWith("Undone: "));
        Action("Redo1")->trigger();
        QCOMPARE(Row(7), QString(".......CATS"));
        QCOMPARE(rack->text(), QString("SAT#"));
        Action("Undo1")->trigger();
        Action("Undo1")->trigger(); // AT, typed in one go
        QVERIFY(!board_->Edit().HasTiles());

        // In the rack field, a rack is pasted into the field, as typed.
        rack->setFocus();
        rack->clear();
        Clipboard()->setText("ZAP");
        QTest::keyClick(rack, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(rack->text(), QString("ZAP"));
        QVERIFY(!board_->Edit().HasTiles());
        rack->selectAll();
        Action("Paste1")->trigger(); // the menu's Paste too
        QCOMPARE(rack->text(), QString("ZAP"));
        QVERIFY(!board_->Edit().HasTiles());
        // Copy there copies the field's selection.
        rack->setSelection(0, 2);
        QTest::keyClick(rack, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard()->text(), QString("ZA"));
        rack->setSelection(1, 2);
        Action("Copy1")->trigger();
        QCOMPARE(Clipboard()->text(), QString("AP"));
        // A position there is the board's.
        Clipboard()->setText(Rows({"7QI6"}) + " CAT/ 0/0 0");
        QTest::keyClick(rack, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Row(7), QString(".......QI"));
        QCOMPARE(rack->text(), QString("CAT"));
        QCOMPARE(dialogs_->beeps, 0);
        Close();
    }

    void aFileNeverUsedKeepsNoBoardSection()
    {
        WriteAll(Path("twx.txt"), kEnglish);
        form_ = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        form_->show();
        Close();
        QVERIFY(!ReadAll(Path("quorvel.ini")).contains("[Board]"));
    }
};

QTEST_MAIN(BoardTest)
#include "test_board.moc"
