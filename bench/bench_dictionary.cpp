// The dictionary commands on the bundled list, through the real window
// (offscreen), beside a bare sort of the same list in the same run: Add and Del
// are one sort plus what the window does around it.
#include "ui/Dialogs.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

const QString kBundled = QStringLiteral(QV_DATA_DIR "/twx.txt");

// Says Yes to every question and chooses the bundled file; a beep or an
// error box is noted, and the benchmark stops on it.
class YesDialogs : public qv::Dialogs {
public:
    bool Ask(QWidget*, const QString&, const QString&) override { return true; }
    void Beep() override { problem = "unexpected beep"; }
    void ShowError(QWidget*, const QString& text) override { problem = text.toStdString(); }
    QString OpenFile(QWidget*, qv::FileDialogState&) override { return kBundled; }
    QString SaveFile(QWidget*, qv::FileDialogState&) override { return {}; }
    std::string problem;
};

// The main window on the bundled dictionary, shown on the Statistics tab; its
// settings live in a folder of their own, and it is never closed, so nothing
// is written.
struct Window {
    QTemporaryDir appDir;
    YesDialogs dialogs;
    std::unique_ptr<TForm1> form;

    Window()
    {
        QFile ini(appDir.filePath(QStringLiteral("quorvel.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the settings file");
        ini.write("[Dictionary]\r\nDictionary=" + QFile::encodeName(kBundled) + "\r\n");
        ini.close();
        form = std::make_unique<TForm1>(dialogs, appDir.path().toStdString() + "/");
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
        std::size_t index = 0;
        const bool found = form->WordList->Find(word, index);
        if (found && !present)
            form->WordList->Delete(index);
        if (!found && present) {
            form->WordList->Append(word);
            form->WordList->Sort();
        }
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
    const qv::WordList loaded = *w.form->WordList;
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
        const std::size_t before = w.form->WordList->Count();
        state.ResumeTiming();
        w.Del(kNewWord);
        state.PauseTiming();
        if (Failed(state, w))
            break;
        if (w.form->WordList->Count() + 1 != before) {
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
        w.form->WordList->LoadFromFile(kBundled.toStdString());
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
        w.form->Modified = false; // no question about the previous list
        state.ResumeTiming();
        w.form->OpenDictionary1Click();
        if (Failed(state, w))
            break;
    }
    state.counters["lines"] = static_cast<double>(w.form->WordList->Count());
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theWindow.reset(); // while the application still exists
    return 0;
}
