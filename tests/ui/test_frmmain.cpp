// The main window driven as a user drives it, offscreen, with every dialog
// answered from a script.
#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "WindowTest.h"

#include "engine/tiles/LetterValues.h"
#include "settings/StoredSettings.h"
#include "ui/platform/Controls.h"
#include "ui/platform/ProgramStyle.h"
#include "ui/platform/SortedListBox.h"
#include "ui/platform/StatusPanels.h"
#include "tests/support/MainWindow.h"
#include "ui/frmMain.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyleOptionGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <fstream>
#include <memory>

namespace {

using qvtest::ItemsOf;
using qvtest::ReadAll;
using qvtest::WriteAll;

// The bundled dictionary's words in file order.
QStringList BundledWords()
{
    // Splitting at LF and trimming takes the CR off a CR LF line. Blank lines give no word, such
    // as the empty piece after the last line end. Order and duplicates are kept, because
    // sortZAMidSearchAppendsTheRest compares this list with the window's list position by
    // position.
    QStringList out;
    for (const QByteArray& line : ReadAll(QV_DATA_DIR "/twx.txt").split('\n')) {
        const QByteArray word = line.trimmed();
        if (!word.isEmpty())
            out << QString::fromLatin1(word);
    }
    return out;
}

// What AT-SPI "Press" on a page tab does.
void PressAccessibleTab(QTabBar* tabs, int index)
{
    // A QVERIFY that fails here records the failure but returns only from this helper, so the
    // calling test goes on and meets its own checks with the page unchanged.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs);
    QVERIFY(bar);
    QAccessibleInterface* tab = bar->child(index);
    // The page index serves directly as the child index of the tab bar's accessible interface.
    QVERIFY(tab && tab->actionInterface());
    QVERIFY(tab->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The tooltip a pause of the mouse at pos shows, or "" for none.
QString ToolTipAt(QWidget* widget, QPoint pos)
{
    // Hiding takes a moment.
    QToolTip::hideText();
    // The marker text matches no expected tooltip, so a tooltip left from an earlier call fails
    // the comparison and is not taken for the new one.
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000))
        return QStringLiteral("<an earlier tooltip stays>");
    // The event carries the position twice, in widget and in screen coordinates. sendEvent
    // delivers it before returning, so visibility can be read straight afterwards without a wait.
    QHelpEvent help(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The name a screen reader would be given. A missing interface returns a marker instead of an
// empty string, so a failed comparison tells "no interface" from "no name".
QString AccessibleName(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// The exact bytes a close writes when no settings file existed and nothing was changed. Section
// order, key order and the CR LF line ends all count, since tests compare the whole file. The two
// letter texts come from the engine's constants, so a change there needs no edit here.
const QByteArray kDefaultIni = QByteArray("[Dictionary]\r\nDictionary=twx.txt\r\n[Letters]\r\nLetters=") +
                               qv::kLettersConstant + "\r\nLetterValues=" + qv::kDefaultLetterValues +
                               "\r\n[Window]\r\nPosX=285\r\nPosY=95\r\nStayOnTop=0\r\n";

// A small dictionary in no particular order, with a duplicate and a lower-case line.
const QByteArray kWords = "TACT\r\nCAT\r\nCATS\r\nACTS\r\nTACO\r\nDOG\r\nquiz\r\nQUA\r\nQUIZ\r\nSTARE\r\n"
                          "STARS\r\nSTAR\r\nCAT\r\nAB\r\nBA\r\nAA\r\n";

} // namespace

class FrmMainTest : public qvtest::WindowTest {
    Q_OBJECT

    std::unique_ptr<qvtest::Form1> MakeForm(const QString& appSub = {})
    {
        // The folder is passed with a closing slash. An empty appSub means the test's own folder;
        // a name picks an entry below it, which need not be a folder: one case passes a plain file
        // to make writing there impossible.
        const std::string appDir = (appSub.isEmpty() ? folder_.path() : Path(appSub)).toStdString() + "/";
        return std::make_unique<qvtest::Form1>(*dialogs_, appDir);
    }
    // Presses Go by mouse, as a user does.
    static void Go(qvtest::Form1& form) { QTest::mouseClick(form.Button3, Qt::LeftButton); }

private slots:
    // QtTest calls this once before the first case, so every window here is built and measured
    // under the program's style and not the platform's default one.
    void initTestCase() { qv::UseProgramStyle(); }

    void startsWithDefaultsAndWritesSettingsAtClose()
    {
        // CAT and DOG take 5 bytes each with their CR LF and the blank line takes 2, which gives
        // the 12 bytes expected below. The blank line also counts as an entry, hence 3 words and
        // not 2.
        WriteAll(Path("twx.txt"), "CAT\r\nDOG\r\n\r\n");
        auto form = MakeForm();
        QCOMPARE(form->windowTitle(), QString("Quorvel"));
        QCOMPARE(form->pos(), QPoint(285, 95));
        QVERIFY(!form->StayOnTop());
        QVERIFY(!form->AlwaysOnTop1->isChecked());
        QCOMPARE(form->Document().Path(), std::string("twx.txt"));
        QCOMPARE(form->Document().LetterValues(), std::string(qv::kDefaultLetterValues));
        QCOMPARE(form->Document().Words()->Count(), std::size_t(3));
        QCOMPARE(form->DictionarySize->text(), QString("Dictionary size: 12 bytes"));
        QCOMPARE(form->DictionaryWords->text(), QString("Number of words (est!): 3"));
        QCOMPARE(form->Loc->text(), QString("Loc.:twx.txt"));
        QVERIFY(!form->Document().Modified());

        // close() hides the window but the unique_ptr still owns it, so its status bar and
        // document can be inspected afterwards. No question is scripted, since an unmodified
        // dictionary must close without one and keep its bytes.
        QVERIFY(form->close());
        QCOMPARE(form->StatusBar1->PanelText(1), QString("Closing application"));
        QVERIFY(form->Document().Released());
        QCOMPARE(ReadAll(Path("quorvel.ini")), kDefaultIni);
        QCOMPARE(ReadAll(Path("twx.txt")), QByteArray("CAT\r\nDOG\r\n\r\n"));
    }

    // QtTest runs readsWindowSettings once for each row added here. The column names and types
    // must agree with the QFETCH lines there.
    void readsWindowSettings_data()
    {
        QTest::addColumn<QByteArray>("window");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("onTop");
        // Both spellings are hexadecimal: 0x20 and $20 each give 2 * 16 = 32.
        QTest::addRow("hex 0x and $") << QByteArray("PosX=0x20\r\nPosY=$20\r\n") << QPoint(32, 32) << false;
        // A value counts only if all of it is a number. 40px is not read as 40 but gives way to
        // the default 285, as abc does to 95.
        QTest::addRow("junk gives defaults") << QByteArray("PosX=40px\r\nPosY=abc\r\n") << QPoint(285, 95) << false;
        QTest::addRow("names in any case") << QByteArray("posx=10\r\nPOSY = 20 \r\nstayontop=1\r\n") << QPoint(10, 20)
                                           << true;
        // A number other than 0, negative ones included, switches the option on. The rows below
        // show that words such as true and yes are not numbers and leave it off, as does an empty
        // value.
        QTest::addRow("StayOnTop 2") << QByteArray("StayOnTop=2\r\n") << QPoint(285, 95) << true;
        QTest::addRow("StayOnTop -1") << QByteArray("StayOnTop=-1\r\n") << QPoint(285, 95) << true;
        QTest::addRow("StayOnTop 0") << QByteArray("StayOnTop=0\r\n") << QPoint(285, 95) << false;
        QTest::addRow("StayOnTop true") << QByteArray("StayOnTop=true\r\n") << QPoint(285, 95) << false;
        QTest::addRow("StayOnTop yes") << QByteArray("StayOnTop=yes\r\n") << QPoint(285, 95) << false;
        QTest::addRow("StayOnTop empty") << QByteArray("StayOnTop=\r\n") << QPoint(285, 95) << false;
    }

    void readsWindowSettings()
    {
        QFETCH(QByteArray, window);
        QFETCH(QPoint, pos);
        QFETCH(bool, onTop);
        WriteAll(Path("twx.txt"), "CAT\r\n");
        // The section name is in capitals although the program writes it as [Window], so every row
        // also checks that sections are found whatever their case.
        WriteAll(Path("quorvel.ini"), "[WINDOW]\r\n" + window);
        auto form = MakeForm();
        QCOMPARE(form->pos(), pos);
        QCOMPARE(form->StayOnTop(), onTop);
        QCOMPARE(form->AlwaysOnTop1->isChecked(), onTop);
        // The close rewrites the file from the window's state. Reading it back shows that odd
        // spellings such as $20 or StayOnTop=2 survive the round trip in meaning, not in form.
        QVERIFY(form->close());
        // What was read is what the next start finds.
        const qv::StoredSettings back = qv::ReadStoredSettings(Path("quorvel.ini").toStdString());
        QCOMPARE(QPoint(back.posX, back.posY), pos);
        QCOMPARE(back.stayOnTop, onTop);
    }

    void alwaysOnTopIsWhatTheNextStartRestores()
    {
        WriteAll(Path("twx.txt"), "CAT\r\n");
        // A position other than the default 285, 95, so a window that fell back to the default
        // would be noticed.
        WriteAll(Path("quorvel.ini"), "[Window]\r\nPosX=40\r\nPosY=50\r\n");
        auto form = MakeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Qt hides a window when its flags are set anew through setWindowFlags, and showing it
        // again may move it. The checks below therefore ask for visibility and position as well as
        // for the option itself.
        form->AlwaysOnTop1->trigger();
        QVERIFY(form->StayOnTop());
        QVERIFY(form->AlwaysOnTop1->isChecked());
        QVERIFY(form->isVisible());
        QCOMPARE(form->pos(), QPoint(40, 50));
        QVERIFY(form->close());
        QVERIFY(qv::ReadStoredSettings(Path("quorvel.ini").toStdString()).stayOnTop);
    }

    void lettersKeyIsNeverReadAndAlwaysRewritten()
    {
        WriteAll(Path("twx.txt"), "CAT\r\n");
        // Only LetterValues is taken from this section. The edited Letters value must have no
        // effect on the document and must be gone after the close.
        WriteAll(Path("quorvel.ini"), "; mine\r\n[Letters]\r\nLetters=edited\r\nLetterValues=2,2\r\n");
        auto form = MakeForm();
        QCOMPARE(form->Document().LetterValues(), std::string("2,2"));
        QVERIFY(form->close());
        // The whole file is compared to pin how an existing file is updated: the remark and the
        // [Letters] section keep their place at the top, keys are replaced or added within it, and
        // missing sections follow at the end. A fresh file starts with [Dictionary] instead.
        QCOMPARE(ReadAll(Path("quorvel.ini")),
                 QByteArray("; mine\r\n[Letters]\r\nLetters=") + qv::kLettersConstant +
                     "\r\nLetterValues=2,2\r\n[Dictionary]\r\nDictionary=twx.txt\r\n[Window]\r\nPosX=285\r\n"
                     "PosY=95\r\nStayOnTop=0\r\n");
    }

    void missingDictionaryShowsOneErrorAndRunsOn_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("message");
        QTest::addColumn<std::string>("path");
        QTest::addRow("default file absent") << QByteArray() << "Cannot open file twx.txt." << std::string("twx.txt");
        // Ends in a blank, so no full stop is added.
        QTest::addRow("empty Dictionary key") << QByteArray("[Dictionary]\r\nDictionary=\r\n")
                                              << "Cannot open file " << std::string();
    }

    void missingDictionaryShowsOneErrorAndRunsOn()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, message);
        QFETCH(std::string, path);
        // The first row has no settings text, and then no file is written at all, so the default
        // dictionary name applies.
        if (!ini.isEmpty())
            WriteAll(Path("quorvel.ini"), ini);
        // Scripted before MakeForm because the dictionary is opened while the window is
        // constructed.
        dialogs_->ExpectError(message);
        auto form = MakeForm();
        QVERIFY(!form->Document().Released());
        QCOMPARE(form->Document().Words()->Count(), std::size_t(0));
        QCOMPARE(form->Document().Path(), path);
        QVERIFY(!form->Document().Modified());
        // All three labels keep their bare captions. After a successful load the second one would
        // read "Number of words (est!):" and not "Dictionary words:".
        QCOMPARE(form->DictionarySize->text(), QString("Dictionary size:"));
        QCOMPARE(form->DictionaryWords->text(), QString("Dictionary words:"));
        QCOMPARE(form->Loc->text(), QString("Loc.:"));
        QVERIFY(form->close());
        // The path is written back although it could not be opened, so a dictionary that is
        // missing for one session is not forgotten. An empty path stays empty and is not replaced
        // by twx.txt.
        QCOMPARE(qv::ReadStoredSettings(Path("quorvel.ini").toStdString()).dictionaryPath, path);
    }

    void closeOffersToSaveChangedDictionary_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QByteArray>("after");
        // With No the file keeps its LF line end and its unfinished last line. With Yes the whole
        // file is written anew, so the old lines get CR LF too, not just the added EEL.
        QTest::addRow("No keeps the file") << false << QByteArray("CAT\nDOG");
        QTest::addRow("Yes rewrites it with CR LF") << true << QByteArray("CAT\r\nDOG\r\nEEL\r\n");
    }

    void closeOffersToSaveChangedDictionary()
    {
        QFETCH(bool, yes);
        QFETCH(QByteArray, after);
        WriteAll(Path("twx.txt"), "CAT\nDOG");
        auto form = MakeForm();
        qvtest::AddUnsaved(form->Document(), "EEL");
        dialogs_->ExpectAsk("Save changes to dictionary?", yes);
        QVERIFY(form->close());
        // One caption means one dialog: the question is asked a single time and nothing else is
        // reported.
        QCOMPARE(dialogs_->captions, QStringList{"Quorvel"});
        QCOMPARE(ReadAll(Path("twx.txt")), after);
        QCOMPARE(ReadAll(Path("quorvel.ini")), kDefaultIni);
        QVERIFY(form->Document().Modified()); // the close leaves it as it found it
    }

    void dictionaryThatCannotBeWrittenStopsTheClose()
    {
        // The dictionary's folder goes away while the program runs.
        QVERIFY(QDir().mkpath(Path("gone")));
        WriteAll(Path("gone/words.txt"), "CAT\r\n");
        const std::string target = Path("gone/words.txt").toStdString();
        // The settings name the dictionary by its full path, which the error message must repeat.
        WriteAll(Path("quorvel.ini"), QByteArray("[Dictionary]\r\nDictionary=") + target.c_str() + "\r\n");
        auto form = MakeForm();
        // The removal has to come after the load and before the close: earlier the dictionary
        // would not open, later the save would succeed.
        QVERIFY(QDir(Path("gone")).removeRecursively());
        // With the settings file gone, its absence after the refused close proves that the close
        // stopped before the settings were written.
        QVERIFY(QFile::remove(Path("quorvel.ini")));
        qvtest::AddUnsaved(form->Document(), "DOG");
        dialogs_->ExpectAsk("Save changes to dictionary?", true);
        dialogs_->ExpectError(QString::fromStdString("Cannot create file " + target + "."));
        // The script is used up in order: the question is answered with Yes, the save fails and
        // reports it, and the close is refused. The document must stay loaded, because the added
        // word exists nowhere else.
        QVERIFY(!form->close());
        QVERIFY(!form->Document().Released());
        QVERIFY(!QFile::exists(Path("quorvel.ini")));

        // The next close asks again; No lets it finish.
        dialogs_->ExpectAsk("Save changes to dictionary?", false);
        QVERIFY(form->close());
        QVERIFY(form->Document().Released());
        QVERIFY(QFile::exists(Path("quorvel.ini")));
    }

    void settingsThatCannotBeWrittenStillLetTheProgramClose()
    {
        WriteAll(Path("twx.txt"), "CAT\r\n");
        // A plain file under this name makes every path below it impossible to create. It stands
        // in for the program's folder and for the config folder alike.
        WriteAll(Path("blocker"), "a file where the folder should be");
        // Neither beside the program nor in the config folder.
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Path("blocker")));
        // The message names the path in the config folder, so a single error is expected for the
        // two failed places, and it is about the fallback.
        dialogs_->ExpectError(QString("Unable to write to %1.").arg(Path("blocker/quorvel/quorvel.ini")));
        auto form = MakeForm("blocker");
        QVERIFY(form->close());
        // The variable belongs to the whole process and later cases read it too. It is restored
        // only after the close, since that is when the settings are written.
        qputenv("XDG_CONFIG_HOME", oldConfig);
        QVERIFY(form->Document().Released());
    }

    void goRunsTheCheckedSearch_data()
    {
        // Option 1 lists words that can be laid from the rack, 2 words that hold all its letters,
        // and 3 words that fit the pattern with the rack's help. Matches are expected in
        // alphabetical order without regard to case, not in the order of kWords.
        QTest::addColumn<QString>("rack");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("matches");
        QTest::addColumn<QStringList>("perfect");
        // The blank also covers a letter whose own tile is already taken (TACT, AA).
        QTest::addRow("rack CAT#") << "CAT#" << "" << 1
                                   << QStringList{"AA", "AB", "ACTS", "BA", "CAT", "CAT", "CATS", "TACO", "TACT"}
                                   << QStringList{"ACTS", "CATS", "TACO", "TACT"};
        // With two tiles, a perfect match is a word that uses both. AB takes the A and lets the
        // blank be B; AA takes the A and lets the blank be the second A.
        QTest::addRow("rack A#") << "A#" << "" << 1 << QStringList{"AA", "AB", "BA"} << QStringList{"AA", "AB", "BA"};
        // Letter case never decides a match: quiz is listed as stored.
        QTest::addRow("all with QU#") << "QU#" << "" << 2 << QStringList{"QUA", "quiz", "QUIZ"} << QStringList{"QUA"};
        QTest::addRow("nothing found") << "ZZZ" << "" << 1 << QStringList{} << QStringList{};
        // Each dot is one letter from the rack. STARE takes A and E; STARS takes A and lets the
        // blank be S. STAR is too short for five places. Neither word uses all three tiles, so
        // none is perfect.
        QTest::addRow("pattern ST.R.") << "AE#" << "ST.R." << 3 << QStringList{"STARE", "STARS"} << QStringList{};
        // A pattern need not start the word: STAR holds TAR, and the rack pays for the S. STARE
        // would also need an E and STARS a second S. STAR uses up the rack, yet no perfect match
        // is expected here.
        QTest::addRow("pattern TAR") << "S" << "TAR" << 3 << QStringList{"STAR"} << QStringList{};
    }

    void goRunsTheCheckedSearch()
    {
        QFETCH(QString, rack);
        QFETCH(QString, pattern);
        QFETCH(int, option);
        QFETCH(QStringList, matches);
        QFETCH(QStringList, perfect);
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        // A leftover entry, to show that a search empties the list before it fills it.
        form->ListBox1->Items().Add("STALE");
        form->Edit1->setText(rack);
        form->Edit2->setText(pattern);
        QRadioButton* options[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3};
        // Options are numbered from 1 as on the form, while the array starts at 0. Checking the
        // third one is also what enables the pattern field, as the next line verifies.
        options[option - 1]->setChecked(true);
        QCOMPARE(form->Edit2->isEnabled(), option == 3);

        // The search has finished when the click returns, so the results are compared at once
        // without waiting.
        Go(*form);
        QCOMPARE(ItemsOf(form->ListBox1), matches);
        QCOMPARE(ItemsOf(form->ListBox2), perfect);
        QVERIFY(form->Button3->isEnabled());
        // The blinking panel must end up blank whichever phase the search stopped in. BlinkText
        // keeps its wording and only the timer is stopped.
        QCOMPARE(form->StatusBar1->PanelText(0), QString());
        QCOMPARE(form->StatusBar1->PanelText(1),
                 QString("Matches: %1 Perfect: %2").arg(matches.size()).arg(perfect.size()));
        QCOMPARE(form->Found->text(), QString("Found: %1 matches.").arg(matches.size()));
        // The milliseconds differ from run to run, so only the text around them is compared.
        // Minutes and seconds must be 0 for so small a dictionary.
        QVERIFY2(form->Time->text().startsWith("Time: 0 (m.) 0 (s.) ") && form->Time->text().endsWith(" (ms.)"),
                 qPrintable(form->Time->text()));
        QCOMPARE(form->BlinkText, QString("Searching..."));
        QVERIFY(!form->Seiko->isActive());
        // A finished search leaves the Find page in front; the user goes to the matches by choice.
        QCOMPARE(form->PageControl1->currentWidget(), form->TabSheet1);
        QVERIFY(form->close());
    }

    void everyWayOfPressingGoSearchesTheUpperCasedFields_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("status");
        // Four ways of pressing and two kinds of search make eight rows. The counts are those of
        // the CAT# and ST.R. rows of goRunsTheCheckedSearch, which shows that lower-case input
        // finds the same words.
        for (const char* how : {"Return", "keypad Enter", "Alt+G", "click"}) {
            QTest::addRow("rack, %s", how) << how << 1 << "Matches: 9 Perfect: 4";
            QTest::addRow("pattern, %s", how) << how << 3 << "Matches: 2 Perfect: 0";
        }
    }

    void everyWayOfPressingGoSearchesTheUpperCasedFields()
    {
        QFETCH(QString, how);
        QFETCH(int, option);
        QFETCH(QString, status);
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        form->show();
        // Key events and the Alt+G shortcut depend on the active window, so exposure alone would
        // not be enough here.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        (option == 3 ? form->RadioButton3 : form->RadioButton1)->setChecked(true);
        // The field typed last keeps the focus for the keyboard.
        QLineEdit* typed = option == 3 ? form->Edit2 : form->Edit1;
        // In the pattern case the rack is filled by code and never has the focus. It must still
        // come out in capitals, so Go has to convert both fields and cannot rely on the user
        // leaving them.
        form->Edit1->setText(option == 3 ? "ae#" : "");
        typed->setFocus();
        QTest::keyClicks(typed, option == 3 ? "st.r." : "cat#");

        if (how == "Return")
            QTest::keyClick(typed, Qt::Key_Return);
        else if (how == "keypad Enter")
            QTest::keyClick(typed, Qt::Key_Enter, Qt::KeypadModifier);
        else if (how == "Alt+G")
            QTest::keyClick(form.get(), Qt::Key_G, Qt::AltModifier);
        else
            Go(*form);
        // Polls for the counts, because the panel shows a field's guide text until the search has
        // replaced it.
        QTRY_COMPARE(form->StatusBar1->PanelText(1), status);
        QCOMPARE(form->Edit1->text(), QString(option == 3 ? "AE#" : "CAT#"));
        QCOMPARE(form->Edit2->text(), QString(option == 3 ? "ST.R." : ""));
        QVERIFY(form->close());
    }

    // Enter upper-cases the rack, but the cursor stays where the user left it,
    // and a text already in upper case keeps its undo history.
    void enterKeepsTheCursorAndUndo_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("undo");
        // QLineEdit::setText clears the undo history, so available undo proves that the field was
        // not set again. The lower-case row must be rewritten and therefore loses its history.
        QTest::addRow("already upper case") << "CAT#" << true;
        QTest::addRow("lower case") << "cat#" << false;
    }

    void enterKeepsTheCursorAndUndo()
    {
        QFETCH(QString, typed);
        QFETCH(bool, undo);
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->Edit1->setFocus();
        QTest::keyClicks(form->Edit1, typed);
        // Position 1 is neither the start nor the end. Setting a text puts the cursor at the end,
        // here 4, so a rewrite without restoring the cursor would be noticed.
        form->Edit1->setCursorPosition(1);
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QTRY_COMPARE(form->Found->text(), QString("Found: 9 matches."));
        QCOMPARE(form->Edit1->text(), QString("CAT#"));
        QCOMPARE(form->Edit1->cursorPosition(), 1);
        QCOMPARE(form->Edit1->isUndoAvailable(), undo);
        QVERIFY(form->close());
    }

    // The page tabs with the keyboard focus: Enter is Go while the Find tab shows.
    void enterOnThePageTabs_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("found");
        QTest::addRow("Find tab") << 0 << "Found: 9 matches.";
        // The bare caption is what the label holds before any search, so this row expects that
        // Enter started none.
        QTest::addRow("Matches tab") << 1 << "Found:";
    }

    void enterOnThePageTabs()
    {
        QFETCH(int, page);
        QFETCH(QString, found);
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->Edit1->setText("CAT#");
        form->PageControl1->setCurrentIndex(page);
        QWidget* tabs = form->PageControl1->tabBar();
        tabs->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), tabs);
        QTest::keyClick(tabs, Qt::Key_Return);
        // One row expects nothing to happen, and that cannot be polled for. The short pause lets a
        // search queued by mistake run before the label is read.
        QTest::qWait(20);
        QCOMPARE(form->Found->text(), found);
        QCOMPARE(form->PageControl1->currentIndex(), page);
        QVERIFY(form->close());
    }

    // Switching pages leaves the focus on the tabs: the counts of the last Go
    // stay in the status bar, no control is entered, and Enter on the tabs is
    // still Go while they show the Find tab.
    void switchingPagesKeepsTheCounts_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("click") << "click";
        QTest::addRow("Ctrl+Tab") << "ctrl+tab";
        QTest::addRow("Ctrl+Shift+Tab") << "ctrl+shift+tab";
        QTest::addRow("Alt+mnemonic") << "alt";
        // A screen reader's activate action on a tab, and a switch by code.
        QTest::addRow("accessible press") << "press";
        QTest::addRow("setCurrentIndex") << "code";
    }

    void switchingPagesKeepsTheCounts()
    {
        QFETCH(QString, how);
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTabWidget* pages = form->PageControl1;
        QTabBar* tabs = pages->tabBar();
        pages->setTabText(0, "F&ind:");
        pages->setTabText(1, "&Matches:");
        form->Edit1->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form->Edit1, "cat#");
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        const QString counts = "Matches: 9 Perfect: 4";
        QCOMPARE(form->StatusBar1->PanelText(1), counts);
        const auto switchTo = [&](int page) {
            // Looked up anew on every call: the first switch starts from the rack field, later
            // ones from the tab bar, which has taken the focus by then.
            QWidget* focused = QApplication::focusWidget();
            if (how == "click")
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
            else if (how == "ctrl+tab")
                QTest::keyClick(focused, Qt::Key_Tab, Qt::ControlModifier);
            else if (how == "ctrl+shift+tab")
                QTest::keyClick(focused, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            else if (how == "press")
                PressAccessibleTab(tabs, page);
            else if (how == "code")
                pages->setCurrentIndex(page);
            else
                QTest::keyClick(focused, page == 0 ? Qt::Key_I : Qt::Key_M, Qt::AltModifier);
        };
        // Ctrl+Shift+Tab goes backwards: Find, Statistics, Matches.
        const QList<int> there = how == "ctrl+shift+tab" ? QList<int>{2, 1} : QList<int>{1};
        // Focus and counts are checked after each hop and not just at the end, since passing over
        // the Statistics page could also enter a control and put its guide text over the counts.
        for (int page : there) {
            switchTo(page);
            QCOMPARE(pages->currentIndex(), page);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tabs));
            QCOMPARE(form->StatusBar1->PanelText(1), counts);
        }
        // Back on Find, leaving the field on the way upper-cased it.
        const QList<int> back = how == "ctrl+shift+tab" ? QList<int>{0} : how == "ctrl+tab" ? QList<int>{2, 0} : QList<int>{0};
        for (int page : back)
            switchTo(page);
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tabs));
        QCOMPARE(form->StatusBar1->PanelText(1), counts);
        QCOMPARE(form->Edit1->text(), QString("CAT#"));
        // A new rack tells a fresh search from the old counts. DOG alone can be laid from D, O and
        // G, and it uses all three, hence 1 and 1.
        form->Edit1->setText("DOG");
        QTest::keyClick(tabs, Qt::Key_Return);
        QCOMPARE(form->StatusBar1->PanelText(1), QString("Matches: 1 Perfect: 1"));
        // Entering a control still shows its guide.
        QTest::keyClick(tabs, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->Edit1));
        QCOMPARE(form->StatusBar1->PanelText(1), QString("Enter Rack letters. # = blank"));
        QVERIFY(form->close());
    }

    void enterOnAnotherTabIsNotGo()
    {
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->Edit1->setText("CAT#");
        form->PageControl1->setCurrentWidget(form->TabSheet2);
        // Entering the list puts its guide text in the status bar. Enter must leave that text
        // alone.
        form->ListBox1->setFocus();
        QTest::keyClick(form->ListBox1, Qt::Key_Return);
        // No search ran: no counts, only the list's guide text.
        QCOMPARE(form->StatusBar1->PanelText(1), QString("Matches found. Right click for sorting"));
        QCOMPARE(form->Found->text(), QString("Found:"));
        QVERIFY(form->close());
    }

    // Tab walks each tab's controls in the order the layout shows them.
    void tabOrderFollowsTheLayout_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("pattern");
        QTest::addColumn<QStringList>("order");
        // The pattern field is disabled under this option, so Tab passes it by. RadioButton1 is
        // the one stop expected among the three options, in the next row too, where RadioButton3
        // is the checked one.
        QTest::addRow("Find, rack option") << 0 << false << QStringList{"Edit1", "RadioButton1", "Button3"};
        QTest::addRow("Find, pattern option") << 0 << true << QStringList{"Edit1", "RadioButton1", "Edit2", "Button3"};
        QTest::addRow("Matches") << 1 << false << QStringList{"ListBox1", "ListBox2", "Button4"};
        QTest::addRow("Statistics") << 2 << false << QStringList{"Edit4", "Button1", "Button2"};
    }

    void tabOrderFollowsTheLayout()
    {
        QFETCH(int, page);
        QFETCH(bool, pattern);
        QFETCH(QStringList, order);
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        form->Edit1->setText("CAT#");
        Go(*form); // the Matches tab's lists have words
        // Checked after the search on purpose. The lists are filled by the rack search, which is
        // the option a new window starts with; the choice made here only decides whether Edit2 is
        // a stop.
        if (pattern)
            form->RadioButton3->setChecked(true);
        form->PageControl1->setCurrentIndex(page);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // The expected orders are lists of object names, so the starting control is found by name
        // as well.
        QWidget* first = form->findChild<QWidget*>(order.first());
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        QStringList walked{order.first()};
        // Each Tab goes to whichever control has the focus at that moment. The route is recorded
        // and compared as a whole, so a failure shows where the walk left the expected order.
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, order);
        QVERIFY(form->close());
    }

    void leavingAFieldUpperCasesIt()
    {
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->RadioButton3->setChecked(true);
        form->Edit2->setFocus();
        QTest::keyClicks(form->Edit2, "st.r");
        // The accented letter is put in by code because keyClicks types plain ASCII. The bytes are
        // its UTF-8 form, one character in the field.
        form->Edit2->insert(QString::fromUtf8("\xc3\xa9"));
        form->Edit1->setFocus();
        // Only a-z change; the accented letter stays.
        QCOMPARE(form->Edit2->text(), QString::fromUtf8("ST.R\xc3\xa9"));
        QTest::keyClicks(form->Edit1, "ae#");
        // Moving the focus to an option button is what ends the editing of the rack; no search is
        // needed for the capitals.
        form->RadioButton1->setFocus();
        QCOMPARE(form->Edit1->text(), QString("AE#"));

        // A disabled pattern field keeps its text for the next pattern search.
        form->RadioButton1->setChecked(true);
        QVERIFY(!form->Edit2->isEnabled());
        QCOMPARE(form->Edit2->text(), QString::fromUtf8("ST.R\xc3\xa9"));
        // Going back to the pattern option must enable the field again, so the text it kept can be
        // used.
        form->RadioButton3->setChecked(true);
        QVERIFY(form->Edit2->isEnabled());
        QVERIFY(form->close());
    }

    void clickingAWordShowsItsPoints()
    {
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        form->Edit1->setText("QUIZ#");
        // This search asks for words holding all rack letters. The blank demands nothing further:
        // a four-letter word satisfies QUIZ# although the rack has five tiles.
        form->RadioButton2->setChecked(true);
        Go(*form);
        QCOMPARE(ItemsOf(form->ListBox1), (QStringList{"quiz", "QUIZ"}));
        // Changing the current row is enough to update the points. ZZ scores 20 elsewhere in these
        // tests, so Z counts 10 and the other three letters share the remaining 12 of 22.
        form->ListBox1->setCurrentIndex(form->ListBox1->model()->index(1, 0));
        QCOMPARE(form->Label4->text(), QString("Points: 22"));
        // A word's points are its tiles', whatever its case.
        form->ListBox1->setCurrentIndex(form->ListBox1->model()->index(0, 0));
        QCOMPARE(form->Label4->text(), QString("Points: 22"));

        // The search left this list empty, as neither word uses all five tiles, so CAT becomes row
        // 0. Flush is needed because an added word reaches the model only later, and its index
        // would be invalid until then.
        form->ListBox2->Items().Add("CAT");
        form->ListBox2->Items().Flush();
        form->ListBox2->setCurrentIndex(form->ListBox2->model()->index(0, 0));
        QCOMPARE(form->Label4->text(), QString("Points: 5"));

        // A word the letter values cannot score leaves the label as it was.
        form->ListBox2->Items().Add("QU-IZ");
        form->ListBox2->Items().Flush();
        // Scripted before the row is selected, since selecting it does the scoring. The hyphen has
        // no value, and the message quotes the empty text found in its place.
        dialogs_->ExpectError("'' is not a valid integer value.");
        form->ListBox2->setCurrentIndex(form->ListBox2->model()->index(1, 0));
        // Confirms that row 1 was the hyphenated word, so the unchanged 5 points are those of CAT
        // and not the result of selecting CAT again.
        QCOMPARE(form->ListBox2->Items().Item(1), std::string("QU-IZ"));
        QCOMPARE(form->Label4->text(), QString("Points: 5"));
        QVERIFY(form->close());
    }

    void statusPanelBlinksWhileTheTimerRuns()
    {
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        form->BlinkText = "Searching...";
        // The timer's handler is called directly, so the test does not depend on real time. One
        // call shows the text, the next blanks it.
        form->SeikoTimer();
        QCOMPARE(form->StatusBar1->PanelText(0), QString("Searching..."));
        // A screen reader hears the blinking text too.
        QCOMPARE(AccessibleName(form->StatusBar1->findChild<QLabel*>("StatusPanel0")), QString("Searching..."));
        form->SeikoTimer();
        QCOMPARE(form->StatusBar1->PanelText(0), QString());
        QCOMPARE(form->Seiko->interval(), 100);
        // Calling the handler by hand must not start the timer; it runs only during a search.
        QVERIFY(!form->Seiko->isActive());
        QVERIFY(form->close());
    }

    void closingDuringASearchRunsTheCloseOnceAndTheSearchEnds()
    {
        QVERIFY(QFile::copy(QV_DATA_DIR "/twx.txt", Path("twx.txt")));
        auto form = MakeForm();
        const int words = static_cast<int>(form->Document().Words()->Count());
        form->show();
        form->RadioButton2->setChecked(true); // empty rack: every word fits
        // The list prepared first, so that the close comes during the search.
        QTRY_VERIFY(form->Document().Ready());
        int closes = 0;
        QTimer::singleShot(0, form.get(), [&] {
            ++closes;
            QVERIFY(form->close());
            QVERIFY(form->Document().Released());
            QVERIFY(QFile::remove(Path("quorvel.ini")));
            form->close(); // a second request must not write again
        });
        Go(*form);
        QCOMPARE(closes, 1);
        QCOMPARE(form->ListBox1->Items().Count(), words);
        QVERIFY(!QFile::exists(Path("quorvel.ini")));
    }

    // Go on a list still being prepared waits for it with the window live:
    // a menu opens and the close works meanwhile, and Go then ends without
    // searching a list that is gone.
    void closingWhileTheListIsPreparedEndsGo()
    {
        QByteArray big;
        for (qint64 i = 0; i < 600'000; ++i)
            big += "W" + QByteArray::number((i * 7919) % 600'000) + "\r\n";
        WriteAll(Path("twx.txt"), big);
        auto form = MakeForm();
        form->show();
        if (form->Document().Ready())
            QSKIP("the list was prepared before Go could be pressed");
        form->Edit1->setText("W1#");
        QStringList status;
        int closes = 0;
        QTimer::singleShot(0, form.get(), [&] {
            status << form->StatusBar1->PanelText(1);
            ++closes;
            QVERIFY(form->close());
        });
        Go(*form);
        QCOMPARE(closes, 1);
        QVERIFY(form->Document().Released());
        QVERIFY2(status.size() == 1 && status[0].startsWith("Preparing word list... "), qPrintable(status.join('|')));
        QCOMPARE(form->ListBox1->Items().Count(), 0);
    }

    void clickWhileWordsWaitShowsTheClickedWord()
    {
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        qv::SortedListModel& items = form->ListBox1->Items();
        items.Add("CAT");
        items.Add("ZZ");
        items.Flush();
        items.Add("AA"); // waits for the next turn, and sorts first
        // Two counts are in play: the view knows the 2 flushed words, while the list already holds
        // 3 with AA waiting.
        QCOMPARE(form->ListBox1->model()->rowCount(), 2);
        // Row 1 of the view is ZZ, because AA is not shown yet. Looking up position 1 in the full
        // list would give CAT, with 5 points instead of 20.
        form->ListBox1->setCurrentIndex(form->ListBox1->model()->index(1, 0));
        QCOMPARE(form->Label4->text(), QString("Points: 20"));
        // ItemIndex counts waiting words too. AA sorts before CAT and ZZ, so ZZ is at 2 here while
        // its row in the view is still 1.
        QCOMPARE(form->ListBox1->ItemIndex(), 2);
        QCOMPARE(items.Item(2), std::string("ZZ"));
        QCOMPARE(form->ListBox1->model()->rowCount(), 2); // reading showed nothing new
        // The next event turn puts AA into the view. The selection has to move from row 1 to row 2
        // with it, so that it stays on ZZ and the two numbers agree.
        QTRY_COMPARE(form->ListBox1->model()->rowCount(), 3);
        QCOMPARE(ItemsOf(form->ListBox1), (QStringList{"AA", "CAT", "ZZ"}));
        QCOMPARE(form->ListBox1->currentIndex().row(), 2);
        QCOMPARE(form->ListBox1->ItemIndex(), 2);
        QVERIFY(form->close());
    }

    void sortMenuReversesAndResorts_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("sorted");
        const QStringList up{"AA", "AB", "ACTS", "BA", "CAT", "CAT", "CATS", "TACO", "TACT"};
        QStringList down = up;
        std::reverse(down.begin(), down.end());
        // The word list's order, as kWords holds them.
        const QStringList found{"TACT", "CAT", "CATS", "ACTS", "TACO", "CAT", "AB", "BA", "AA"};
        // Z-A reverses the list and ends its sorted state, so words added later go to the end
        // instead of to their alphabetical place.
        QTest::addRow("Z-A") << QStringList{"Z-A"} << down << false;
        // Reversing twice restores the ascending order, but the list still counts as unsorted. The
        // order of the words alone does not tell the state.
        QTest::addRow("Z-A twice") << QStringList{"Z-A", "Z-A"} << up << false;
        QTest::addRow("A-Z on an ascending list") << QStringList{"A-Z"} << up << true;
        QTest::addRow("Z-A then A-Z") << QStringList{"Z-A", "A-Z"} << up << true;
        // The unsorted state outlasts a new search: the matches come in the word list's order
        // until A-Z is chosen again, as the next row does.
        QTest::addRow("search after Z-A") << QStringList{"Z-A", "Go"} << found << false;
        QTest::addRow("search after Z-A, then A-Z") << QStringList{"Z-A", "Go", "A-Z"} << up << true;
    }

    void sortMenuReversesAndResorts()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, items);
        QFETCH(bool, sorted);
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        form->Edit1->setText("CAT#");
        Go(*form);
        for (const QString& step : steps) {
            if (step == "Go")
                Go(*form);
            else
                (step == "Z-A" ? form->SortZA1 : form->SortAZ1)->trigger();
        }
        // Order and state are checked separately, because two rows can end with the same words and
        // differ only in Sorted().
        QCOMPARE(ItemsOf(form->ListBox1), items);
        QCOMPARE(form->ListBox1->Items().Sorted(), sorted);
        // The view shows the same order.
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(form->ListBox1->model()->index(i, 0).data().toString(), items[i]);
        // The sort commands act on the match list alone. The perfect matches stay alphabetical in
        // every row, even after a repeated search.
        QCOMPARE(ItemsOf(form->ListBox2), (QStringList{"ACTS", "CATS", "TACO", "TACT"}));
        QVERIFY(form->close());
    }

    void sortZAMidSearchAppendsTheRest()
    {
        // The small word list might be finished before any event is handled. The bundled one makes
        // it possible to stop between two words.
        QVERIFY(QFile::copy(QV_DATA_DIR "/twx.txt", Path("twx.txt")));
        const QStringList words = BundledWords();
        auto form = MakeForm();
        form->show();
        // The list indexed first, so that the timer fires among the words.
        form->Edit1->setText("CAT");
        Go(*form);
        form->Edit1->setText("");
        form->RadioButton2->setChecked(true); // empty rack: every word, in the word list's order
        QStringList before;
        // Queued before Go, so it fires inside the search. The snapshot is taken before the
        // command is triggered and so holds exactly the words found up to that moment, still in
        // ascending order.
        QTimer::singleShot(0, form.get(), [&] {
            before = ItemsOf(form->ListBox1);
            form->SortZA1->trigger();
        });
        Go(*form);
        const auto k = before.size();
        // The test means something only if the reversal fell between the first and the last word.
        // With k at 0 or at the full size there would be no seam to check.
        QVERIFY2(k > 0 && k < words.size(), qPrintable(QString::number(k)));
        QStringList reversed = before;
        std::reverse(reversed.begin(), reversed.end());
        const QStringList after = ItemsOf(form->ListBox1);
        QCOMPARE(after.size(), words.size());
        // With words A B C D and k = 2, the list must end as B A C D: the part already found is
        // turned round once, and the rest follows untouched.
        QVERIFY(after.mid(0, k) == reversed);
        QVERIFY(after.mid(k) == words.mid(k));
        // The view is checked apart from the list. Row k is the first word added after the
        // reversal, where a view that missed the change would show something else.
        QCOMPARE(form->ListBox1->model()->rowCount(), words.size());
        QCOMPARE(form->ListBox1->model()->index(static_cast<int>(k), 0).data().toString(), words[k]);
        QVERIFY(form->close());
    }

    void sortPopupItems()
    {
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        const QList<QAction*> top = form->SortPop->actions();
        QCOMPARE(top.size(), 1);
        QCOMPARE(top[0]->text(), QString("Sort"));
        QCOMPARE(top[0]->menu(), form->Sort1);
        // Each entry becomes one string, with "-" for a separator and "(off)" for a disabled one,
        // so a single comparison covers order, wording and state. Only A-Z and Z-A can be chosen.
        QStringList shown;
        for (QAction* a : form->Sort1->actions())
            shown << (a->isSeparator() ? QString("-") : a->text() + (a->isEnabled() ? "" : " (off)"));
        QCOMPARE(shown, (QStringList{"Sort A-Z", "Sort Z-A", "-", "Sort Length Asc. (off)",
                                     "Sort Length Desc. (off)", "-", "Sort Word count Asc. (off)",
                                     "Sort Word count Desc. (off)"}));
        QCOMPARE(form->N3->objectName(), QString("N3"));
        QCOMPARE(form->N4->objectName(), QString("N4"));
        QVERIFY(form->close());
    }

    void sortPopupOpens_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("opens");
        QTest::addRow("right click on the match list") << "right click" << true;
        QTest::addRow("context-menu key") << "menu key" << true;
        QTest::addRow("Shift+F10") << "Shift+F10" << true;
        QTest::addRow("right click on the selection list") << "right click 2" << false;
    }

    void sortPopupOpens()
    {
        QFETCH(QString, how);
        QFETCH(bool, opens);
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        form->PageControl1->setCurrentWidget(form->TabSheet2);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->Edit1->setText("CAT#");
        // The button sits on the Find page, which is not the one showing. click() presses it
        // without needing a visible place for the mouse.
        form->Button3->click();
        form->ListBox1->setFocus();
        // QTest's mouse clicks bypass the window that turns a right click into
        // a context-menu event: send the event the window would send.
        const auto rightClick = [](qv::SortedListBox* list) {
            // The event goes to the viewport, the part of the list under the mouse. It carries the
            // same point in viewport and in screen coordinates.
            QContextMenuEvent event(QContextMenuEvent::Mouse, {10, 10}, list->viewport()->mapToGlobal(QPoint(10, 10)));
            QApplication::sendEvent(list->viewport(), &event);
        };
        if (how == "right click")
            rightClick(form->ListBox1);
        else if (how == "right click 2")
            rightClick(form->ListBox2);
        else if (how == "menu key")
            QTest::keyClick(form->ListBox1, Qt::Key_Menu);
        else
            QTest::keyClick(form->ListBox1, Qt::Key_F10, Qt::ShiftModifier);
        if (opens) {
            // The popup may appear a moment after the event, so this polls for it. It is closed
            // before the window is.
            QTRY_COMPARE(QApplication::activePopupWidget(), form->SortPop);
            form->SortPop->close();
        } else {
            // That no popup opens can only be seen after a wait; an immediate check would pass
            // even if one were about to appear.
            QTest::qWait(50);
            QCOMPARE(QApplication::activePopupWidget(), nullptr);
        }
        QVERIFY(form->close());
    }

    void screenReadersHearTheCurrentText()
    {
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        form->Edit1->setText("CAT#");
        Go(*form);
        form->ListBox1->setCurrentIndex(form->ListBox1->model()->index(0, 0));
        QCOMPARE(form->Label4->text(), QString("Points: 2"));
        // These are the labels whose text changes while the program runs. A fixed accessible name
        // would hide the changes from a screen reader, so the name must follow the text.
        const QList<QWidget*> live{form->Label4, form->Time, form->Found, form->DictionarySize,
                                   form->DictionaryWords, form->Loc,
                                   form->StatusBar1->findChild<QLabel*>("StatusPanel1")};
        for (QWidget* w : live) {
            const auto* label = qobject_cast<QLabel*>(w);
            QVERIFY(label);
            QCOMPARE(AccessibleName(w), label->text());
        }
        // The loop above would also pass if label and name were both stale or empty. This pins the
        // actual counts.
        QCOMPARE(AccessibleName(form->StatusBar1->findChild<QLabel*>("StatusPanel1")),
                 QString("Matches: 9 Perfect: 4"));
        QVERIFY(AccessibleName(form->Time).startsWith("Time: 0 (m.) "));
        // Fixed controls keep their names.
        QCOMPARE(AccessibleName(form->Edit1), QString("Rack"));
        QCOMPARE(AccessibleName(form->Button3), QString("Go"));
        QCOMPARE(AccessibleName(form->ListBox1), QString("Matches"));
        QVERIFY(form->close());
    }

    void windowHasTheProgramIcon()
    {
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        const QIcon icon = form->windowIcon();
        QVERIFY(!icon.isNull());
        // actualSize never scales an icon up. Asking for 256 and getting 32 shows that 32 by 32 is
        // the largest picture the icon holds.
        QCOMPARE(icon.actualSize(QSize(256, 256)), QSize(32, 32));
        QVERIFY(form->close());
    }

    void userDataIsShownAsPlainText()
    {
        // Qt's labels guess the format by default and would take this file name for markup, hiding
        // the tags and setting the text in bold.
        const QString name = "<b>bold<b>.txt";
        WriteAll(Path(name), "CAT\r\n");
        WriteAll(Path("quorvel.ini"), "[Dictionary]\r\nDictionary=" + name.toUtf8() + "\r\n");
        auto form = MakeForm();
        QCOMPARE(form->Loc->text(), "Loc.:" + name);
        // The windows it opens have their own tests.
        for (QLabel* label : form->findChildren<QLabel*>())
            if (label->window() == form.get())
                QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
        // The status bar takes texts at run time, so it is given the same name directly and must
        // return it unaltered.
        form->StatusBar1->SetPanelText(1, name);
        QCOMPARE(form->StatusBar1->PanelText(1), name);
        QVERIFY(form->close());
    }

    // Titles sit in the frame line, and nothing inside a box touches its lines.
    void groupBoxTitlesSitInTheFrameLine()
    {
        WriteAll(Path("twx.txt"), kWords);
        auto form = MakeForm();
        const QList<QGroupBox*> boxes = form->findChildren<QGroupBox*>();
        // Guards the loop: if no boxes were found, it would run zero times and the test would pass
        // without checking anything.
        QVERIFY(boxes.size() >= 3);
        for (QGroupBox* box : boxes) {
            // The option is filled by hand to ask the style for the same two rectangles it uses
            // when painting. The title text must be set, because the label's rectangle is measured
            // from it.
            QStyleOptionGroupBox opt;
            opt.initFrom(box);
            opt.text = box->title();
            opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect frame = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, box);
            const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
            const QString what = box->objectName();
            QVERIFY2(title.top() <= frame.top() && frame.top() <= title.bottom(), qPrintable(what));
            // The first check only demands that the line runs through the title's height. This one
            // wants it at the middle, with one pixel allowed for rounding.
            QVERIFY2(qAbs(title.center().y() - frame.top()) <= 1, qPrintable(what));
            // The line is drawn there: right of the title, the first pixel
            // that is not background is the frame's top.
            const QImage image = box->grab().toImage();
            // A column near the right edge, clear of the title. Row 0 there is taken as the
            // background colour, and the scan goes down until the colour changes or the picture
            // ends.
            const int x = box->width() - 20;
            int y = 1;
            while (y < image.height() && image.pixel(x, y) == image.pixel(x, 0))
                ++y;
            // If the title reached this column, the scan would stop at its letters and not at the
            // line, so the result is used only once this is ruled out.
            QVERIFY2(title.right() < x, qPrintable(what));
            QCOMPARE(y, frame.top());
            // Direct children only: geometry() is relative to the parent, and deeper widgets would
            // be measured from another origin than the frame.
            for (QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                const QRect r = child->geometry();
                const QString where = what + "/" + child->objectName();
                QVERIFY2(r.top() > title.bottom(), qPrintable(where));
                // Shrinking the frame by one pixel on each side leaves out the line itself, so a
                // child may touch the inner edge but not cover the line.
                QVERIFY2(frame.adjusted(1, 1, -1, -1).contains(r), qPrintable(where));
            }
        }
        QVERIFY(form->close());
    }

    // A word or path too long for its place shows whole in a tooltip; the
    // Loc label cuts a path in the middle, where an ellipsis says so. Short
    // texts show as they are, with no tooltip. Sizes stay.
    void longTextsShowWholeInATooltip_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        const QString longWord = "ETHYLENEDIAMINETETRAACETATES";
        QTest::addRow("long word in the matches") << "ListBox1" << longWord << true;
        QTest::addRow("long word in the perfect matches") << "ListBox2" << longWord << true;
        QTest::addRow("short word") << "ListBox1" << "CAT" << false;
        QTest::addRow("long path") << "Loc" << "Loc.:/home/someone/word lists/from the club/" + longWord + "/tournament.txt"
                                   << true;
        QTest::addRow("short path") << "Loc" << "Loc.:twx.txt" << false;
    }

    void longTextsShowWholeInATooltip()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(bool, cut);
        WriteAll(Path("twx.txt"), "CAT\r\n");
        auto form = MakeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        if (control == "Loc") {
            form->PageControl1->setCurrentWidget(form->TabSheet4);
            // Taken before the text changes. A label that grew with a long path would need no cut
            // and would push its neighbours aside.
            const QSize size = form->Loc->size();
            form->Loc->setText(text);
            QCOMPARE(form->Loc->size(), size);
            // The label gives back the full path; only what is painted is shortened, which
            // ShownText reports.
            QCOMPARE(form->Loc->text(), text);
            const QString shown = qv::ShownText(form->Loc);
            if (cut) {
                // Both ends stay: the folder it starts from and the file's name.
                QVERIFY2(shown.startsWith("Loc.:/home/") && shown.endsWith("tournament.txt") && shown.contains(QChar(0x2026)),
                         qPrintable(shown));
                // The shortened text must fit the space it is drawn in, or it would be clipped a
                // second time at the edge without an ellipsis.
                QVERIFY(form->Loc->fontMetrics().horizontalAdvance(shown) <= form->Loc->contentsRect().width());
            } else {
                QCOMPARE(shown, text);
            }
            QCOMPARE(ToolTipAt(form->Loc, form->Loc->rect().center()), cut ? text : QString());
        } else {
            form->PageControl1->setCurrentWidget(form->TabSheet2);
            // The row gives the list's object name, so one branch serves both lists.
            auto* list = form->findChild<qv::SortedListBox*>(control);
            QVERIFY(list);
            list->Items().Add(text.toStdString());
            list->Items().Flush();
            // The rectangle is that of the row as laid out now, which is why the page was brought
            // to the front and the word flushed first.
            const QRect item = list->visualRect(list->model()->index(0, 0));
            QCOMPARE(ToolTipAt(list->viewport(), item.center()), cut ? text : QString());
            // Below the last word there is nothing to show.
            QCOMPARE(ToolTipAt(list->viewport(), QPoint(item.center().x(), list->viewport()->height() - 2)), QString());
        }
        // A tooltip is a window of its own and can outlive the form, so it is hidden before the
        // next row runs.
        QToolTip::hideText();
        QVERIFY(form->close());
    }
};

// Supplies main() with a QApplication and runs the private slots. The moc output is included after
// it because a Q_OBJECT class defined in a .cpp file needs that code in the same translation unit.
QTEST_MAIN(FrmMainTest)
#include "test_frmmain.moc"
