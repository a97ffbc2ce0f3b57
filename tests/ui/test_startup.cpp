// Start-up and close of the main window with settings and dictionary paths a
// user can get wrong, offscreen, with every dialog answered from a script.
#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "WindowTest.h"
#include "tests/support/AsNobody.h"
#include "tests/support/CacheFolder.h"
#include "tests/support/HangGuard.h"

#include "settings/StoredSettings.h"
#include "ui/platform/SortedListBox.h"
#include "ui/platform/StatusPanels.h"
#include "tests/support/MainWindow.h"
#include "ui/frmMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <climits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using qvtest::ItemsOf;
using qvtest::ReadAll;
using qvtest::WriteAll;

// A stored position the window cannot keep, where it lands depends on the
// title bar's height.
const QPoint kBroughtIn(INT_MIN, INT_MIN);

} // namespace

class StartupTest : public qvtest::WindowTest {
    Q_OBJECT

    std::unique_ptr<qvtest::Form1> MakeForm() { return std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir()); }
    QByteArray Ini() const { return ReadAll(Path("quorvel.ini")); }

    // The read-only folder test takes the write bit off folder_, and entries can only be removed
    // from a directory its owner may write to and enter. The bits are put back here and not at the
    // end of that test, because a failed QVERIFY or a QSKIP returns from the test at once.
    void AfterLeave() override
    {
        QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

private slots:

    // The path is cut at the NUL when it is read, so the close writes it back
    // cleanly, run after run.
    void nulInASettingsValueStillLetsTheCloseSave()
    {
        WriteAll(Path("twx.txt"), "CAT\r\nDOG\r\n");
        // The length is given because a QByteArray built from a plain char pointer would end at
        // the NUL. It counts 14 bytes for the section line, 18 up to the NUL, 5 for the NUL and
        // "junk", and 2 for the line end: 39.
        WriteAll(Path("quorvel.ini"), QByteArray("[Dictionary]\r\nDictionary=twx.txt\0junk\r\n", 39) +
                                          "[Window]\r\nPosX=40\r\nPosY=30\r\n");
        // The first run reads the value with the NUL in it, the second reads what the first one's
        // close wrote, so both must give the same path and the same file.
        for (int run = 0; run < 2; ++run) {
            auto form = MakeForm();
            QCOMPARE(form->Document().Path(), std::string("twx.txt"));
            QCOMPARE(form->Document().Words()->Count(), std::size_t(2));
            QCOMPARE(form->Loc->text(), QString("Loc.:twx.txt"));
            QVERIFY(form->close());
            QVERIFY(form->Document().Released());
            // Only the start is compared, since the close writes more keys after the position,
            // such as StayOnTop.
            QVERIFY2(Ini().startsWith("[Dictionary]\r\nDictionary=twx.txt\r\n[Window]\r\nPosX=40\r\nPosY=30\r\n"),
                     Ini().constData());
        }
    }

    // Saves of the settings and of the dictionary killed part-way left their
    // temporary files; a start removes the old ones.
    void startRemovesWhatKilledSavesLeft()
    {
        WriteAll(Path("twx.txt"), "CAT\r\nDOG\r\n");
        WriteAll(Path("quorvel.ini"), "[Dictionary]\r\nDictionary=twx.txt\r\n");
        const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
        for (const char* name : {".twx.txt.qvsave-Ab12Cd", ".quorvel.ini.qvsave-Zz9Yy8", ".twx.txt.qvsave-Fresh1",
                                 ".other.txt.qvsave-Ab12Cd"}) {
            WriteAll(Path(name), "LEFT\r\n");
            if (QByteArray(name) != ".twx.txt.qvsave-Fresh1") {
                QFile file(Path(name));
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.setFileTime(hourAgo, QFileDevice::FileModificationTime));
            }
        }
        auto form = MakeForm();
        QCOMPARE(form->Document().Words()->Count(), std::size_t(2));
        QVERIFY(!QFile::exists(Path(".twx.txt.qvsave-Ab12Cd")));
        QVERIFY(!QFile::exists(Path(".quorvel.ini.qvsave-Zz9Yy8")));
        QVERIFY(QFile::exists(Path(".twx.txt.qvsave-Fresh1")));
        QVERIFY(QFile::exists(Path(".other.txt.qvsave-Ab12Cd")));
        QVERIFY(form->close());
    }

    void dictionaryThatIsNotARegularFileIsRefused_data()
    {
        // With fifo set, no settings file is written and the FIFO sits under twx.txt, the name
        // used when none is stored. The other rows name their device in quorvel.ini.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("fifo");
        QTest::addRow("FIFO named twx.txt") << "twx.txt" << true;
        // Reading /dev/zero never reaches an end, while /dev/null ends at once and could pass for
        // an empty list. Both have to be refused for what they are, not for what they hold.
        QTest::addRow("/dev/zero") << "/dev/zero" << false;
        QTest::addRow("/dev/null") << "/dev/null" << false;
    }

    void dictionaryThatIsNotARegularFileIsRefused()
    {
        QFETCH(QString, path);
        QFETCH(bool, fifo);
        if (fifo)
            QCOMPARE(::mkfifo(qPrintable(Path(path)), 0600), 0);
        else
            WriteAll(Path("quorvel.ini"), "[Dictionary]\r\nDictionary=" + path.toUtf8() + "\r\n");
        // Queued before MakeForm(), because the error box comes up while the window is still being
        // built.
        dialogs_->ExpectError("Cannot open file " + path + ".");
        std::unique_ptr<qvtest::Form1> form;
        {
            // Opening a FIFO to read blocks until somebody opens it to write, and nobody does
            // here. The guard covers just the building of the window; form is declared outside the
            // block so that it outlives it.
            HangGuard guard(30);
            form = MakeForm();
        }
        QVERIFY(!form->Document().Released());
        QCOMPARE(form->Document().Words()->Count(), std::size_t(0));
        // A refused dictionary leaves no words and bare labels, but its path is kept. The close
        // then stores that same path again, so the user's setting is not replaced by another name.
        QCOMPARE(form->Document().Path(), path.toStdString());
        QCOMPARE(form->DictionarySize->text(), QString("Dictionary size:"));
        QCOMPARE(form->DictionaryWords->text(), QString("Dictionary words:"));
        QCOMPARE(form->Loc->text(), QString("Loc.:"));
        QVERIFY(form->close());
        QCOMPARE(qv::ReadStoredSettings(Path("quorvel.ini").toStdString()).dictionaryPath, path.toStdString());
    }

    void storedPositionSurvivesCloseAndRestart_data()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QTest::addColumn<QByteArray>("window");
        QTest::addColumn<QPoint>("pos");
        // The two ends of a 32-bit int, where adding a width or a height to the position can
        // overflow. A position wholly off the screen gives way to (285, 95).
        QTest::addRow("largest x, smallest y") << QByteArray("PosX=2147483647\r\nPosY=-2147483648\r\n")
                                               << QPoint(285, 95);
        QTest::addRow("smallest x, largest y") << QByteArray("PosX=-2147483648\r\nPosY=2147483647\r\n")
                                               << QPoint(285, 95);
        // The same pair as in the first row: $7FFFFFFF is 2147483647, and $80000000 taken as a
        // signed 32-bit number is -2147483648.
        QTest::addRow("hex patterns") << QByteArray("PosX=$7FFFFFFF\r\nPosY=$80000000\r\n") << QPoint(285, 95);
        // QRect::right() is the last column inside, so one more is the first outside: on a screen
        // 800 wide starting at 0, right() is 799 and PosX is 800.
        QTest::addRow("past the screen's right edge")
            << QByteArray("PosX=" + QByteArray::number(screen.right() + 1) + "\r\nPosY=10\r\n") << QPoint(285, 95);
        QTest::addRow("partly off the left") << QByteArray("PosX=-100\r\nPosY=50\r\n") << QPoint(-100, 50);
        // The title bar must show: the window comes down and right onto the screen.
        QTest::addRow("title bar above the top-left") << QByteArray("PosX=-100\r\nPosY=-50\r\n") << QPoint(0, 0);
        QTest::addRow("corner at the bottom-right")
            << QByteArray("PosX=" + QByteArray::number(screen.right() - 10) + "\r\nPosY=" +
                          QByteArray::number(screen.bottom() - 10) + "\r\n")
            << kBroughtIn;
    }

    void storedPositionSurvivesCloseAndRestart()
    {
        QFETCH(QByteArray, window);
        QFETCH(QPoint, pos);
        WriteAll(Path("twx.txt"), "CAT\r\n");
        WriteAll(Path("quorvel.ini"), "[Window]\r\n" + window);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The second run starts from the position the first one stored, which shows that a
        // corrected position is stable and does not creep from one start to the next.
        for (int run = 0; run < 2; ++run) {
            auto form = MakeForm();
            if (pos == kBroughtIn) {
                // Its right edge on the screen's, its title bar just above the bottom.
                QCOMPARE(form->frameGeometry().right(), screen.right());
                // With bottom() at 599, y has to lie from 540 to 588. The stored y was 589, so the
                // window must have moved up.
                QVERIFY(form->y() > screen.bottom() - 60 && form->y() < screen.bottom() - 10);
                // From here on the measured position is the expected one: the stored settings are
                // compared with it, and the second run skips this branch and must land on exactly
                // the same point.
                pos = form->pos();
            }
            QCOMPARE(form->pos(), pos);
            QVERIFY(form->close());
            const qv::StoredSettings s = qv::ReadStoredSettings(Path("quorvel.ini").toStdString());
            QCOMPARE(QPoint(s.posX, s.posY), pos);
        }
    }

    // Root ignores permission bits, so the close runs as the user nobody.
    void savesIntoAReadOnlyFolder()
    {
        const qvtest::CacheFolder cache; // where a save in place keeps its copy
        WriteAll(Path("twx.txt"), "CAT\r\n");
        WriteAll(Path("quorvel.ini"), "; mine\r\n[Window]\r\nPosX=20\r\nPosY=10\r\n");
        const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        QVERIFY(QFile::setPermissions(Path("twx.txt"), rw));
        QVERIFY(QFile::setPermissions(Path("quorvel.ini"), rw));
        auto form = MakeForm();
        qvtest::AddUnsaved(form->Document(), "DOG");
        const auto rx = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        QVERIFY(QFile::setPermissions(folder_.path(), rx));
        dialogs_->ExpectAsk("Save changes to dictionary?", true);
        {
            AsNobody nobody;
            if (!nobody.ok())
                QSKIP("running as root without the right to change user: permissions are not enforced");
            QVERIFY(!QFile(Path("probe")).open(QIODevice::WriteOnly)); // the folder does refuse new files
            QVERIFY(form->close());
        }
        QVERIFY(form->Document().Released());
        QCOMPARE(ReadAll(Path("twx.txt")), QByteArray("CAT\r\nDOG\r\n"));
        QVERIFY2(Ini().startsWith("; mine\r\n[Window]\r\nPosX=20\r\nPosY=10\r\nStayOnTop=0\r\n"), Ini().constData());
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), (QStringList{"quorvel.ini", "twx.txt"}));
        QVERIFY(cache.Copies().empty());
    }

    // The rack searches take the rack as typed, blanks around it included (a
    // blank is a tile no word uses, and perfect matches are as long as all of
    // it); the pattern search trims it.
    void rackWithBlanksAround_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("matches");
        QTest::addColumn<QStringList>("perfect");
        // Trimmed, AXE, EAT and TAE would be perfect matches.
        QTest::addRow("words in rack") << 1 << QStringList{"AE", "AXE", "EAT", "TAE"} << QStringList{};
        // No word holds a blank.
        QTest::addRow("all words with rack") << 2 << QStringList{} << QStringList{};
        // AE, AXE and TAE have a letter before an E; EAT has none. A pattern search leaves the
        // perfect matches empty.
        QTest::addRow("pattern .E") << 3 << QStringList{"AE", "AXE", "TAE"} << QStringList{};
    }

    void rackWithBlanksAround()
    {
        QFETCH(int, option);
        QFETCH(QStringList, matches);
        QFETCH(QStringList, perfect);
        WriteAll(Path("twx.txt"), "AE\r\nAXE\r\nTAE\r\nAXES\r\nEAT\r\n");
        auto form = MakeForm();
        QRadioButton* options[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3};
        options[option - 1]->setChecked(true);
        // Five tiles as typed: two blanks, A, E and #, which can stand for one letter. AXE uses it
        // for X; AXES would need it for both X and S, so it is in no list. A perfect match would
        // need five letters, and the list has no such word.
        form->Edit1->setText(" AE# ");
        form->Edit2->setText(option == 3 ? ".E" : "");
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        QCOMPARE(form->Edit1->text(), QString(" AE# "));
        QCOMPARE(ItemsOf(form->ListBox1), matches);
        QCOMPARE(ItemsOf(form->ListBox2), perfect);
        QVERIFY(form->close());
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
