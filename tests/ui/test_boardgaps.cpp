// The Board window keeps repainting while the main window's large word list
// changes and a Find waits for it to be prepared, timed with a clock; the
// time the answer reports counts that wait.
#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "WindowTest.h"

#include "tests/support/CacheFolder.h"
#include "tests/support/MainWindow.h"
#include "tests/support/PaintGaps.h"
#include "ui/BoardPlays.h"
#include "ui/BoardView.h"
#include "ui/frmBoard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Enough words that preparing them takes a few hundred ms (seconds under a
// sanitizer): a window that waited for it on its own thread would show a
// gap that long.
constexpr std::size_t kWords = 2'500'000;
// Shared, noisy machines pause a process now and then.
constexpr double kLongestGapMs = 250;
// What the status's clock may miss of the press: the key's delivery and
// the turn of the loop that sees the answer.
constexpr qint64 kMarginMs = 40;

using qvtest::CopyFolder;
using qvtest::WriteAll;

constexpr qv::SnapshotParts kBoardParts{false, false, true, false};

// Words made as an inflected language's are, stems of 3 to 7 letters with
// some of a few endings each, from a fixed sequence; each once and in order,
// as word lists come. Their board graph stays as small as a real list's.
std::vector<std::string> Generated(std::size_t count)
{
    static const char* const kEndings[] = {"",    "a",   "y",   "e",   "u",   "om",  "ami", "ach",
                                           "ow",  "em",  "owi", "ego", "emu", "ym",  "ych", "ymi"};
    std::vector<std::string> words;
    words.reserve(count + 16);
    uint64_t x = 0x9E3779B97F4A7C15u;
    const auto next = [&x] {
        x = x * 6364136223846793005u + 1442695040888963407u;
        return x >> 33;
    };
    while (words.size() < count) {
        std::string stem;
        for (uint64_t k = 0, length = 3 + next() % 5; k < length; ++k)
            stem += static_cast<char>('a' + next() % 26);
        for (uint64_t e = 0, endings = next(); e < 16; ++e)
            if (endings >> e & 1)
                words.push_back(stem + kEndings[e]);
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

QByteArray Joined(const std::vector<std::string>& words)
{
    QByteArray out;
    for (const std::string& w : words)
        out.append(w.data(), static_cast<qsizetype>(w.size())).append("\r\n");
    return out;
}

} // namespace

class BoardGapsTest : public qvtest::WindowTest {
    Q_OBJECT

    std::unique_ptr<qvtest::Form1> form_;
    TFormBoard* board_ = nullptr;

    void TearDown() override
    {
        board_ = nullptr;
        form_.reset();
    }

    // The main window with the Board window open and painted.
    void OpenWindows()
    {
        form_ = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        form_->show();
        form_->Control<QAction>("Board1")->trigger();
        board_ = form_->findChild<TFormBoard*>();
        QVERIFY(board_);
        QVERIFY(QTest::qWaitForWindowExposed(board_));
    }

    template <typename T>
    T* Board(const char* name) const
    {
        T* found = board_->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("the Board window has no %s", name);
        return found;
    }

    QAction* TileSet(const QString& ownName) const
    {
        for (QAction* a : form_->TileSets->actions())
            if (a->text() == ownName)
                return a;
        qFatal("no tile set %s", qPrintable(ownName));
    }

private slots:
    void initTestCase()
    {
        // Written once: every test function's folder gets a copy.
        const std::vector<std::string> words = Generated(kWords);
        count_ = words.size();
        big_ = Joined(words);
    }

    // The change, then Find at once: it waits for the list, the window
    // repainting all along, and the time it reports starts at the press.
    void changeThenFindKeepsPainting_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addRow("open") << "open";
        QTest::addRow("tile set") << "tile set";
        QTest::addRow("add") << "add";
    }

    void changeThenFindKeepsPainting()
    {
        QFETCH(QString, change);
        const bool open = change == "open";
        const bool add = change == "add";
        // A cache of its own, empty: parts an earlier run kept would make
        // the list ready too soon to measure the wait.
        const qvtest::CacheFolder cache;
        CopyFolder(QV_DATA_DIR "/tiles", Path("tiles"), "*.tiles");
        CopyFolder(QV_DATA_DIR "/boards", Path("boards"), "*.board");
        WriteAll(Path("big.txt"), big_);
        // Open starts from a small list; the set is switched on the large
        // one; a word is added to the large one once opened (and so sorted).
        WriteAll(Path("twx.txt"), open || add ? QByteArray("CAT\r\nCATS\r\nACT\r\n") : big_);
        OpenWindows();
        if (QTest::currentTestFailed())
            return;
        if (add) {
            dialogs_->script.push_back({ScriptedDialogs::Step::Open, "Open a dictionary file", false, Path("big.txt")});
            form_->OpenDictionary1->trigger();
        }
        if (!open) {
            QElapsedTimer started;
            started.start();
            while (!form_->Document().Ready() && started.elapsed() < 30'000)
                QTest::qWait(20);
            QVERIFY(form_->Document().Ready());
        }
        QLineEdit* rack = Board<QLineEdit>("RackEdit");
        rack->setText("AEINORZ");
        rack->setFocus();

        qvtest::PaintGaps gaps(board_, Board<BoardView>("BoardView1"));
        gaps.Start();
        if (open) {
            dialogs_->script.push_back({ScriptedDialogs::Step::Open, "Open a dictionary file", false, Path("big.txt")});
            form_->OpenDictionary1->trigger();
            QCOMPARE(form_->Document().Words()->Count(), count_);
        } else if (add) {
            form_->PageControl1->setCurrentWidget(form_->TabSheet4);
            form_->Edit4->setText("zzzkwak");
            dialogs_->ExpectAsk("Do you want to add ZZZKWAK?", true);
            form_->Button1->click();
            QCOMPARE(form_->Document().Words()->Count(), count_ + 1);
        } else {
            TileSet("Polski")->trigger();
            QCOMPARE(form_->Document().Tiles().EnglishName(), std::string("Polish"));
        }
        // Find must wait for the list: the command did not prepare it.
        QVERIFY(!form_->Document().Ready(kBoardParts));
        gaps.Mark();

        QElapsedTimer pressed;
        pressed.start();
        QTest::keyClick(rack, Qt::Key_Return);
        QVERIFY2(Board<QLabel>("StatusLine")->text().startsWith("Preparing word list... "),
                 qPrintable(Board<QLabel>("StatusLine")->text()));
        qint64 prepared = -1;
        while (board_->Searching() && pressed.elapsed() < 60'000) {
            QApplication::processEvents();
            if (prepared < 0 && form_->Document().Ready(kBoardParts))
                prepared = pressed.elapsed();
        }
        const qint64 answered = pressed.elapsed();
        gaps.Stop();
        QVERIFY(!board_->Searching());

        const double command = gaps.LongestMs(0), after = gaps.LongestMs(1);
        // The figures, for a machine near a bound.
        qInfo("longest gap %.0f ms in the command, %.0f ms after it; %d paints; prepared %lld ms and answered %lld "
              "ms after the press; said: %s",
              command, after, gaps.Paints(), prepared, answered, qPrintable(Board<QLabel>("StatusLine")->text()));
        QString noted;
        for (const qvtest::PaintGaps::Gap& g : gaps.Noted())
            noted += QString("\n  %1 ms, ended %2 ms after the change").arg(g.ms, 0, 'f', 0).arg(g.endMs, 0, 'f', 0);
        // The wait for the list and the search: the Board window's and the
        // prepared list's share.
        QVERIFY2(after < kLongestGapMs,
                 qPrintable(QString("the Board window went %1 ms without a repaint after the change's command:%2")
                                .arg(after, 0, 'f', 0)
                                .arg(noted)));
        // Open reads and sorts the list on the window's thread, in steps
        // that let it paint; an Add puts the one word in place.
        QVERIFY2(command < kLongestGapMs,
                 qPrintable(QString("the Board window went %1 ms without a repaint in the change's command:%2")
                                .arg(command, 0, 'f', 0)
                                .arg(noted)));
        // The wait must be long beside the margin, or the check below
        // could not tell a clock started after it.
        QVERIFY2(prepared > 4 * kMarginMs, qPrintable(QString("prepared %1 ms after the press").arg(prepared)));

        const QString status = Board<QLabel>("StatusLine")->text();
        const QRegularExpressionMatch m = QRegularExpression("^(\\d+) plays found in (\\d+) ms$").match(status);
        QVERIFY2(m.hasMatch(), qPrintable(status));
        // The placements; the exchanges and the pass are rows too.
        const auto* plays = static_cast<const BoardPlays*>(Board<QAbstractItemView>("PlayTable")->model());
        QVERIFY(plays->PlayTotal() == m.captured(1).toULongLong());
        QVERIFY(plays->Count() > 0 && std::size_t(plays->Count()) == plays->PlayTotal() + plays->Others());
        const qint64 said = m.captured(2).toLongLong();
        QVERIFY2(said >= answered - kMarginMs && said <= answered,
                 qPrintable(QString("said %1 ms, %2 ms from the press to the answer (prepared after %3 ms)")
                                .arg(said)
                                .arg(answered)
                                .arg(prepared)));
        if (add)
            dialogs_->ExpectAsk("Save changes to dictionary?", false);
        QVERIFY(form_->close());
    }

private:
    QByteArray big_;
    std::size_t count_ = 0;
};

QTEST_MAIN(BoardGapsTest)
#include "test_boardgaps.moc"
