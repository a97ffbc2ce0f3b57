// Spanish tiles over Debian's Spanish list (package wspanish), through the
// program's own doors only: quorvel-find's Main for a batch of racks, and Go
// pressed on the real main window (offscreen); Go on Debian's Polish list
// (wpolish) too. Skipped without the lists.
#include "cli/FindCommand.h"
#include "tests/support/QuerySet.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/SortedListBox.h"
#include "tests/support/MainWindow.h"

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
#include <memory>
#include <sstream>
#include <chrono>
#include <string>
#include <vector>

namespace {

const char* const kList = "/usr/share/dict/spanish";
const char* const kTiles = QV_DATA_DIR "/tiles/spanish.tiles";

bool HaveList() { return std::ifstream(kList).good(); }

// Racks drawn from the list's words of plain letters, so each is text.
const std::vector<std::string>& Racks()
{
    static const std::vector<std::string> racks = [] {
        std::ifstream in(kList, std::ios::binary);
        std::vector<std::string> plain;
        for (std::string w; std::getline(in, w);) {
            for (char& c : w)
                if (c >= 'a' && c <= 'z')
                    c = static_cast<char>(c - 'a' + 'A');
            if (!w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                plain.push_back(w);
        }
        const std::vector<std::string_view> views(plain.begin(), plain.end());
        return plain.empty() ? std::vector<std::string>() : queryset::Racks(views, 50);
    }();
    return racks;
}

// The whole program's work for a batch of 50 racks: loading and coding the
// list, every answer.
void BM_SpanishBatchWholeRun(benchmark::State& state)
{
    if (!HaveList()) {
        state.SkipWithError("no /usr/share/dict/spanish (package wspanish)");
        return;
    }
    std::string input;
    for (const std::string& rack : Racks())
        input += rack + "\n";
    const qv::find::Environment env{"/nonexistent/quorvel.ini", {}};
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out, err;
        const int status = qv::find::Main({"--batch", "--tiles", kTiles, "-d", kList}, in, out, err, env);
        if (status != 0)
            state.SkipWithError("batch failed");
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Racks().size()));
}
BENCHMARK(BM_SpanishBatchWholeRun)->Unit(benchmark::kMillisecond);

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

// Go on the window whose settings name a list and its tiles; the first Go
// codes and indexes the list (under its progress) and is timed apart, as
// first_go_ms.
void GoOn(benchmark::State& state, const char* list, const char* tiles, const char* rack, int option)
{
    if (!std::ifstream(list).good()) {
        state.SkipWithError((std::string("no ") + list).c_str());
        return;
    }
    QTemporaryDir dir;
    std::ofstream(dir.filePath("quorvel.ini").toStdString(), std::ios::binary)
        << "[Dictionary]\r\nDictionary=" << list << "\r\n[Letters]\r\nTileSet=" << tiles << "\r\n";
    NoDialogs dialogs;
    const auto opened = std::chrono::steady_clock::now();
    auto form = std::make_unique<qvtest::Form1>(dialogs, dir.path().toStdString() + "/");
    form->show();
    QApplication::processEvents();
    const auto shown = std::chrono::steady_clock::now();
    form->Edit1->setText(QString::fromUtf8(rack));
    (option == 1 ? form->RadioButton1 : form->RadioButton2)->setChecked(true);
    form->Button3->click();
    const auto first = std::chrono::steady_clock::now();
    for (auto _ : state) {
        form->Button3->click();
        QApplication::processEvents();
    }
    using Ms = std::chrono::duration<double, std::milli>;
    state.counters["open_ms"] = Ms(shown - opened).count();
    state.counters["first_go_ms"] = Ms(first - shown).count();
    state.counters["found"] = form->ListBox1->Items().Count();
    form->close();
    QApplication::processEvents();
}

void SpanishGo(benchmark::State& state, const char* rack, int option) { GoOn(state, kList, kTiles, rack, option); }

void BM_SpanishGo_Rack7(benchmark::State& s) { SpanishGo(s, "CHAORS#", 1); }
void BM_SpanishGo_QU(benchmark::State& s) { SpanishGo(s, "QU", 2); }
BENCHMARK(BM_SpanishGo_Rack7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpanishGo_QU)->Unit(benchmark::kMillisecond);

// Debian's Polish list (package wpolish, 4.33 M words): a bag rack with a
// blank, and every word holding two letters.
void BM_PolishGo_Rack7(benchmark::State& s)
{
    GoOn(s, "/usr/share/dict/polish", QV_DATA_DIR "/tiles/polish.tiles", "ŻONA#KI", 1);
}
void BM_PolishGo_AllTiles(benchmark::State& s)
{
    GoOn(s, "/usr/share/dict/polish", QV_DATA_DIR "/tiles/polish.tiles", "ŹĆ", 2);
}
BENCHMARK(BM_PolishGo_Rack7)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PolishGo_AllTiles)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
