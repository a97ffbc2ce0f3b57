// The Board window kept painting while the main window's word list changes.
// Over a large list (Debian's Polish one unless another is named), for an
// Open of it, a switch to the Polish tiles and an Add, each followed at once
// by Find plays: the longest time the Board window went without a repaint
// from the change until the plays were listed, that whole time, the time
// from the press to the answer and the time the status line reports (which
// counts from the press, the wait for the list included). Gaps of 50 ms or
// more are listed with where they fell.
//
// Offscreen unless QT_QPA_PLATFORM names another platform; under a window
// manager: tests/ui/run_under_wm.sh quorvel_board_gaps_bench.
// Usage: quorvel_board_gaps_bench [word list]
#include "tests/support/MainWindow.h"
#include "tests/support/PaintGaps.h"
#include "ui/BoardView.h"
#include "ui/frmBoard.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/ProgramStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Open answers with the list, Add's question with Yes, the offer to save
// first with No; an error ends the run.
class ChangeDialogs : public qv::Dialogs {
public:
    QString list;
    bool Ask(QWidget*, const QString&, const QString& text) override { return text.startsWith("Do you want to add"); }
    void Beep() override {}
    void ShowError(QWidget*, const QString& text) override
    {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
        std::exit(1);
    }
    QString OpenFile(QWidget*, qv::FileDialogState&) override { return list; }
    QString SaveFile(QWidget*, qv::FileDialogState&) override { return {}; }
};

void TypeKey(QWidget* to, Qt::Key key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

void Turn(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct Row {
    std::string change;
    double handler = 0;  // the change's own command, until it returned
    double total = 0;    // from the change until the plays were listed
    double answer = 0;   // from the press until then
    long long status = -1; // what the status line says; -1 none
    double longest = 0;        // from the change until the answer
    double longestCommand = 0; // of gaps that began in the command
    double longestAfter = 0;   // of gaps that began once it returned
    int paints = 0;
    int plays = 0;
    std::vector<qvtest::PaintGaps::Gap> noted;
    double pressedAt = 0;
};

class Bench {
public:
    explicit Bench(const QString& list)
    {
        std::ofstream(dir_.filePath("quorvel.ini").toStdString(), std::ios::binary)
            << "[Dictionary]\r\nDictionary=" << QV_DATA_DIR "/twx.txt\r\n";
        dialogs_.list = list;
        form_ = std::make_unique<qvtest::Form1>(dialogs_, dir_.path().toStdString() + "/");
        form_->show();
        form_->Control<QAction>("Board1")->trigger();
        board_ = form_->findChild<TFormBoard*>();
        view_ = board_->findChild<BoardView*>("BoardView1");
        rack_ = board_->findChild<QLineEdit*>("RackEdit");
        status_ = board_->findChild<QLabel*>("StatusLine");
        table_ = board_->findChild<QAbstractItemView*>("PlayTable");
        Turn(300);
        // A word across the start square, in tiles English and Polish share.
        view_->setFocus();
        for (const char* t : {"K", "O", "T"})
            TypeKey(view_, static_cast<Qt::Key>(Qt::Key_A + (t[0] - 'A')), QString::fromLatin1(t));
        rack_->setText(QStringLiteral("AEINORZ"));
        gaps_ = std::make_unique<qvtest::PaintGaps>(board_, view_);
        // A first Find on the bundled list: threads and caches warm.
        Measure("(bundled list)", [] {});
    }
    ~Bench()
    {
        gaps_.reset();
        form_->close();
        QApplication::processEvents();
    }

    Row Measure(const std::string& name, const std::function<void()>& change)
    {
        Row row;
        row.change = name;
        gaps_->Start();
        change();
        gaps_->Mark();
        row.handler = gaps_->Now();
        row.pressedAt = row.handler;
        TypeKey(rack_, Qt::Key_Return);
        while (board_->Searching())
            QApplication::processEvents();
        const double answered = gaps_->Now();
        gaps_->Stop();
        row.total = answered;
        row.answer = answered - row.pressedAt;
        const QRegularExpressionMatch m = QRegularExpression("found in (\\d+) ms").match(status_->text());
        if (m.hasMatch())
            row.status = m.captured(1).toLongLong();
        row.longest = gaps_->LongestMs();
        row.longestCommand = gaps_->LongestMs(0);
        row.longestAfter = gaps_->LongestMs(1);
        row.paints = gaps_->Paints();
        row.plays = table_->model()->rowCount();
        row.noted = gaps_->Noted();
        return row;
    }

    void Open() { form_->OpenDictionary1->trigger(); }
    void Tiles(const QString& ownName)
    {
        for (QAction* a : form_->TileSets->actions())
            if (a->text() == ownName) {
                a->trigger();
                return;
            }
        std::fprintf(stderr, "no tile set %s\n", qPrintable(ownName));
        std::exit(1);
    }
    void Add(const QString& word)
    {
        form_->PageControl1->setCurrentWidget(form_->TabSheet4);
        form_->Edit4->setText(word);
        form_->Button1->click();
    }
    std::size_t Words() const { return form_->Document().Words()->Count(); }

private:
    QTemporaryDir dir_;
    ChangeDialogs dialogs_;
    std::unique_ptr<qvtest::Form1> form_;
    TFormBoard* board_ = nullptr;
    BoardView* view_ = nullptr;
    QLineEdit* rack_ = nullptr;
    QLabel* status_ = nullptr;
    QAbstractItemView* table_ = nullptr;
    std::unique_ptr<qvtest::PaintGaps> gaps_;
};

// A gap belongs to where it began: a command that blocks ends its gap only
// once it has returned.
const char* Phase(const Row& row, const qvtest::PaintGaps::Gap& gap)
{
    return gap.endMs - gap.ms < row.pressedAt ? "in the change's command" : "after the press";
}

void Print(const std::vector<Row>& rows, std::size_t words)
{
    std::printf("platform %s, %zu words; times in ms\n\n", qPrintable(QApplication::platformName()), words);
    std::printf("%-16s %8s %9s %8s %8s %8s %8s %8s %7s %6s\n", "change", "command", "to answer", "press", "status",
                "max gap", "in cmd", "after", "paints", "plays");
    for (const Row& r : rows)
        std::printf("%-16s %8.0f %9.0f %8.0f %8lld %8.0f %8.0f %8.0f %7d %6d\n", r.change.c_str(), r.handler,
                    r.total, r.answer, r.status, r.longest, r.longestCommand, r.longestAfter, r.paints, r.plays);
    std::printf("\ncommand: the change's own command until it returned; to answer: from the change until the "
                "plays were listed;\npress: from Find to that; status: the time the status line reports;\n"
                "max gap: the longest time without a repaint; in cmd, after: of the gaps that began in the "
                "command, after it\n");
    for (const Row& r : rows) {
        if (r.noted.empty())
            continue;
        std::printf("\n%s: gaps of %.0f ms or more\n", r.change.c_str(), qvtest::PaintGaps::kNotedMs);
        for (const qvtest::PaintGaps::Gap& g : r.noted)
            std::printf("  %6.0f ms, ended at %6.0f ms (%s)\n", g.ms, g.endMs, Phase(r, g));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qv::UseProgramStyle();
    const QString list = QFileInfo(argc > 1 ? QString::fromLocal8Bit(argv[1]) : "/usr/share/dict/polish").absoluteFilePath();
    if (!QFileInfo(list).isFile()) {
        std::fprintf(stderr, "no word list %s (Debian package wpolish)\n", qPrintable(list));
        return 77;
    }
    // The tile sets and layouts are found in the current folder, as for the
    // program in data/.
    QDir::setCurrent(QStringLiteral(QV_DATA_DIR));
    std::vector<Row> rows;
    std::size_t words = 0;
    {
        Bench bench(list);
        rows.push_back(bench.Measure("Open", [&] { bench.Open(); }));
        rows.push_back(bench.Measure("Tile set Polski", [&] { bench.Tiles(QStringLiteral("Polski")); }));
        rows.push_back(bench.Measure("Add", [&] { bench.Add(QStringLiteral("zzzkwak")); }));
        words = bench.Words();
    }
    Print(rows, words);
    return 0;
}
