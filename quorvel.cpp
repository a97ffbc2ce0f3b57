// Quorvel: finds the words a rack of tiles or a board pattern can make.
#include "ui/platform/Dialogs.h"
#include "ui/platform/HelpViewer.h"
#include "ui/platform/ProgramStyle.h"
#include "ui/platform/Translations.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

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
    // The windows speak the user's language when it has a translation.
    qv::InstallTranslations(qv::TranslationsFolder(), qv::CurrentLocaleEnv());
    qv::UseProgramIdentity();
    qv::UseProgramStyle();
    // Help, Contents and F1 open this file, relative to the current folder
    // (else the bundled one).
    qv::SetApplicationHelpFile(QStringLiteral("./QUORVEL.HLP"));

    qv::QtDialogs dialogs;
    // The main window, which makes the About dialog and the Refine Wizard;
    // closing it ends the program.
    TForm1 form1(dialogs);
    form1.show();
    return QApplication::exec();
}
