// The four refine filters through the wizard, offscreen, with the bundled
// dictionary as the match list, beside a bare tokenizer pass over its text.
#include "BenchData.h"
#include "TokenizerPass.h"
#include "engine/words/RefineFilters.h"
#include "engine/text/Tokenizer.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/SortedListBox.h"
#include "tests/support/MainWindow.h"
#include "ui/frmMain.h"
#include "ui/frmRefine.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// No one to answer: a question is No, an error is counted and ends the run.
class SilentDialogs : public qv::Dialogs {
public:
    bool Ask(QWidget*, const QString&, const QString&) override { return false; }
    void Beep() override {}
    void ShowError(QWidget*, const QString& text) override
    {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
        ++errors;
    }
    QString OpenFile(QWidget*, qv::FileDialogState&) override { return {}; }
    QString SaveFile(QWidget*, qv::FileDialogState&) override { return {}; }
    int errors = 0;
};

SilentDialogs* g_dialogs = nullptr;
qvtest::Form1* g_form1 = nullptr;

void BM_TokenizerPass(benchmark::State& state)
{
    TokenizerPass(state);
}
BENCHMARK(BM_TokenizerPass)->Unit(benchmark::kMillisecond);

// One filter over the match list into the (shown) selection list, cleared
// first; the run ends when the selection list has taken the result.
template <typename Filter>
void RunFilter(benchmark::State& state, Filter filter)
{
    for (auto _ : state) {
        filter(g_form1->ListBox1);
        benchmark::DoNotOptimize(g_form1->ListBox2->Items().Count());
        QCoreApplication::processEvents();
    }
    state.counters["source"] = g_form1->ListBox1->Items().Count();
    state.counters["selected"] = g_form1->ListBox2->Items().Count();
    if (g_dialogs->errors)
        state.SkipWithError("the filter failed");
}

void BM_RefineHighestPoints(benchmark::State& state)
{
    RunFilter(state, [](qv::SortedListBox* source) { g_form1->RefineDialog->SelectHighestPoints(source); });
}
BENCHMARK(BM_RefineHighestPoints)->Unit(benchmark::kMillisecond);

void BM_RefineLongest(benchmark::State& state)
{
    RunFilter(state, [](qv::SortedListBox* source) { g_form1->RefineDialog->SelectByLength(qv::kLongestWords, source); });
}
BENCHMARK(BM_RefineLongest)->Unit(benchmark::kMillisecond);

void BM_RefineLength7(benchmark::State& state)
{
    RunFilter(state, [](qv::SortedListBox* source) { g_form1->RefineDialog->SelectByLength(7, source); });
}
BENCHMARK(BM_RefineLength7)->Unit(benchmark::kMillisecond);

void BM_RefineWithAT(benchmark::State& state)
{
    RunFilter(state, [](qv::SortedListBox* source) { g_form1->RefineDialog->SelectByLetters(qv::RefineLetterMode::With, "AT", source); });
}
BENCHMARK(BM_RefineWithAT)->Unit(benchmark::kMillisecond);

// The same selections without the wizard and the list boxes: how much of a
// run is the filter and how much the delivery into the selection list.
class VectorSource : public qv::WordSource {
public:
    VectorSource()
    {
        const std::string_view text = BundledText();
        std::size_t pos = 1;
        for (std::string_view w = qv::NextWord(text, pos); !w.empty(); w = qv::NextWord(text, pos))
            words_.emplace_back(w);
    }
    int Count() override { return static_cast<int>(words_.size()); }
    std::string_view Item(int index) override { return words_[static_cast<std::size_t>(index)]; }

private:
    std::vector<std::string> words_;
};

void BM_FilterOnly(benchmark::State& state)
{
    static VectorSource source;
    std::size_t selected = 0;
    for (auto _ : state) {
        const std::vector<std::string> result = state.range(0) == 0
                                                    ? qv::WordsOfLength(7, source, [] {})
                                                    : qv::WordsWithLetters(qv::RefineLetterMode::With, "AT", source, [] {});
        selected = result.size();
        benchmark::DoNotOptimize(selected);
    }
    state.SetLabel(state.range(0) == 0 ? "length 7" : "with AT");
    state.counters["selected"] = static_cast<double>(selected);
}
BENCHMARK(BM_FilterOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    // Settings from an empty folder (all defaults); the default dictionary is
    // found in the current folder.
    QTemporaryDir appDir;
    QDir::setCurrent(QStringLiteral(QV_DATA_DIR));
    SilentDialogs dialogs;
    g_dialogs = &dialogs;
    qvtest::Form1 form1(dialogs, appDir.path().toStdString() + "/");
    g_form1 = &form1;
    form1.PageControl1->setCurrentWidget(form1.TabSheet2);
    form1.show();

    // The match list as a search over every word leaves it.
    const std::string_view text = BundledText();
    std::size_t pos = 1;
    for (std::string_view w = qv::NextWord(text, pos); !w.empty(); w = qv::NextWord(text, pos))
        form1.ListBox1->Items().Add(std::string(w));
    form1.ListBox1->Items().Count();
    for (const char* w : {"EARLIER", "RUN", "RESULT"})
        form1.ListBox2->Items().Add(w);
    QCoreApplication::processEvents();
    if (dialogs.errors)
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
