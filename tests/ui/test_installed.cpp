// The window as an installed program runs it for an ordinary user: the
// executable's folder and the bundled word list cannot be written, the
// settings live under the user's config folder, and the user starts it from a
// home folder that holds no word list.
#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "WindowTest.h"
#include "tests/support/AsNobody.h"

#include "engine/words/WordList.h"
#include "tests/support/MainWindow.h"
#include "ui/frmMain.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <sys/stat.h>

namespace {

using qvtest::ReadAll;
using qvtest::WriteAll;

const QByteArray kBundled = "CAT\r\nDOG\r\nEMU\r\n";

} // namespace

// The scratch folder is the root: <root>/usr/bin (the program),
// <root>/usr/share/quorvel (its files), <root>/home (the current folder),
// <root>/config (XDG_CONFIG_HOME).
class InstalledTest : public qvtest::WindowTest {
    Q_OBJECT

    QByteArray oldXdg_;

    QString P(const QString& rel) const { return Path(rel); }

    static void Chmod(const QString& path, int mode)
    {
        QVERIFY(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)) == 0);
    }

    void SetUp() override
    {
        for (const char* d : {"usr/bin", "usr/share/quorvel", "home", "config"})
            QVERIFY(QDir(folder_.path()).mkpath(d));
        WriteAll(P("usr/share/quorvel/twx.txt"), kBundled);
        Chmod(P("usr/share/quorvel/twx.txt"), 0644);
        for (const char* d : {"", "usr", "usr/bin", "usr/share", "usr/share/quorvel"})
            Chmod(P(d), 0755);
        for (const char* d : {"home", "config"})
            Chmod(P(d), 0777);
        QDir::setCurrent(P("home"));
        oldXdg_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(P("config")));
    }

    void AfterLeave() override
    {
        if (oldXdg_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldXdg_);
    }

private slots:

    // Added words cannot go into the bundled list: Save and a close answered
    // Yes report it, the window stays open with the words, and Save as keeps
    // them. Nothing is written anywhere else meanwhile.
    void addedWordsSurviveTheReadOnlyBundledList()
    {
        const QString bundled = P("usr/share/quorvel/twx.txt");
        const QString cannot = QStringLiteral("Cannot create file %1.").arg(bundled);
        const QString ini = P("config/quorvel/quorvel.ini");
        AsNobody nobody;
        if (!nobody.ok())
            QSKIP("running as root without the right to change user: permissions are not enforced");

        auto form = std::make_unique<qvtest::Form1>(*dialogs_, P("usr/bin").toStdString() + "/");
        QCOMPARE(form->SettingsFile(), ini.toStdString());
        QCOMPARE(form->Document().Path(), std::string("twx.txt"));
        QCOMPARE(form->Document().Words()->Count(), std::size_t(3));
        QCOMPARE(form->Loc->text(), "Loc.:" + bundled);
        form->show();
        form->PageControl1->setCurrentWidget(form->TabSheet4);

        form->Edit4->setText("zebra");
        dialogs_->ExpectAsk("Do you want to add ZEBRA?", true);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY(form->Document().Modified());

        dialogs_->ExpectError(cannot);
        form->Save1->trigger();
        QVERIFY(form->Document().Modified());

        dialogs_->ExpectAsk("Save changes to dictionary?", true);
        dialogs_->ExpectError(cannot);
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        QVERIFY(!form->Document().Released());
        QCOMPARE(form->Document().Words()->Count(), std::size_t(4));
        QVERIFY(!QFile::exists(ini)); // the close stopped before the settings

        dialogs_->script.push_back({ScriptedDialogs::Step::Save, "Save dictionary as...", false, P("home/mine.txt")});
        form->Save2->trigger();
        QCOMPARE(ReadAll(P("home/mine.txt")), QByteArray("CAT\r\nDOG\r\nEMU\r\nZEBRA\r\n"));

        dialogs_->ExpectAsk("Save changes to dictionary?", false);
        QVERIFY(form->close());
        QVERIFY(form->Document().Released());

        QCOMPARE(ReadAll(bundled), kBundled);
        QCOMPARE(QDir(P("usr/share/quorvel")).entryList(QDir::Files), QStringList{"twx.txt"});
        QCOMPARE(QDir(P("usr/bin")).entryList(QDir::Files), QStringList{});
        QCOMPARE(QDir(P("home")).entryList(QDir::Files | QDir::Hidden), QStringList{"mine.txt"});
        // The settings keep the name as stored, and the next start reads them
        // from where this close wrote them.
        QVERIFY2(ReadAll(ini).startsWith("[Dictionary]\r\nDictionary=twx.txt\r\n"), ReadAll(ini).constData());
        WriteAll(ini, ReadAll(ini).replace("StayOnTop=0", "StayOnTop=1"));
        auto again = std::make_unique<qvtest::Form1>(*dialogs_, P("usr/bin").toStdString() + "/");
        QVERIFY(again->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(again->Document().Words()->Count(), std::size_t(3));
        QVERIFY(again->close());
    }
};

QTEST_MAIN(InstalledTest)
#include "test_installed.moc"
