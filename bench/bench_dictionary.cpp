// The dictionary commands on the bundled list, through the real window
// (offscreen), beside a bare sort of the same list in the same run: Add and Del
// are one sort plus what the window does around it.
#include "base/Error.h"
#include "ui/platform/Dialogs.h"
#include "tests/support/MainWindow.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include "WindowBenchMain.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

const QString kBundled = QStringLiteral(QV_DATA_DIR "/twx.txt");

// Says Yes to every question and chooses the given file; a beep or an error
// box is noted, and the benchmark stops on it.
class YesDialogs : public qv::Dialogs {
public:
    bool Ask(QWidget*, const QString&, const QString&) override { return true; }
    void Beep() override { problem = "unexpected beep"; }
    void ShowError(QWidget*, const QString& text) override { problem = text.toStdString(); }
    QString OpenFile(QWidget*, qv::FileDialogState&) override { return toOpen; }
    QString SaveFile(QWidget*, qv::FileDialogState&) override { return {}; }
    QString toOpen;
    std::string problem;
};

// The main window on a copy of the bundled dictionary, shown on the
// Statistics tab; the copy and the settings live in a folder of their own, so
// the bundled file is never written. The window is never closed.
struct Window {
    QTemporaryDir appDir;
    YesDialogs dialogs;
    std::unique_ptr<qvtest::Form1> form;

    Window()
    {
        const QString copy = appDir.filePath(QStringLiteral("twx.txt"));
        if (!QFile::copy(kBundled, copy))
            throw qv::Error("cannot copy the bundled dictionary");
        dialogs.toOpen = copy;
        QFile ini(appDir.filePath(QStringLiteral("quorvel.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            throw qv::Error("cannot write the settings file");
        ini.write("[Dictionary]\r\nDictionary=" + QFile::encodeName(copy) + "\r\n");
        ini.close();
        form = std::make_unique<qvtest::Form1>(dialogs, appDir.path().toStdString() + "/");
        form->show();
        form->PageControl1->setCurrentWidget(form->TabSheet4);
        QApplication::processEvents();
    }

    void Add(const QString& word)
    {
        form->Edit4->setText(word);
        form->Button1->click();
    }
    void Del(const QString& word)
    {
        form->Edit4->setText(word);
        form->Button2->click();
    }
    // Brings the list back without the window's help, sorted.
    void Restore(const std::string& word, bool present)
    {
        qv::DictionaryDocument& document = form->Document();
        const qv::WordEdit edit = present ? document.PlanAdd(word) : document.PlanDelete(word);
        if (edit.next != qv::WordEdit::Next::Ask)
            return;
        document.Confirm(edit);
        document.FinishEdit(edit);
    }
};

std::unique_ptr<Window> theWindow;

Window& TheWindow()
{
    if (!theWindow)
        theWindow = std::make_unique<Window>();
    return *theWindow;
}

// Stops the benchmark when the window beeped or showed an error.
bool Failed(benchmark::State& state, Window& w)
{
    if (w.dialogs.problem.empty())
        return false;
    state.SkipWithError(w.dialogs.problem.c_str());
    return true;
}

// Not in the list; sorts into its middle.
const QString kNewWord = QStringLiteral("mirquorvel");
const std::string kNewWordUpper = "MIRQUORVEL";

void BM_BareSort(benchmark::State& state)
{
    Window& w = TheWindow();
    w.Restore(kNewWordUpper, false);
    const qv::WordList loaded = *w.form->Document().Words();
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<qv::WordList>(loaded);
        list->Append(kNewWordUpper); // what Add sorts
        state.ResumeTiming();
        list->Sort();
        benchmark::DoNotOptimize(list->Count());
        state.PauseTiming();
        list.reset(); // freeing the copy is not part of the sort
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(loaded.Count() + 1);
}
BENCHMARK(BM_BareSort)->Unit(benchmark::kMillisecond);

// Add, Yes: find, append, one turn of the event loop, sort.
void BM_Add(benchmark::State& state)
{
    Window& w = TheWindow();
    w.Restore(kNewWordUpper, false);
    for (auto _ : state) {
        w.Add(kNewWord);
        state.PauseTiming();
        if (Failed(state, w))
            break;
        w.Restore(kNewWordUpper, false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Add)->Unit(benchmark::kMillisecond);

// Del, Yes: find, delete, one turn of the event loop, sort.
void BM_Del(benchmark::State& state)
{
    Window& w = TheWindow();
    for (auto _ : state) {
        state.PauseTiming();
        w.Restore(kNewWordUpper, true);
        const std::size_t before = w.form->Document().Words()->Count();
        state.ResumeTiming();
        w.Del(kNewWord);
        state.PauseTiming();
        if (Failed(state, w))
            break;
        if (w.form->Document().Words()->Count() + 1 != before) {
            state.SkipWithError("the word was not deleted");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Del)->Unit(benchmark::kMillisecond);

// Add right after start-up: the list is still in file order, so find scans it.
void BM_AddAfterStartUp(benchmark::State& state)
{
    Window& w = TheWindow();
    for (auto _ : state) {
        state.PauseTiming();
        w.form->Document().LoadDictionary();
        state.ResumeTiming();
        w.Add(kNewWord);
        if (Failed(state, w))
            break;
    }
}
BENCHMARK(BM_AddAfterStartUp)->Unit(benchmark::kMillisecond);

// Open of the bundled file: load, statistics, upper-case, sort.
void BM_Open(benchmark::State& state)
{
    Window& w = TheWindow();
    for (auto _ : state) {
        state.PauseTiming();
        if (w.form->Document().Modified())
            w.form->Document().Save(); // so that Open asks nothing
        state.ResumeTiming();
        w.form->OpenDictionary1->trigger();
        if (Failed(state, w))
            break;
    }
    state.counters["lines"] = static_cast<double>(w.form->Document().Words()->Count());
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, {}, [] { theWindow.reset(); });
}
