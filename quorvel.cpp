// Quorvel: finds the words a rack of tiles or a board pattern can make.
#include "ui/Dialogs.h"
#include "ui/HelpViewer.h"
#include "ui/ProgramStyle.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/frmRefine.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

bool HaveDisplay()
{
    const char* env[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    for (const char* name : env) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (!HaveDisplay()) {
        std::fprintf(stderr,
                     "quorvel: no display to open a window on (DISPLAY is not set).\n"
                     "Start it under a virtual display instead, e.g.:  xvfb-run -a quorvel\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.Quorvel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvel/icon32.png")));
    qv::UseProgramStyle();
    // Help, Contents and F1 open this file, relative to the current folder
    // (else the bundled one).
    qv::SetApplicationHelpFile(QStringLiteral("./QUORVEL.HLP"));

    qv::QtDialogs dialogs;
    // The main window first: closing it ends the program.
    auto form1 = std::make_unique<TForm1>(dialogs);
    auto form2 = std::make_unique<TForm2>(form1.get());
    auto form3 = std::make_unique<TForm3>(dialogs, form1.get());
    form1->show();
    const int rc = QApplication::exec();
    form3.reset();
    form2.reset();
    form1.reset();
    return rc;
}
