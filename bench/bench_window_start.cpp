// The main window started on a list (Debian's Polish one with the Polish
// tiles unless another list and set are named), as a user starts it: the
// window made and shown, then at once a Go of a rack and a Find plays in the
// Board window. Prints the times from the window showing to each answer,
// and what making the window took before that. The cache folder is the
// user's as the environment gives it (XDG_CACHE_HOME): run twice for a warm
// start, or point XDG_CACHE_HOME at an empty folder for a cold one.
//
// Offscreen unless QT_QPA_PLATFORM names another platform.
// Usage: quorvel_window_start_bench [word list [tile set]]
#include "tests/support/MainWindow.h"
#include "ui/BoardView.h"
#include "ui/frmBoard.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/ProgramStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

class NoDialogs : public qv::Dialogs {
public:
    bool Ask(QWidget*, const QString&, const QString&) override { return false; }
    void Beep() override { std::fprintf(stderr, "beep\n"); }
    void ShowError(QWidget*, const QString& text) override
    {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
        std::exit(1);
    }
    QString OpenFile(QWidget*, qv::FileDialogState&) override { return {}; }
    QString SaveFile(QWidget*, qv::FileDialogState&) override { return {}; }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qv::UseProgramStyle();
    const QString list =
        QFileInfo(argc > 1 ? QString::fromLocal8Bit(argv[1]) : "/usr/share/dict/polish").absoluteFilePath();
    const QString tiles = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("Polski");
    if (!QFileInfo(list).isFile()) {
        std::fprintf(stderr, "no word list %s (Debian package wpolish)\n", qPrintable(list));
        return 77;
    }
    QDir::setCurrent(QStringLiteral(QV_DATA_DIR));
    QTemporaryDir dir;
    std::ofstream(dir.filePath("quorvel.ini").toStdString(), std::ios::binary)
        << "[Dictionary]\r\nDictionary=" << list.toStdString() << "\r\n[Letters]\r\nTileSet=" << tiles.toStdString()
        << "\r\n";
    NoDialogs dialogs;
    QElapsedTimer clock;
    clock.start();
    double made = 0, go = 0, find = 0;
    int words = 0, plays = 0;
    std::string status, set;
    {
        qvtest::Form1 form(dialogs, dir.path().toStdString() + "/");
        form.show();
        QApplication::processEvents();
        made = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        form.Edit1->setText(QStringLiteral("KOTARIE"));
        form.Button3->click();
        go = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        words = form.ListBox1->Items().Count();

        form.Control<QAction>("Board1")->trigger();
        auto* board = form.findChild<TFormBoard*>();
        auto* rack = board->findChild<QLineEdit*>("RackEdit");
        auto* table = board->findChild<QAbstractItemView*>("PlayTable");
        rack->setText(QStringLiteral("AEINORZ"));
        board->findChild<QAction*>("Find1")->trigger();
        while (board->Searching())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        find = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        plays = table->model()->rowCount();
        status = board->findChild<QLabel*>("StatusLine")->text().toStdString() + " / " +
                 board->findChild<QLabel*>("RackMessage")->text().toStdString();
        set = form.Document().Tiles().OwnName();
        form.close();
        QApplication::processEvents();
    }
    std::printf("made and shown %.0f ms; from then: Go answered at %.0f ms (%d words), Find plays at %.0f ms "
                "(%d plays)\n%s tiles; the Board window says: %s\n",
                made, go, words, find, plays, set.c_str(), status.c_str());
    return 0;
}
