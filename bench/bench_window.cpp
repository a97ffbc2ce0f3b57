// Go pressed on the real main window (offscreen, bundled dictionary), beside
// the engine-only search of the same query and a bare sort of the same words,
// all in one run so their ratios can be compared.
#include "BenchData.h"
#include "engine/text/Collation.h"
#include "engine/words/RackSearch.h"
#include "engine/text/Tokenizer.h"
#include "engine/words/WordList.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/EventPump.h"
#include "ui/platform/SortedListBox.h"
#include "tests/support/MainWindow.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include "WindowBenchMain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// No dialog is expected: any one ends the run.
class NoDialogs : public qv::Dialogs {
public:
    bool Ask(QWidget*, const QString&, const QString& text) override { Fail(text); }
    void Beep() override {}
    void ShowError(QWidget*, const QString& text) override { Fail(text); }
    QString OpenFile(QWidget*, qv::FileDialogState& s) override { Fail(s.title); }
    QString SaveFile(QWidget*, qv::FileDialogState& s) override { Fail(s.title); }

private:
    [[noreturn]] static void Fail(const QString& text)
    {
        std::fprintf(stderr, "unexpected dialog: %s\n", qPrintable(text));
        std::abort();
    }
};

std::vector<std::string> BundledLines()
{
    qv::WordList list;
    list.LoadFromFile(QV_DATA_DIR "/twx.txt");
    return list.Lines();
}

std::vector<std::string> Shuffled(std::vector<std::string> lines)
{
    std::shuffle(lines.begin(), lines.end(), std::mt19937(2024));
    return lines;
}

const std::vector<std::string>& Lines(bool shuffled)
{
    static const std::vector<std::string> sorted = BundledLines();
    static const std::vector<std::string> mixed = Shuffled(sorted);
    return shuffled ? mixed : sorted;
}

// A main window whose settings name the bundled list, or a shuffled copy.
class Window {
public:
    explicit Window(bool shuffled)
    {
        std::string dictionary = QV_DATA_DIR "/twx.txt";
        if (shuffled) {
            dictionary = dir_.filePath("shuffled.txt").toStdString();
            std::ofstream out(dictionary, std::ios::binary);
            for (const std::string& line : Lines(true))
                out << line << "\r\n";
        }
        std::ofstream(dir_.filePath("quorvel.ini").toStdString(), std::ios::binary)
            << "[Dictionary]\r\nDictionary=" << dictionary << "\r\n";
        form_ = std::make_unique<qvtest::Form1>(dialogs_, dir_.path().toStdString() + "/");
        form_->show();
        QApplication::processEvents();
    }
    ~Window()
    {
        form_->close();
        QApplication::processEvents();
    }
    qvtest::Form1& form() { return *form_; }

private:
    QTemporaryDir dir_;
    NoDialogs dialogs_;
    std::unique_ptr<qvtest::Form1> form_;
};

// The windows live until the runs end, and must close before the
// application goes: main's tear-down clears them.
std::map<bool, std::unique_ptr<Window>>& Windows()
{
    static std::map<bool, std::unique_ptr<Window>> windows;
    return windows;
}

Window& WindowFor(bool shuffled)
{
    auto& w = Windows()[shuffled];
    if (!w)
        w = std::make_unique<Window>(shuffled);
    return *w;
}

// Press Go and wait until it is enabled again (the search runs inside the click).
void Go(benchmark::State& state, const char* rack, int option, bool shuffled)
{
    qvtest::Form1& form = WindowFor(shuffled).form();
    form.Edit1->setText(QString::fromLatin1(rack));
    (option == 1 ? form.RadioButton1 : form.RadioButton2)->setChecked(true);
    for (auto _ : state) {
        form.Button3->click();
        if (!form.Button3->isEnabled())
            state.SkipWithError("Go still disabled");
        QApplication::processEvents();
    }
    state.counters["found"] = form.ListBox1->Items().Count();
    state.counters["shown"] = form.ListBox1->model()->rowCount();
}

// The same query with the engine alone: walk the text, test each word, keep
// the ones that fit.
void Engine(benchmark::State& state, const char* rack, qv::SearchKind kind, bool shuffled)
{
    qv::WordList list;
    for (const std::string& line : Lines(shuffled))
        list.Append(line);
    const qv::RackTest fits(rack, kind);
    std::size_t found = 0;
    for (auto _ : state) {
        const auto text = list.Snapshot();
        std::vector<std::string_view> kept;
        std::size_t pos = 1;
        for (std::string_view w = qv::NextWord(*text, pos); !w.empty(); w = qv::NextWord(*text, pos))
            if (fits(w))
                kept.push_back(w);
        found = kept.size();
        benchmark::DoNotOptimize(kept.data());
    }
    state.counters["found"] = static_cast<double>(found);
}

void BM_Go_Rack7(benchmark::State& s) { Go(s, "AERST#L", 1, false); }
void BM_Engine_Rack7(benchmark::State& s) { Engine(s, "AERST#L", qv::SearchKind::Rack, false); }
void BM_Go_QU(benchmark::State& s) { Go(s, "QU", 2, false); }
void BM_Engine_QU(benchmark::State& s) { Engine(s, "QU", qv::SearchKind::AllTiles, false); }
void BM_Go_EveryWord(benchmark::State& s) { Go(s, "", 2, s.range(0) != 0); }
void BM_Engine_EveryWord(benchmark::State& s) { Engine(s, "", qv::SearchKind::AllTiles, s.range(0) != 0); }

// A bare sort of the same words: sort keys and ordering, as WordList::Sort does.
void BM_BareSort(benchmark::State& state)
{
    const std::vector<std::string>& lines = Lines(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        qv::WordList list;
        for (const std::string& line : lines)
            list.Append(line);
        state.ResumeTiming();
        list.Sort();
        benchmark::DoNotOptimize(list.Count());
        state.PauseTiming();
        { qv::WordList gone = std::move(list); }
        state.ResumeTiming();
    }
}

// The collation share: one sort key per word, as the match list makes them.
void BM_CollationKeys(benchmark::State& state)
{
    const std::vector<std::string>& lines = Lines(false);
    const qv::Collation& coll = qv::Collation::User();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const std::string& line : lines)
            bytes += coll.SortKey(line).size();
        benchmark::DoNotOptimize(bytes);
    }
}

// The list-filling share: every word into a match list with no view, with
// the search's turns of the event loop, then shown. Includes the sort keys.
void BM_FillList(benchmark::State& state)
{
    const std::vector<std::string>& lines = Lines(state.range(0) != 0);
    qv::SortedListModel model;
    for (auto _ : state) {
        qv::EventPump pump;
        for (const std::string& line : lines) {
            model.Add(line);
            pump.Turn();
        }
        model.Flush();
        benchmark::DoNotOptimize(model.rowCount());
        state.PauseTiming();
        model.Clear();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Go_Rack7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine_Rack7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Go_QU)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine_QU)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Go_EveryWord)->ArgName("shuffled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine_EveryWord)->ArgName("shuffled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSort)->ArgName("shuffled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollationKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillList)->ArgName("shuffled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, {}, [] { Windows().clear(); });
}
