// The main window and the dialogs on a real X display under a window manager
// that frames windows (openbox, started by run_under_wm.sh): where the window
// opens run after run, and the captions the window manager shows.
#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "WindowTest.h"

#include "settings/StoredSettings.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/HelpViewer.h"
#include "ui/platform/ProgramStyle.h"
#include "ui/frmAbout.h"
#include "tests/support/MainWindow.h"
#include "ui/frmMain.h"
#include "ui/frmRefine.h"
#include "settings/BoardSettings.h"
#include "ui/frmBoard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QMap>
#include <QRegularExpression>
#include <QWindow>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

using qvtest::WhenModalShows;
using qvtest::WriteAll;

// The caption the window manager reads: the window's _NET_WM_NAME.
QString ShownCaption(const QWidget* window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->windowHandle()->winId()),
                                          QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(10000))
        return QStringLiteral("<xprop did not answer>");
    // _NET_WM_NAME = "Quorvel"
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype quote = out.indexOf('"');
    if (quote < 0 || !out.endsWith('"'))
        return QStringLiteral("<%1>").arg(out);
    return out.mid(quote + 1, out.size() - quote - 2);
}

QString Run(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    return p.waitForFinished(10000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// Where the window manager shows the window, asked of the X server by the
// X tools rather than through Qt: the outer corner and the title bar's height.
struct Shown {
    QPoint corner;
    int title = 0;
    bool framed = false;
};

Shown AskX(const QWidget* window)
{
    const QString id = QString::number(window->windowHandle()->winId());
    Shown out;
    const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    static const QRegularExpression absX(QStringLiteral(R"(Absolute upper-left X:\s*(-?\d+))"));
    static const QRegularExpression absY(QStringLiteral(R"(Absolute upper-left Y:\s*(-?\d+))"));
    const auto x = absX.match(info), y = absY.match(info);
    const QString extents = Run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("-notype"),
                                                          QStringLiteral("_NET_FRAME_EXTENTS")});
    static const QRegularExpression four(QStringLiteral(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))"));
    const auto m = four.match(extents);
    if (!x.hasMatch() || !y.hasMatch() || !m.hasMatch())
        return out;
    out.title = m.captured(3).toInt();
    out.corner = QPoint(x.captured(1).toInt() - m.captured(1).toInt(), y.captured(1).toInt() - out.title);
    out.framed = true;
    return out;
}

// The window's outer rectangle on the X server, frame included, in device
// pixels; empty until the window manager has framed it.
QRect OuterOnX(const QWidget* window)
{
    const QString id = QString::number(window->windowHandle()->winId());
    const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const QString extents = Run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("-notype"),
                                                          QStringLiteral("_NET_FRAME_EXTENTS")});
    static const QRegularExpression field(QStringLiteral(R"((Absolute upper-left [XY]|Width|Height):\s*(-?\d+))"));
    QMap<QString, int> v;
    for (auto it = field.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        v[m.captured(1)] = m.captured(2).toInt();
    }
    static const QRegularExpression four(QStringLiteral(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))"));
    const auto m = four.match(extents);
    if (v.size() != 4 || !m.hasMatch())
        return {};
    const int left = m.captured(1).toInt(), right = m.captured(2).toInt();
    const int top = m.captured(3).toInt(), bottom = m.captured(4).toInt();
    return {v["Absolute upper-left X"] - left, v["Absolute upper-left Y"] - top, v["Width"] + left + right,
            v["Height"] + top + bottom};
}

// Waits until the window manager has framed the window and the window has
// settled where it goes: the same place four times in a row.
Shown Settled(QWidget* window)
{
    Shown last;
    int same = 0;
    (void)QTest::qWaitFor([&] {
        if (!window->isVisible() || window->findChild<QObject*>(QStringLiteral("qvOuterCornerKeeper")))
            return false;
        const Shown now = AskX(window);
        same = now.framed && now.corner == last.corner ? same + 1 : 0;
        last = now;
        return same >= 4;
    }, 10000);
    return same >= 4 ? last : Shown{};
}

// The X tools count device pixels, the settings file Qt's units. A corner
// placed in Qt's units shows within a device pixel per unit of scale of where
// it is asked for (a frame of odd width cannot be halved); exactly at scale 1.
QString CornerMismatch(const Shown& shown, QPoint asked)
{
    if (!shown.framed)
        return QStringLiteral("never settled");
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QPoint expected = asked * ratio;
    if ((shown.corner - expected).manhattanLength() <= qRound(2 * (ratio - 1)))
        return {};
    return QStringLiteral("shown at %1,%2 (device pixels), asked for %3,%4 at scale %5")
        .arg(shown.corner.x()).arg(shown.corner.y()).arg(asked.x()).arg(asked.y()).arg(ratio);
}

} // namespace

class UnderWmTest : public qvtest::WindowTest {
    Q_OBJECT

    void SetUp() override { WriteAll(Path("twx.txt"), "CAT\r\nDOG\r\n"); }

private slots:
    void initTestCase()
    {
        // As the program starts: its name and icon, and its style.
        qv::UseProgramIdentity();
        qv::UseProgramStyle();
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs a real X display");
    }


    // The stored corner is the window's outer one: a window nobody moves
    // stays put run after run, its title bar where the user can reach it.
    void positionStaysPutRunAfterRun_data()
    {
        QTest::addColumn<QByteArray>("window"); // the [Window] lines, "" = no settings file
        QTest::addColumn<QPoint>("opens");
        QTest::addRow("no settings file") << QByteArray() << QPoint(285, 95);
        QTest::addRow("stored") << QByteArray("PosX=40\r\nPosY=30\r\n") << QPoint(40, 30);
        QTest::addRow("top-left corner") << QByteArray("PosX=0\r\nPosY=0\r\n") << QPoint(0, 0);
        // Stored by an older version that crept up the screen.
        QTest::addRow("title bar above the screen") << QByteArray("PosX=279\r\nPosY=-25\r\n") << QPoint(279, 0);
        QTest::addRow("out of reach on the left") << QByteArray("PosX=-290\r\nPosY=95\r\n") << QPoint(0, 95);
    }

    void positionStaysPutRunAfterRun()
    {
        QFETCH(QByteArray, window);
        QFETCH(QPoint, opens);
        if (!window.isEmpty())
            WriteAll(Path("quorvel.ini"), "[Window]\r\n" + window);
        const QScreen* primary = QGuiApplication::primaryScreen();
        const qreal ratio = primary->devicePixelRatio();
        const QRect screen(QPoint(0, 0), primary->geometry().size() * ratio); // device pixels
        for (int run = 1; run <= 5; ++run) {
            auto form = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
            form->show();
            const Shown shown = Settled(form.get());
            QVERIFY2(shown.framed, qPrintable(QStringLiteral("run %1: never settled").arg(run)));
            QVERIFY2(shown.title >= 10, "openbox draws a title bar");
            const QString mismatch = CornerMismatch(shown, opens);
            QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("run %1: %2").arg(run).arg(mismatch)));
            QVERIFY(screen.contains(QRect(shown.corner, QSize(qRound(form->width() * ratio), shown.title))));
            QVERIFY(form->close());
            const qv::StoredSettings s = qv::ReadStoredSettings(Path("quorvel.ini").toStdString());
            QCOMPARE(QPoint(s.posX, s.posY), opens);
        }
    }

    // Always On Top makes the window anew; it comes back where it stood.
    void alwaysOnTopKeepsThePosition()
    {
        WriteAll(Path("quorvel.ini"), "[Window]\r\nPosX=200\r\nPosY=150\r\n");
        auto form = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        form->show();
        QVERIFY2(CornerMismatch(Settled(form.get()), QPoint(200, 150)).isEmpty(), "opens where stored");
        for (int toggle = 0; toggle < 2; ++toggle) {
            form->AlwaysOnTop1->trigger();
            const QString mismatch = CornerMismatch(Settled(form.get()), QPoint(200, 150));
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
        QVERIFY(form->close());
        const qv::StoredSettings s = qv::ReadStoredSettings(Path("quorvel.ini").toStdString());
        QCOMPARE(QPoint(s.posX, s.posY), QPoint(200, 150));
    }

    // The Board window opens where it stood, framed, with its own caption,
    // finds plays on the worker thread while the display runs, and keeps its
    // corner and layout at the close.
    void boardWindowKeepsItsPlace()
    {
        QVERIFY(QDir().mkpath(Path("boards")));
        for (const QString& f : QDir(QV_DATA_DIR "/boards").entryList({"*.board"}, QDir::Files))
            QVERIFY(QFile::copy(QV_DATA_DIR "/boards/" + f, Path("boards/" + f)));
        WriteAll(Path("twx.txt"), "AT\r\nCAT\r\nCATS\r\nSCAT\r\nACT\r\nTA\r\n");
        WriteAll(Path("quorvel.ini"), "[Board]\r\nPosX=120\r\nPosY=70\r\nWidth=760\r\nHeight=520\r\nLayout=classic\r\n");
        auto form = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        form->show();
        form->Control<QAction>("Board1")->trigger();
        auto* board = form->findChild<TFormBoard*>();
        QVERIFY(board);
        const QString mismatch = CornerMismatch(Settled(board), QPoint(120, 70));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QCOMPARE(ShownCaption(board), QString("Board"));
        QTest::keyClicks(board->findChild<QWidget*>("BoardView1"), "CAT");
        auto* rack = board->findChild<QLineEdit*>("RackEdit");
        rack->setText("S");
        QTest::keyClick(rack, Qt::Key_Return);
        QTRY_VERIFY(!board->Searching());
        QVERIFY(board->findChild<QAbstractItemView*>("PlayTable")->model()->rowCount() > 0);
        QVERIFY(form->close());
        const std::optional<qv::BoardSettings> stored = qv::ReadBoardSettings(Path("quorvel.ini").toStdString());
        QVERIFY(stored.has_value());
        QCOMPARE(QPoint(stored->posX, stored->posY), QPoint(120, 70));
        QCOMPARE(stored->layout, std::string("classic"));
    }

    // Every window shows exactly its own caption, with nothing appended.
    void captionsAreExactlyTheirOwn()
    {
        auto form = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        form->show();
        QVERIFY(Settled(form.get()).framed);
        QCOMPARE(ShownCaption(form.get()), QString("Quorvel"));

        QString about;
        WhenModalShows([&](QWidget* w) {
            if (QTest::qWaitForWindowExposed(w))
                about = ShownCaption(w);
        });
        form->About1->trigger();
        QCOMPARE(about, QString("About:"));

        TForm3* wizard = form->RefineDialog;
        wizard->show();
        QVERIFY(QTest::qWaitForWindowExposed(wizard));
        QCOMPARE(ShownCaption(wizard), QString("Refine Wizard"));
        wizard->close();

        qv::QtDialogs real;
        QString question;
        WhenModalShows([&](QWidget* w) {
            if (QTest::qWaitForWindowExposed(w))
                question = ShownCaption(w);
        });
        QVERIFY(!real.Ask(form.get(), "Quorvel", "Save changes to dictionary?"));
        QCOMPARE(question, QString("Quorvel"));

        QString error;
        WhenModalShows([&](QWidget* w) {
            if (QTest::qWaitForWindowExposed(w))
                error = ShownCaption(w);
        });
        real.ShowError(form.get(), "Cannot open file x.");
        QCOMPARE(error, QString("Quorvel"));

        QString open;
        WhenModalShows([&](QWidget* w) {
            if (QTest::qWaitForWindowExposed(w))
                open = ShownCaption(w);
        });
        QVERIFY(real.OpenFile(form.get(), form->Opener).isEmpty());
        QCOMPARE(open, QString("Open a dictionary file"));

        QVERIFY(form->close());
    }

    // Every dialog opens whole on the screen, frame and title bar included,
    // at any scale (QT_SCALE_FACTOR=2 on a laptop's screen is the tight one).
    void dialogsFitTheScreen_data()
    {
        QTest::addColumn<QString>("dialog");
        for (const char* dialog : {"open", "open tile set", "save as", "question", "about", "wizard", "help"})
            QTest::addRow("%s", dialog) << QString(dialog);
    }

    void dialogsFitTheScreen()
    {
        QFETCH(QString, dialog);
        auto form = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        form->show();
        QVERIFY(Settled(form.get()).framed);
        const qreal ratio = form->screen()->devicePixelRatio();
        const QRect available = form->screen()->availableGeometry();
        const QRect screen(available.topLeft() * ratio, available.size() * ratio); // device pixels
        QRect outer;
        // Once the window manager has framed it and it has settled.
        const auto measure = [&](QWidget* w) {
            if (!QTest::qWaitForWindowExposed(w))
                return;
            QRect last;
            int same = 0;
            (void)QTest::qWaitFor([&] {
                const QRect now = OuterOnX(w);
                same = !now.isEmpty() && now == last ? same + 1 : 0;
                last = now;
                return same >= 3;
            }, 10000);
            outer = last;
        };
        qv::QtDialogs real;
        if (dialog == "help") {
            qv::SetApplicationHelpFile(QStringLiteral(QV_DATA_DIR "/QUORVEL.HLP"));
            form->Contents1->trigger();
            auto* help = form->findChild<qv::HelpViewer*>();
            QVERIFY(help);
            measure(help);
        } else {
            WhenModalShows(measure);
            if (dialog == "open")
                (void)real.OpenFile(form.get(), form->Opener);
            else if (dialog == "open tile set")
                (void)real.OpenFile(form.get(), form->TileSetOpener);
            else if (dialog == "save as")
                (void)real.SaveFile(form.get(), form->Saver);
            else if (dialog == "question")
                (void)real.Ask(form.get(), "Quorvel", "Save changes to dictionary?");
            else if (dialog == "about")
                form->About1->trigger();
            else if (dialog == "wizard")
                form->RefineDialog->exec();
        }
        QVERIFY2(!outer.isEmpty(), "framed by the window manager");
        QVERIFY2(screen.contains(outer), qPrintable(QStringLiteral("%1,%2 %3x%4 on a screen of %5x%6")
                                                        .arg(outer.x()).arg(outer.y()).arg(outer.width())
                                                        .arg(outer.height()).arg(screen.width()).arg(screen.height())));
        QVERIFY(form->close());
    }
};

QTEST_MAIN(UnderWmTest)
#include "test_underwm.moc"
