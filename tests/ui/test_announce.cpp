// What a screen reader hears after a search and after a word is chosen: the
// window on a real X display and accessibility bus (run_with_a11y.sh), and a
// listener on that bus, as Orca listens.
#include "ScriptedDialogs.h"
#include "TestSupport.h"

#include "ui/platform/Announcer.h"
#include "ui/platform/SortedListBox.h"
#include "tests/support/MainWindow.h"
#include "ui/frmBoard.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {

using qvtest::WriteAll;

} // namespace

class AnnounceTest : public QObject {
    Q_OBJECT

    qvtest::TempCurrentFolder folder_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    QProcess listener_;
    QStringList heard_;

    QString Path(const QString& name) const { return folder_.Path(name); }

    void Listen()
    {
        while (listener_.canReadLine())
            heard_ << QString::fromUtf8(listener_.readLine()).trimmed();
    }

    // Whether the listener hears a notification showing with this text.
    bool Hears(const QString& text)
    {
        const QString line = QStringLiteral("object:state-changed:showing|notification|%1|1").arg(text);
        return QTest::qWaitFor([&] {
            Listen();
            return heard_.contains(line);
        }, 10000);
    }

private slots:
    void initTestCase()
    {
        listener_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        listener_.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(QV_A11Y_LISTENER)});
        QVERIFY2(listener_.waitForStarted(10000), "the listener starts");
        QVERIFY2(QTest::qWaitFor([&] {
            Listen();
            return heard_.contains(QStringLiteral("ready"));
        }, 20000), qPrintable(heard_.join('\n')));
    }

    void cleanupTestCase()
    {
        listener_.kill();
        listener_.waitForFinished(5000);
    }

    void init()
    {
        QVERIFY(folder_.Enter());
        WriteAll(Path("twx.txt"), "ACT\r\nCAT\r\nTA\r\nDOG\r\n");
        dialogs_ = std::make_unique<ScriptedDialogs>();
    }

    void cleanup()
    {
        const QStringList problems = dialogs_->Problems();
        folder_.Leave();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The counts of every search and the points of a chosen word are spoken,
    // while the focus stays in the rack and the Find tab stays in front.
    void searchesAndPointsAreAnnounced()
    {
        qvtest::Form1 form(*dialogs_, folder_.AppDir());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* announcer = form.findChild<qv::Announcer*>();
        QVERIFY(announcer);
        QVERIFY(announcer->size().isEmpty()); // it shows nothing
        // The bridge learns of the listener asynchronously.
        QTest::qWait(1000);

        form.Edit1->setFocus();
        form.Edit1->setText("cat");
        QCOMPARE(form.Edit1->text(), QString("cat"));
        QCOMPARE(form.Document().Words()->Count(), std::size_t(4));
        QTest::keyClick(form.Edit1, Qt::Key_Return);
        QCOMPARE(form.ListBox1->Items().Count(), 3);
        QVERIFY2(Hears("Matches: 3 Perfect: 2"), qPrintable(heard_.join('\n')));
        QCOMPARE(QApplication::focusWidget(), form.Edit1);
        QCOMPARE(form.PageControl1->currentWidget(), form.TabSheet1);

        // Each search speaks, even one with the same counts.
        heard_.clear();
        QTest::keyClick(form.Edit1, Qt::Key_Return);
        QVERIFY2(Hears("Matches: 3 Perfect: 2"), qPrintable(heard_.join('\n')));
        form.Edit1->setText("DOGS");
        QTest::keyClick(form.Edit1, Qt::Key_Return);
        QVERIFY2(Hears("Matches: 1 Perfect: 0"), qPrintable(heard_.join('\n')));
        QCOMPARE(QApplication::focusWidget(), form.Edit1);

        form.PageControl1->setCurrentWidget(form.TabSheet2);
        form.ListBox1->setFocus();
        form.ListBox1->setCurrentIndex(form.ListBox1->model()->index(0, 0));
        QCOMPARE(form.Label4->text(), QString("Points: 5"));
        QVERIFY2(Hears("Points: 5"), qPrintable(heard_.join('\n')));
        QCOMPARE(QApplication::focusWidget(), form.ListBox1);
        QVERIFY(form.close());
    }

    // The Board window says what Undo and Redo changed, as they happen.
    void boardUndoAndRedoAreAnnounced()
    {
        qvtest::Form1 form(*dialogs_, folder_.AppDir());
        form.show();
        form.findChild<QAction*>(QStringLiteral("Board1"))->trigger();
        auto* board = form.findChild<TFormBoard*>();
        QVERIFY(board);
        QVERIFY(QTest::qWaitForWindowActive(board));
        QTest::qWait(1000);
        auto* view = board->findChild<QWidget*>(QStringLiteral("BoardView1"));
        view->setFocus();
        // Sent as the keyboard sends them: QTest's clicks miss a window that is
        // not active on this display.
        for (const QString& letter : {QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("T")}) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
            QApplication::sendEvent(view, &key);
        }
        QVERIFY(board->Edit().HasTiles());
        QVERIFY(board->findChild<QAction*>(QStringLiteral("Undo1"))->isEnabled());
        heard_.clear();
        board->findChild<QAction*>(QStringLiteral("Undo1"))->trigger();
        QVERIFY2(Hears("Undone: 3 tiles taken off from H8"), qPrintable(heard_.filter("notification").join('\n')));
        board->findChild<QAction*>(QStringLiteral("Redo1"))->trigger();
        QVERIFY2(Hears("Redone: 3 tiles placed from H8"), qPrintable(heard_.filter("notification").join('\n')));
        QVERIFY(form.close());
    }
};

QTEST_MAIN(AnnounceTest)
#include "test_announce.moc"
