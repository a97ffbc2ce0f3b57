// Find plays in the real Board window (offscreen, bundled dictionary): from
// Enter in the rack field to the table filled and the window painted, beside
// the engine's own time for the same board and rack (generate and sort), in
// one run so their ratio can be compared; and a key typed in the filter bar
// to the table painted again.
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/board/BoardSolver.h"
#include "engine/words/Lexicon.h"
#include "engine/tiles/TileSet.h"
#include "tests/support/MainWindow.h"
#include "ui/BoardPlays.h"
#include "ui/frmBoard.h"
#include "ui/platform/Dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QKeyEvent>
#include "WindowBenchMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Open answers with the position file; any other dialog ends the run.
class PositionDialogs : public qv::Dialogs {
public:
    QString position;
    bool Ask(QWidget*, const QString&, const QString& text) override { Fail(text); }
    void Beep() override {}
    void ShowError(QWidget*, const QString& text) override { Fail(text); }
    QString OpenFile(QWidget*, qv::FileDialogState&) override { return position; }
    QString SaveFile(QWidget*, qv::FileDialogState& s) override { Fail(s.title); }

private:
    [[noreturn]] static void Fail(const QString& text)
    {
        std::fprintf(stderr, "unexpected dialog: %s\n", qPrintable(text));
        std::abort();
    }
};

// A midgame: eight turns of self-play from an empty board, each the best
// play of a rack drawn from a fixed shuffle of the English bag.
qv::Board Midgame(const qv::BoardSolver& solver, const qv::BoardLayout& layout, const qv::TileSet& set)
{
    std::string bag;
    const char* counts = "A9B2C2D4E12F2G3H2I9J1K1L4M2N6O8P2Q1R6S4T6U4V2W2X1Y2Z1";
    for (const char* p = counts; *p;) {
        const char letter = *p++;
        int n = 0;
        while (*p >= '0' && *p <= '9')
            n = n * 10 + (*p++ - '0');
        bag.append(static_cast<std::size_t>(n), letter);
    }
    std::shuffle(bag.begin(), bag.end(), std::mt19937(23));
    qv::Board board(layout.size);
    std::string rack;
    for (int turn = 0; turn < 8; ++turn) {
        while (rack.size() < 7 && !bag.empty()) {
            rack += bag.back();
            bag.pop_back();
        }
        std::vector<qv::BoardPlay> plays = solver.Plays(board, layout, rack);
        if (plays.empty())
            break;
        qv::SortPlays(plays, set);
        qv::ApplyPlay(plays.front(), board);
        rack = qv::PlayLeave(plays.front(), rack);
    }
    return board;
}

// The richest two-blank rack, and one of everyday tiles with two blanks.
constexpr const char* kRacks[] = {"AEST##R", "DGIO##U"};

class Window {
public:
    Window()
    {
        std::ofstream(dir_.filePath("quorvel.ini").toStdString(), std::ios::binary)
            << "[Dictionary]\r\nDictionary=" << QV_DATA_DIR "/twx.txt\r\n";
        form_ = std::make_unique<qvtest::Form1>(dialogs_, dir_.path().toStdString() + "/");
        form_->show();
        const qv::Lexicon lexicon(form_->Document().Prepare());
        layout_ = qv::FindBoardLayout("classic", {QV_DATA_DIR "/boards"});
        board_ = Midgame(qv::BoardSolver(*lexicon.Snapshot()), layout_, lexicon.Tiles());
        const std::string file = dir_.filePath("midgame.cgp").toStdString();
        std::ofstream(file, std::ios::binary) << qv::BoardCgp(board_, lexicon.Tiles(), "") << "\n";
        dialogs_.position = QString::fromStdString(file);
        form_->Control<QAction>("Board1")->trigger();
        board = form_->findChild<TFormBoard*>();
        board->findChild<QAction*>("Open1")->trigger();
        rack = board->findChild<QLineEdit*>("RackEdit");
        table = board->findChild<QAbstractItemView*>("PlayTable");
        QApplication::processEvents();
    }
    ~Window()
    {
        form_->close();
        QApplication::processEvents();
    }

    qv::Lexicon Lexicon() const { return form_->Document().Lexicon(); }
    const qv::Board& Position() const { return board_; }
    const qv::BoardLayout& Layout() const { return layout_; }

    TFormBoard* board = nullptr;
    QLineEdit* rack = nullptr;
    QAbstractItemView* table = nullptr;

private:
    QTemporaryDir dir_;
    PositionDialogs dialogs_;
    std::unique_ptr<qvtest::Form1> form_;
    qv::BoardLayout layout_;
    qv::Board board_;
};

std::unique_ptr<Window> theWindow;

Window& TheWindow()
{
    if (!theWindow)
        theWindow = std::make_unique<Window>();
    return *theWindow;
}

// Enter in the rack field, the worker's answer taken into the table, and the
// whole window painted at once.
void BM_Window_FindPlays(benchmark::State& state)
{
    Window& w = TheWindow();
    w.rack->setText(QString::fromLatin1(kRacks[state.range(0)]));
    for (auto _ : state) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w.rack, &enter);
        while (w.board->Searching())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        w.board->repaint();
    }
    state.counters["plays"] = w.table->model()->rowCount();
}

// The engine alone, the same board and rack: every play, sorted best first.
void BM_Engine_FindPlays(benchmark::State& state)
{
    Window& w = TheWindow();
    const auto solver = std::make_shared<const qv::BoardSolver>(*w.Lexicon().Snapshot());
    const std::string rack = w.Lexicon().Tiles().CodeRack(kRacks[state.range(0)]);
    std::vector<qv::BoardPlay> plays;
    for (auto _ : state) {
        solver->Generate(w.Position(), w.Layout(), rack, plays);
        qv::SortPlays(plays, w.Lexicon().Tiles());
        benchmark::DoNotOptimize(plays.data());
    }
    state.counters["plays"] = static_cast<double>(plays.size());
}

// A key typed in the filter bar over the plays of the richest rack, to the
// window painted again: a letter the word contains (the tile E), then taken
// away outside the clock. Arg 1 lists every blank choice (some 70,000 rows),
// arg 0 folds them.
void BM_Window_FilterKey(benchmark::State& state)
{
    Window& w = TheWindow();
    QAction* allBlanks = w.board->findChild<QAction*>("AllBlanks1");
    allBlanks->setChecked(state.range(0) == 1);
    w.rack->setText(QString::fromLatin1(kRacks[0]));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w.rack, &enter);
    while (w.board->Searching())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QAction* filter = w.board->findChild<QAction*>("Filter1");
    if (!filter->isChecked())
        filter->trigger();
    auto* tiles = w.board->findChild<QLineEdit*>("FilterTiles");
    tiles->clear();
    w.board->repaint();
    const int all = w.table->model()->rowCount();
    int shown = 0;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QStringLiteral("E"));
        QApplication::sendEvent(tiles, &key);
        w.board->repaint();
        state.PauseTiming();
        shown = w.table->model()->rowCount();
        tiles->clear();
        w.board->repaint();
        state.ResumeTiming();
    }
    state.counters["rows"] = all;
    state.counters["shown"] = shown;
    filter->trigger(); // closed again for the other benchmarks
    allBlanks->setChecked(false);
}

// The table of a million plays (the window's most) sorted by Word: the time
// the window's thread spends in the sort call (it sorts aside, so the window
// paints meanwhile) and in showing the order that comes back (the rows and
// the selection), beside the time until the rows show the order; with
// equity values (each with its leave) as a ranking gives them, or without.
void BM_Table_SortByWord(benchmark::State& state)
{
    const auto set = std::make_shared<const qv::TileSet>(qv::TileSet::English());
    std::mt19937 rng(7u);
    std::vector<qv::BoardPlay> plays(1000000);
    for (std::size_t i = 0; i < plays.size(); ++i) {
        qv::BoardPlay& p = plays[i];
        p.score = static_cast<int64_t>(plays.size() - i);
        p.length = static_cast<uint8_t>(2 + rng() % 7);
        p.placed = (1u << p.length) - 1;
        for (int k = 0; k < p.length; ++k)
            p.codes[static_cast<std::size_t>(k)] = static_cast<char>('A' + rng() % 26);
    }
    std::vector<BoardPlays::Value> values;
    if (state.range(0) != 0)
        for (const qv::BoardPlay& p : plays) {
            BoardPlays::Value v;
            v.leave = "AEIN";
            v.leaveValue = 1.5;
            v.equity = static_cast<double>(p.score) + 1.5;
            values.push_back(v);
        }
    BoardPlays model;
    model.SetFolded(false); // a row for every play
    double call = 0, show = 0, total = 0;
    QElapsedTimer showing;
    QObject::connect(&model, &QAbstractItemModel::layoutAboutToBeChanged, [&showing] { showing.start(); });
    for (auto _ : state) {
        model.SetPlays(plays, values, qv::Board(15), {}, "", set, {});
        bool done = false;
        const QMetaObject::Connection c = QObject::connect(&model, &QAbstractItemModel::layoutChanged, [&] {
            done = true;
            show += static_cast<double>(showing.nsecsElapsed()) / 1e6;
        });
        QElapsedTimer clock;
        clock.start();
        model.sort(BoardPlays::WordCol, Qt::AscendingOrder);
        call += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        while (!done)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        total += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        QObject::disconnect(c);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["call_ms"] = call / n;
    state.counters["show_ms"] = show / n;
    state.counters["sorted_ms"] = total / n;
}

BENCHMARK(BM_Engine_FindPlays)->ArgName("rack")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Window_FindPlays)->ArgName("rack")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Window_FilterKey)->ArgName("all_blanks")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Table_SortByWord)->ArgName("equity")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // The layouts are found in the current folder, as for the program in data/.
    return RunWindowBenchmarks(
        argc, argv, [] { QDir::setCurrent(QStringLiteral(QV_DATA_DIR)); }, [] { theWindow.reset(); });
}
