// The dictionary commands driven as a user drives them: the word field with Add
// and Del on the Statistics tab, Open, Save and Save as, offscreen, with every
// dialog answered from a script.
#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "WindowTest.h"
#include "tests/support/AsNobody.h"

#include "ui/platform/Dialogs.h"
#include "ui/platform/SortedListBox.h"
#include "ui/platform/StatusPanels.h"
#include "tests/support/MainWindow.h"
#include "ui/frmMain.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using qvtest::ReadAll;
using qvtest::WriteAll;

// Turns the document's word list into a QStringList, so a whole list can be compared with a
// literal in one QCOMPARE. The conversion reads the bytes as UTF-8, so it suits comparisons of
// ASCII words; savedFileRoundTrip compares the std::string lines instead, because its file holds a
// byte that is not valid UTF-8.
QStringList Lines(const qvtest::Form1& form)
{
    QStringList out;
    for (const std::string& line : form.Document().Words()->Lines())
        out << QString::fromStdString(line);
    return out;
}

// Unsorted (descending at its end), with a lower-case entry: a bisection over
// it would miss ANT, which must still count as present.
const QByteArray kFile = "DOG\r\nCAT\r\nquiz\r\nBEE\r\nANT\r\n";
// The entries of kFile exactly as loaded. A row that expects this list also proves that nothing
// sorted it: the first edit that goes through would turn DOG, CAT, quiz, BEE, ANT into an
// alphabetical list.
const QStringList kFileOrder{"DOG", "CAT", "quiz", "BEE", "ANT"};

const QString kOpenTitle = QStringLiteral("Open a dictionary file");
const QString kSaveTitle = QStringLiteral("Save dictionary as...");

// Queues the answer for one open dialog. It has to be called before the command is triggered,
// since the command asks for the file while it runs. A null file name stands for Cancel, as in the
// "then cancel" rows of openWithUnsavedChanges.
void ExpectOpen(ScriptedDialogs& d, const QString& file)
{
    d.script.push_back({ScriptedDialogs::Step::Open, kOpenTitle, false, file});
}

// The same for the save dialog, where a null name again means Cancel and the command must write
// nothing.
void ExpectSave(ScriptedDialogs& d, const QString& file)
{
    d.script.push_back({ScriptedDialogs::Step::Save, kSaveTitle, false, file});
}

} // namespace

class DictionaryTest : public qvtest::WindowTest {
    Q_OBJECT

    // The window on kFile (or the given text), shown on the Statistics tab.
    std::unique_ptr<qvtest::Form1> MakeForm(const QByteArray& file = kFile)
    {
        // The file comes before the window, because the list must already hold these words when
        // MakeForm returns. A test that needs another path in use writes quorvel.ini before
        // calling this, and one that needs a long list does not call it at all, as this would put
        // the short one in its place.
        WriteAll(Path("twx.txt"), file);
        auto form = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        form->show();
        // The word field and its buttons sit on this page; mouse clicks and focus need them
        // visible.
        form->PageControl1->setCurrentWidget(form->TabSheet4);
        return form;
    }

    // The press and release are delivered before this returns, so a command started by the button
    // has run to its end, nested turns of the event loop included, and the caller can check the
    // result on the next line.
    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Adds a word through the field and the button, answering Yes.
    void AddWord(qvtest::Form1& form, const QString& word)
    {
        // The word may be given in any case, but the question shows it upper-cased: "eel" is asked
        // about as EEL. The word must be absent from the list, or no question comes and the queued
        // answer stays behind.
        form.Edit4->setText(word);
        dialogs_->ExpectAsk(QStringLiteral("Do you want to add %1?").arg(word.toUpper()), true);
        Click(form.Button1);
        QVERIFY(form.Document().Modified());
    }

    // Closes the window; a changed list is not saved.
    void Close(qvtest::Form1& form)
    {
        // The question is queued just when the list is changed, so that the script matches what
        // the window asks. The answer is No, so the files a test has checked stay as they were.
        // Closing an unchanged list must ask nothing.
        if (form.Document().Modified())
            dialogs_->ExpectAsk(QStringLiteral("Save changes to dictionary?"), false);
        QVERIFY(form.close());
    }

    // Some failure cases run a command as another user. Without read and search permission for
    // others on the test folder, that user would fail at the folder itself, and the test would
    // pass without ever reaching the permissions it is about.
    void SetUp() override
    {
        // An ordinary user must reach the files inside.
        QVERIFY(QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                          QFile::ReadOther | QFile::ExeOther));
    }

    // Gives back the permissions that failuresLeaveEverythingAsItWas takes away; without write
    // permission on "ro", the file inside could not be removed. It also runs after tests that
    // never made these files, where setPermissions merely returns false and the result is ignored.
    void AfterLeave() override
    {
        for (const QString& ro : {Path("ro"), Path("ro/words.txt"), Path("secret.txt")})
            QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private slots:

    // Positions are relative to the parent, so the numbers can be checked by hand inside the 289
    // wide group: the field ends at 8 + 145 = 153 before Add at 168, Add ends at 209 before Del at
    // 216, and the warning label ends at 273.
    void dictionaryGroupIsLaidOutAsDesigned()
    {
        auto form = MakeForm();
        QCOMPARE(form->GroupBox3->parentWidget(), form->TabSheet4);
        QCOMPARE(form->GroupBox3->title(), QString("Dictionary:"));
        QCOMPARE(form->GroupBox3->geometry(), QRect(0, 0, 289, 89));
        struct Control {
            QWidget* widget;
            const char* name;
            QRect bounds;
            QString hint;
        } controls[] = {
            {form->Edit4, "Edit4", {8, 18, 145, 21}, "Dictionary: Type in word"},
            {form->Button1, "Button1", {168, 16, 41, 25}, "Dictionary: Add a new word"},
            {form->Button2, "Button2", {216, 16, 41, 25}, "Dictionary: Delete a word"},
            {form->Warning, "Warning", {16, 56, 257, 25}, ""},
        };
        for (const Control& c : controls) {
            QCOMPARE(c.widget->objectName(), QString(c.name));
            QCOMPARE(c.widget->parentWidget(), form->GroupBox3);
            QCOMPARE(c.widget->geometry(), c.bounds);
            // Stored for screen readers, never shown as a tooltip.
            QCOMPARE(c.widget->accessibleDescription(), c.hint);
            QVERIFY(c.widget->toolTip().isEmpty());
        }
        QCOMPARE(form->Edit4->text(), QString());
        QCOMPARE(form->Button1->text(), QString("&Add"));
        QCOMPARE(form->Button2->text(), QString("&Del"));
        // A default button can be pressed by Enter from another control. Neither may be one, in
        // keeping with enterAndAcceleratorsOnTheStatisticsTab, where Enter in the field starts
        // nothing.
        QVERIFY(!form->Button1->isDefault() && !form->Button2->isDefault());

        QCOMPARE(form->Warning->text(), QString());
        QCOMPARE(form->Warning->alignment(), Qt::AlignCenter);
        // The label repeats the word the user typed. As plain text it shows characters such as <
        // and & as they are, where automatic detection could take them for markup.
        QCOMPARE(form->Warning->textFormat(), Qt::PlainText);
        // A screen reader reads what the label says now.
        form->Warning->setText("Sorting Ready!");
        // Qt owns the returned interface, so it is not deleted here.
        QAccessibleInterface* warning = QAccessible::queryAccessibleInterface(form->Warning);
        QVERIFY(warning);
        QCOMPARE(warning->text(QAccessible::Name), QString("Sorting Ready!"));

        // Tab order: field, Add, Del.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Keyboard focus takes effect only in an active window, hence the wait before it;
        // otherwise focusWidget() would not report the buttons.
        form->Edit4->setFocus();
        QTest::keyClick(form->Edit4, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Button1);
        QTest::keyClick(form->Button1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Button2);

        // Both dialogs start empty, on the first of the three filters.
        QCOMPARE(form->Opener.title, kOpenTitle);
        QCOMPARE(form->Saver.title, kSaveTitle);
        for (const qv::FileDialogState* s : {&form->Opener, &form->Saver}) {
            // The string holds pairs of label and pattern divided by bars, so its six parts make
            // three filters. The index counts from 0: realFileDialogs picks "All files" as number
            // 2.
            QCOMPARE(s->filter, QString("Text files (*.txt)|*.txt|ASCII files (*.asc)|*.asc|All files (*.*)|*.*"));
            QCOMPARE(s->defaultSuffix, QString("txt"));
            QCOMPARE(s->fileName, QString());
            QCOMPARE(s->filterIndex, 0);
        }
        Close(*form);
    }

    // Each row is one press of Add or Del on a fresh window. The values must follow the order of
    // the columns, and "after" is the whole list, which shows whether the sort ran as well as
    // whether the word went in or out.
    void addAndDel_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("question"); // empty: none asked
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QStringList>("after");

        // Blanks around the word are dropped and it is upper-cased before the question: " eel "
        // becomes EEL. Yes also sorts the whole list, not just the place of the new word, so the
        // entries loaded in descending order come out ascending.
        QTest::addRow("add absent, Yes") << kFile << true << " eel " << "Do you want to add EEL?" << true << 0
                                         << "Sorting Ready!" << QStringList{"ANT", "BEE", "CAT", "DOG", "EEL", "quiz"};
        QTest::addRow("add absent, No") << kFile << true << "eel" << "Do you want to add EEL?" << false << 0
                                        << "Word EEL not added" << kFileOrder;
        // The field gives QUIZ and the list holds "quiz": the lookup ignores case, so the word
        // counts as present. It is refused with a beep and no question, and the stored entry keeps
        // its lower case.
        QTest::addRow("add present in another case") << kFile << true << "Quiz" << "" << false << 1
                                                     << "Word QUIZ already in dictionary" << kFileOrder;
        QTest::addRow("add present, list in file order") << kFile << true << "ant" << "" << false << 1
                                                         << "Word ANT already in dictionary" << kFileOrder;
        QTest::addRow("add empty field") << kFile << true << "" << "" << false << 1 << "" << kFileOrder;
        QTest::addRow("add blanks only") << kFile << true << "   " << "" << false << 1 << "" << kFileOrder;
        // The file holds one word per line, so an entry with a line break in it would come back as
        // two. Such text is refused like an empty field, with one beep and no message.
        QTest::addRow("add line break inside") << kFile << true << "cat\ndog" << "" << false << 1 << ""
                                               << kFileOrder;

        // Del sorts too. ANT stands last in a list that is not in order, so it must be found
        // without relying on order, and the four words left come out ascending.
        QTest::addRow("del present, Yes, list in file order") << kFile << false << "ant" << "Do you want to delete ANT?"
                                                              << true << 0 << "Sorting finished!"
                                                              << QStringList{"BEE", "CAT", "DOG", "quiz"};
        QTest::addRow("del present in another case, Yes") << kFile << false << "QUIZ" << "Do you want to delete QUIZ?"
                                                          << true << 0 << "Sorting finished!"
                                                          << QStringList{"ANT", "BEE", "CAT", "DOG"};
        QTest::addRow("del present, No") << kFile << false << " cat" << "Do you want to delete CAT?" << false << 0
                                         << "Word CAT not deleted" << kFileOrder;
        // An absent word is passed over in silence, with no question, beep or message. That
        // differs from Add, which beeps and explains when a word is already there, and from Del on
        // an empty field, which beeps.
        QTest::addRow("del absent") << kFile << false << "eel" << "" << false << 0 << "" << kFileOrder;
        QTest::addRow("del empty field") << kFile << false << "" << "" << false << 1 << "" << kFileOrder;
        QTest::addRow("del blanks only") << kFile << false << " \t " << "" << false << 1 << "" << kFileOrder;
        // Removing the last entry leaves an empty list. The sort that follows must cope with it
        // and still report that it has finished.
        QTest::addRow("del the only entry") << QByteArray("CAT\r\n") << false << "cat" << "Do you want to delete CAT?"
                                            << true << 0 << "Sorting finished!" << QStringList{};
    }

    void addAndDel()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, add);
        QFETCH(QString, field);
        QFETCH(QString, question);
        QFETCH(bool, yes);
        QFETCH(int, beeps);
        QFETCH(QString, warning);
        QFETCH(QStringList, after);

        auto form = MakeForm(file);
        // Taken before the edit, so that the comparison below proves the three labels did not
        // follow the change.
        const QStringList stats{form->DictionarySize->text(), form->DictionaryWords->text(), form->Loc->text()};
        form->Edit4->setText(field);
        if (!question.isEmpty())
            dialogs_->ExpectAsk(question, yes);
        Click(add ? form->Button1 : form->Button2);

        QCOMPARE(dialogs_->beeps, beeps);
        QCOMPARE(form->Warning->text(), warning);
        QCOMPARE(Lines(*form), after);
        // Only a question that was asked and answered Yes changes the list. The state of Modified
        // and the blinking text both follow from this one value.
        const bool changed = !question.isEmpty() && yes;
        QCOMPARE(form->Document().Modified(), changed);
        // A finished command leaves its blinking text set but has stopped the timer that blinks
        // it, so the text alone does not mean that a sort is running.
        QCOMPARE(form->BlinkText, changed ? QString("Sorting...") : QString());
        QVERIFY(!form->Seiko->isActive());
        // The field keeps what was typed; the labels describe the file as loaded,
        // and the file is written only by a save.
        QCOMPARE(form->Edit4->text(), field);
        QCOMPARE((QStringList{form->DictionarySize->text(), form->DictionaryWords->text(), form->Loc->text()}), stats);
        QCOMPARE(ReadAll(Path("twx.txt")), file);
        if (!question.isEmpty())
            QCOMPARE(dialogs_->captions, QStringList{"Quorvel"});
        Close(*form);
    }

    // The one turn of the event loop: Add repaints its first text before it
    // sets the blinking text, Del after; neither has set Modified yet.
    void eventLoopTurnsOnceBeforeTheSort_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("blink");
        QTest::addColumn<int>("count");
        // kFile has five words, so 6 in this row and 4 in the next show that the list is already
        // edited when the event loop turns, although it is not yet sorted or marked as modified.
        QTest::addRow("Add") << true << "eel" << "Word EEL added. Invoking sort!" << "" << 6;
        QTest::addRow("Del") << false << "cat" << "Word CAT deleted. Invoking Sort!" << "Sorting..." << 4;
    }

    void eventLoopTurnsOnceBeforeTheSort()
    {
        QFETCH(bool, add);
        QFETCH(QString, field);
        QFETCH(QString, warning);
        QFETCH(QString, blink);
        QFETCH(int, count);
        auto form = MakeForm();
        form->Edit4->setText(field);
        dialogs_->ExpectAsk(QStringLiteral("Do you want to %1 %2?").arg(add ? "add" : "delete", field.toUpper()),
                            true);
        // The starting values are ones the checks below reject: no turns, a count of -1, and true
        // for the two flags that must be false. If the timer never fires during the click, the
        // test fails instead of passing on untouched values.
        int turns = 0;
        QString seenWarning, seenBlink;
        int seenCount = -1;
        bool seenModified = true, seenTimer = true;
        // The timer is due at once but needs a turn of the event loop, and the test itself runs
        // none before the checks. So it can fire only while the command inside Click processes
        // events, between the edit and the sort.
        QTimer::singleShot(0, form.get(), [&] {
            ++turns;
            seenWarning = form->Warning->text();
            seenBlink = form->BlinkText;
            seenCount = static_cast<int>(form->Document().Words()->Count());
            seenModified = form->Document().Modified();
            seenTimer = form->Seiko->isActive();
        });
        Click(add ? form->Button1 : form->Button2);
        QCOMPARE(turns, 1);
        QCOMPARE(seenWarning, warning);
        QCOMPARE(seenBlink, blink);
        QCOMPARE(seenCount, count);
        QVERIFY(!seenModified);
        QVERIFY(!seenTimer);
        QVERIFY(form->Document().Modified());
        Close(*form);
    }

    // A close asked for in that turn waits for the command; then it offers to
    // save the change, and saves and releases once.
    void closeDuringAddOrDelWaitsForIt_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("saved");
        // The saved bytes hold the complete edit: the new word in its place, the list sorted and
        // CR LF after each line. A close that ran during the turn would have saved a list not yet
        // sorted.
        QTest::addRow("Add") << true << "eel" << QByteArray("ANT\r\nBEE\r\nCAT\r\nDOG\r\nEEL\r\nquiz\r\n");
        QTest::addRow("Del") << false << "cat" << QByteArray("ANT\r\nBEE\r\nDOG\r\nquiz\r\n");
    }

    void closeDuringAddOrDelWaitsForIt()
    {
        QFETCH(bool, add);
        QFETCH(QString, field);
        QFETCH(QByteArray, saved);
        auto form = MakeForm();
        form->Edit4->setText(field);
        dialogs_->ExpectAsk(QStringLiteral("Do you want to %1 %2?").arg(add ? "add" : "delete", field.toUpper()),
                            true);
        // Queued second because it comes second: the question about the word opens the command,
        // and the one about saving belongs to the close that runs after it. There is one such
        // answer for two requests to close, so they must end in a single question.
        dialogs_->ExpectAsk("Save changes to dictionary?", true);
        // True at first, so that a timer that never ran also fails the check after the click.
        bool closedInTurn = true;
        QTimer::singleShot(0, form.get(), [&] {
            // The second close() is tried only when the first was refused, and both must be. The
            // repeat shows that asking again neither gets through nor adds another close.
            closedInTurn = form->close() || form->close();
            QVERIFY(!form->Document().Released());
        });
        Click(add ? form->Button1 : form->Button2);
        // Right after the click the command is over but the close is still waiting: the window is
        // visible, the list is held and quorvel.ini, which the close writes, is absent. The
        // waiting close needs the event loop, which QTRY_VERIFY below keeps running until the
        // window is gone.
        QVERIFY(!closedInTurn);
        QVERIFY(!form->Document().Released());
        QVERIFY(!QFile::exists(Path("quorvel.ini")));
        QVERIFY(form->isVisible());

        QTRY_VERIFY(!form->isVisible());
        QVERIFY(form->Document().Released());
        QCOMPARE(ReadAll(Path("twx.txt")), saved);
        QVERIFY(QFile::exists(Path("quorvel.ini")));
    }

    // Del pressed in Add's turn runs inside it, and a close asked for inside
    // Del (twice) waits for both: Del's end leaves it waiting, Add's end runs
    // it once. Without a close asked for, the end of a command closes nothing.
    void closeDuringNestedEditsWaitsForTheLast()
    {
        auto form = MakeForm();
        form->Edit4->setText("eel");
        dialogs_->ExpectAsk("Do you want to add EEL?", true);
        Click(form->Button1);
        // Gives a close that was wrongly left waiting the time to run, before the window is
        // checked to be still open.
        QTest::qWait(20);
        QVERIFY(form->isVisible());

        form->Edit4->setText("fox");
        dialogs_->ExpectAsk("Do you want to add FOX?", true);
        // The order of these answers is the order of events: Add asks about FOX, Del asks about
        // CAT while Add is in its turn, and the close asks about saving after both have ended.
        dialogs_->ExpectAsk("Do you want to delete CAT?", true);
        dialogs_->ExpectAsk("Save changes to dictionary?", true);
        int closesAsked = 0;
        bool visibleAfterDel = false;
        QTimer::singleShot(0, form.get(), [&] { // in Add's turn
            form->Edit4->setText("cat");
            // Set before Del is clicked, so that it fires in the turn Del makes for itself. At
            // that point the stack is Add, Del and then this callback.
            QTimer::singleShot(0, form.get(), [&] { // in Del's turn
                // Adds one for each refused close, so 2 means that both requests were put off.
                closesAsked += !form->close();
                closesAsked += !form->close();
            });
            Click(form->Button2);
            // Looks at the window between the end of Del and the end of Add. If Del ran the
            // waiting close as it finished, the list would be released while Add still had to sort
            // it.
            visibleAfterDel = form->isVisible() && !form->Document().Released();
        });
        Click(form->Button1);
        QCOMPARE(closesAsked, 2);
        QVERIFY(visibleAfterDel);
        QVERIFY(!form->Document().Released());
        QTRY_VERIFY(!form->isVisible());
        QVERIFY(form->Document().Released());
        // EEL is from the first Add, FOX from the second, and CAT is gone. FOX is there although
        // the field was set to "cat" during the turn, so Add works with the word it asked about
        // and not with what the field says later.
        QCOMPARE(ReadAll(Path("twx.txt")), QByteArray("ANT\r\nBEE\r\nDOG\r\nEEL\r\nFOX\r\nquiz\r\n"));
    }

    void enterAndAcceleratorsOnTheStatisticsTab()
    {
        auto form = MakeForm();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->Edit4->setFocus();
        QTest::keyClicks(form->Edit4, "eel");
        // Enter in the field starts nothing: no question, no beep.
        QTest::keyClick(form->Edit4, Qt::Key_Return);
        // Key_Enter with the keypad modifier is the Enter key of the number pad, a different key
        // code from Key_Return.
        QTest::keyClick(form->Edit4, Qt::Key_Enter, Qt::KeypadModifier);
        // That nothing happens can only be shown by waiting. A press that takes effect with a
        // delay would turn up within this time as a beep or an unexpected question.
        QTest::qWait(150);
        QCOMPARE(dialogs_->beeps, 0);
        QVERIFY(dialogs_->script.empty() && dialogs_->unexpected.isEmpty());

        dialogs_->ExpectAsk("Do you want to add EEL?", false);
        // The accelerator may take effect after keyClick has returned, so the result is awaited
        // with QTRY_COMPARE rather than checked at once.
        QTest::keyClick(form->Edit4, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(form->Warning->text(), QString("Word EEL not added"));
        form->Edit4->setText("cat");
        dialogs_->ExpectAsk("Do you want to delete CAT?", false);
        QTest::keyClick(form->Edit4, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(form->Warning->text(), QString("Word CAT not deleted"));

        // Enter on a focused button presses it.
        form->Button1->setFocus();
        // The field still holds "cat", which is in the list, so pressing Add gives the message for
        // a word already present and the first beep of this test.
        QTest::keyClick(form->Button1, Qt::Key_Return);
        QTRY_COMPARE(form->Warning->text(), QString("Word CAT already in dictionary"));
        QCOMPARE(dialogs_->beeps, 1);

        // On the Find tab Alt+A is the option, and Alt+D nothing.
        form->PageControl1->setCurrentWidget(form->TabSheet1);
        form->Edit1->setFocus();
        // Add and this option share the letter A. With the Statistics page hidden, the key must
        // reach the option and leave the button alone.
        QTest::keyClick(form->Edit1, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(form->RadioButton2->isChecked());
        QTest::keyClick(form->RadioButton2, Qt::Key_D, Qt::AltModifier);
        QTest::qWait(150);
        // The message is still the one from before the change of tab, so neither accelerator
        // reached Add or Del.
        QCOMPARE(form->Warning->text(), QString("Word CAT already in dictionary"));
        QVERIFY(!form->Document().Modified());
        Close(*form);
    }

    // "twx" is what twx.txt must hold afterwards, and "list" and "modified" describe the document.
    // The two questions are independent: the answer about saving decides the file, and the choice
    // in the dialog decides the list.
    void openWithUnsavedChanges_data()
    {
        QTest::addColumn<QString>("answer"); // "yes", "no", or "" for no question
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QByteArray>("twx");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<bool>("modified");

        const QByteArray saved = "ANT\r\nBEE\r\nCAT\r\nDOG\r\nEEL\r\nquiz\r\n";
        const QStringList opened{"APPLE", "MANGO", "ZEBRA"};
        const QStringList edited{"ANT", "BEE", "CAT", "DOG", "EEL", "quiz"};
        QTest::addRow("Yes, then a file") << "yes" << true << saved << opened << false;
        // The dropped changes are not offered again for the file just opened.
        QTest::addRow("No, then a file") << "no" << true << kFile << opened << false;
        // The save is finished before the dialog opens, so cancelling does not undo it: the edited
        // list stays and counts as unmodified. After No and Cancel the same list stays too, but
        // its changes are still unsaved.
        QTest::addRow("Yes, then cancel") << "yes" << false << saved << edited << false;
        QTest::addRow("No, then cancel") << "no" << false << kFile << edited << true;
        QTest::addRow("no changes, no question") << "" << true << kFile << opened << false;
    }

    void openWithUnsavedChanges()
    {
        QFETCH(QString, answer);
        QFETCH(bool, choose);
        QFETCH(QByteArray, twx);
        QFETCH(QStringList, list);
        QFETCH(bool, modified);

        // Three kinds of line end in one file: CR LF, LF alone, and none after the last word. All
        // three words must be loaded.
        const QByteArray lower = "zebra\r\napple\nMango";
        WriteAll(Path("other.txt"), lower);
        auto form = MakeForm();
        if (!answer.isEmpty()) {
            // With no answer in the row there is no edit either, so Open has nothing to ask about
            // and goes straight to its dialog.
            AddWord(*form, "eel");
            dialogs_->ExpectAsk("Save current changes to dictionary>", answer == "yes");
        }
        const QStringList stats{form->DictionarySize->text(), form->DictionaryWords->text(), form->Loc->text()};
        ExpectOpen(*dialogs_, choose ? Path("other.txt") : QString());
        form->OpenDictionary1->trigger(); // File, Open

        QCOMPARE(ReadAll(Path("twx.txt")), twx);
        QCOMPARE(Lines(*form), list);
        QCOMPARE(form->Document().Modified(), modified);
        if (choose) {
            // Upper-cased and sorted in memory only; the path is the dialog's.
            QCOMPARE(ReadAll(Path("other.txt")), lower);
            QCOMPARE(form->Document().Path(), Path("other.txt").toStdString());
            QCOMPARE(form->Loc->text(), "Loc.:" + Path("other.txt"));
            QCOMPARE(form->DictionaryWords->text(), QString("Number of words (est!): 3"));
            // The file itself has 7 + 6 + 5 = 18 bytes. The label says 21, which is three words of
            // five letters with two bytes for a line end each, the size the list would have when
            // saved.
            QCOMPARE(form->DictionarySize->text(), QString("Dictionary size: 21 bytes"));
        } else {
            QCOMPARE(form->Document().Path(), std::string("twx.txt"));
            QCOMPARE((QStringList{form->DictionarySize->text(), form->DictionaryWords->text(), form->Loc->text()}),
                     stats);
        }
        Close(*form);
        // The list in memory is upper-cased and sorted but does not count as modified, so closing
        // asks nothing and leaves the opened file as it was.
        QCOMPARE(ReadAll(Path("other.txt")), lower);
    }

    // Save as writes a copy and changes nothing else: the path in use stays twx.txt and the list
    // still counts as modified. That is why the plain Save that follows writes twx.txt and not
    // copy.txt.
    void saveAsThenSaveWritesTheFormerPath()
    {
        auto form = MakeForm();
        const QStringList stats{form->DictionarySize->text(), form->DictionaryWords->text(), form->Loc->text()};
        AddWord(*form, "eel");
        const QByteArray saved = "ANT\r\nBEE\r\nCAT\r\nDOG\r\nEEL\r\nquiz\r\n";

        ExpectSave(*dialogs_, Path("copy.txt"));
        form->Save2->trigger(); // File, Save as...
        QCOMPARE(ReadAll(Path("copy.txt")), saved);
        QCOMPARE(ReadAll(Path("twx.txt")), kFile);
        QVERIFY(form->Document().Modified());
        QCOMPARE(form->Document().Path(), std::string("twx.txt"));

        // Cancelled: nothing written.
        ExpectSave(*dialogs_, QString());
        form->Save2->trigger();

        form->Save1->trigger(); // File, Save
        QCOMPARE(ReadAll(Path("twx.txt")), saved);
        QVERIFY(!form->Document().Modified());
        // The file has grown by the five bytes of EEL and its line end, yet the labels still
        // describe what was loaded.
        QCOMPARE((QStringList{form->DictionarySize->text(), form->DictionaryWords->text(), form->Loc->text()}), stats);
        Close(*form); // no question: nothing left to save
    }

    // Every line followed by CR LF, bytes as they are; what is saved loads back
    // as the same list and saves again to the same bytes.
    void savedFileRoundTrip()
    {
        // The literal is split after \xBC because a hex escape takes in all the hex digits that
        // follow, and the "b" and "e" of "ber" are such digits.
        const QByteArray file = "b\xE9te\r\n\r\nlower\nCR only\rq\xC3\xBC" "ber\r\nLAST";
        const QByteArray saved = "b\xE9te\r\n\r\nlower\r\nCR only\r\nq\xC3\xBC" "ber\r\nLAST\r\n";
        auto form = MakeForm(file);
        const QStringList loaded = Lines(*form);
        // CR LF ends one line, not two, and a lone LF or a lone CR ends one as well. The empty
        // second line counts, and so does LAST, which has no line end: six in all.
        QCOMPARE(loaded.size(), 6);
        // Save writes even though nothing was changed; the line ends on disk become CR LF, and no
        // word is upper-cased or moved.
        form->Save1->trigger();
        QCOMPARE(ReadAll(Path("twx.txt")), saved);

        qv::WordList again;
        again.LoadFromFile(Path("twx.txt").toStdString());
        // Compared as raw strings. Through Lines() the byte E9 would be replaced during
        // conversion, and a difference in it could go unseen.
        QCOMPARE(again.Lines(), form->Document().Words()->Lines());
        ExpectSave(*dialogs_, Path("again.txt"));
        form->Save2->trigger();
        QCOMPARE(ReadAll(Path("again.txt")), saved);
        Close(*form);
    }

    // The %1 in each error is filled with the full path of the target. With "changed" set, Open
    // first has to save the added word, so the rows differ in which of the two steps fails.
    void failuresLeaveEverythingAsItWas_data()
    {
        QTest::addColumn<QString>("command"); // "open", "save", "save as"
        QTest::addColumn<QString>("target");  // the file the command reads or writes
        QTest::addColumn<bool>("changed");    // an Add before the command
        QTest::addColumn<QString>("error");

        QTest::addRow("open a missing file") << "open" << "missing.txt" << false << "Cannot open file %1.";
        QTest::addRow("open a folder") << "open" << "ro" << false << "Cannot open file %1.";
        QTest::addRow("open an unreadable file") << "open" << "secret.txt" << false << "Cannot open file %1.";
        // No settings file could keep such a path: it is refused though the file is there.
        QTest::addRow("open a path with a line break") << "open" << "line\nbreak.txt" << true
                                                       << "Cannot open file %1.";
        QTest::addRow("open a missing file after saving") << "open" << "missing.txt" << true
                                                          << "Cannot open file %1.";
        QTest::addRow("save into a read-only folder") << "save" << "ro/words.txt" << true
                                                      << "Cannot create file %1.";
        QTest::addRow("save as into a read-only folder") << "save as" << "ro/words.txt" << true
                                                         << "Cannot create file %1.";
        // Open stops before its dialog when its save fails.
        QTest::addRow("open whose save fails") << "open" << "ro/words.txt" << true << "Cannot create file %1.";
    }

    void failuresLeaveEverythingAsItWas()
    {
        QFETCH(QString, command);
        QFETCH(QString, target);
        QFETCH(bool, changed);
        QFETCH(QString, error);

        // The files are written before permissions are taken away, since an ordinary user could
        // not create them in "ro" afterwards. The folder can then be read and searched but not
        // written to, words.txt can only be read, and secret.txt cannot be read.
        QDir().mkpath(Path("ro"));
        const QByteArray old = "OLD\r\n";
        WriteAll(Path("ro/words.txt"), old);
        WriteAll(Path("secret.txt"), "SECRET\r\n");
        WriteAll(Path("line\nbreak.txt"), "NEW\r\n");
        QVERIFY(QFile::setPermissions(Path("ro"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
        QVERIFY(QFile::setPermissions(Path("ro/words.txt"), QFile::ReadOwner | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(Path("secret.txt"), QFile::WriteOwner));

        // A save that fails is one to the file in use, which then is the target.
        const bool saveFails = command != "open" || target.startsWith("ro/");
        // A plain Save and the save inside Open write to the path in use, so that path has to be
        // the target. It comes from quorvel.ini, which must exist before the window is built; the
        // list then starts as OLD instead of kFile. Save as gets its target from the dialog and
        // needs none of this.
        if (saveFails && command != "save as")
            WriteAll(Path("quorvel.ini"), "[Dictionary]\r\nDictionary=" + QFile::encodeName(Path(target)) + "\r\n");
        auto form = MakeForm();
        if (changed)
            AddWord(*form, "eel");
        const QStringList list = Lines(*form);
        const std::string path = form->Document().Path();
        const QStringList stats{form->DictionarySize->text(), form->DictionaryWords->text(), form->Loc->text()};
        const QByteArray twxBefore = ReadAll(Path("twx.txt"));

        // Open with changes asks about them first. Its file dialog is queued only when that save
        // can succeed, because a failed save stops the command before the dialog.
        if (command == "open") {
            if (changed)
                dialogs_->ExpectAsk("Save current changes to dictionary>", true);
            if (!saveFails)
                ExpectOpen(*dialogs_, Path(target));
        } else if (command == "save as") {
            ExpectSave(*dialogs_, Path(target));
        }
        dialogs_->ExpectError(error.arg(Path(target)));
        {
            // Where the failure comes from permission bits, root must not bypass them.
            const bool bitsMatter = target == "secret.txt" || target.startsWith("ro/");
            // Held in a block of its own, so that it is gone once the command has run and before
            // the checks read the files. It is a pointer because the rows for missing files,
            // folders and line breaks do not depend on permission bits and run as the current
            // user.
            std::unique_ptr<AsNobody> user;
            if (bitsMatter)
                user = std::make_unique<AsNobody>();
            // Root can read and write in spite of the permission bits, so these rows would see the
            // command succeed. Where the user cannot be changed, they are skipped rather than
            // reported as failures.
            if (user && !user->ok())
                QSKIP("running as root without the right to act as an ordinary user");
            // As the menu runs them: a failure reaches the error box.
            (command == "open" ? form->OpenDictionary1 : command == "save" ? form->Save1 : form->Save2)->trigger();
        }

        QCOMPARE(Lines(*form), list);
        QCOMPARE(form->Document().Path(), path);
        QCOMPARE((QStringList{form->DictionarySize->text(), form->DictionaryWords->text(), form->Loc->text()}), stats);
        QCOMPARE(ReadAll(Path("ro/words.txt")), old);
        // The folder holds just its one file, so the failed save left no partial or temporary file
        // beside it.
        QCOMPARE(QDir(Path("ro")).entryList(QDir::Files), QStringList{"words.txt"});
        if (command == "open" && changed && !saveFails) {
            // The save of the first step stays done.
            QCOMPARE(ReadAll(Path("twx.txt")), QByteArray("ANT\r\nBEE\r\nCAT\r\nDOG\r\nEEL\r\nquiz\r\n"));
            QVERIFY(!form->Document().Modified());
        } else {
            QCOMPARE(ReadAll(Path("twx.txt")), twxBefore);
            // A failed save must leave the change marked as unsaved, or closing would drop it
            // without a question.
            QCOMPARE(form->Document().Modified(), changed);
        }
        Close(*form);
    }

    // A running search keeps its own copy of the words: what Add, Del and Open
    // do meanwhile reaches the list, not the search.
    void commandsDuringASearch_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("change"); // of the list's size
        QTest::addRow("Add") << "add" << 1;
        QTest::addRow("Del") << "del" << -1;
        QTest::addRow("Open") << "open" << 0;
    }

    void commandsDuringASearch()
    {
        QFETCH(QString, command);
        QFETCH(int, change);
        QVERIFY(QFile::copy(QV_DATA_DIR "/twx.txt", Path("twx.txt")));
        auto form = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        form->show();
        const int count = static_cast<int>(form->Document().Words()->Count());
        WriteAll(Path("small.txt"), "QAT\r\nQI\r\n");

        // Every word: a search long enough for the timer to fire during it,
        // over a list already prepared.
        QTRY_VERIFY(form->Document().Ready());
        form->Edit1->setText("");
        form->RadioButton2->setChecked(true);
        bool ran = false;
        QTimer::singleShot(0, form.get(), [&] {
            ran = true;
            form->PageControl1->setCurrentWidget(form->TabSheet4);
            if (command == "add") {
                form->Edit4->setText("qqqzzz");
                dialogs_->ExpectAsk("Do you want to add QQQZZZ?", true);
                Click(form->Button1);
            } else if (command == "del") {
                form->Edit4->setText("quiz");
                dialogs_->ExpectAsk("Do you want to delete QUIZ?", true);
                Click(form->Button2);
            } else {
                ExpectOpen(*dialogs_, Path("small.txt"));
                form->OpenDictionary1->trigger();
            }
        });
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        QVERIFY(ran);
        QCOMPARE(form->ListBox1->Items().Count(), count);
        QCOMPARE(static_cast<int>(form->Document().Words()->Count()), command == "open" ? 2 : count + change);
        // The sort stopped the blinking; the search ran on without it.
        QVERIFY(!form->Seiko->isActive());
        Close(*form);
    }

    // Once the close has released the list while a search runs, the
    // dictionary commands do nothing until the program ends.
    void commandsAfterTheCloseDoNothing()
    {
        QVERIFY(QFile::copy(QV_DATA_DIR "/twx.txt", Path("twx.txt")));
        auto form = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        form->show();
        form->Edit1->setText(""); // every word: long enough for the timer
        form->RadioButton2->setChecked(true);
        bool ran = false;
        QTimer::singleShot(0, form.get(), [&] {
            ran = true;
            // Unlike a close during Add or Del, this one goes through at once, and the list is
            // released while the search is still on the stack. The search can go on because it has
            // its own copy of the words.
            QVERIFY(form->close());
            QVERIFY(form->Document().Released());
            // Both inputs would leave a trace if the commands still worked: a new word would bring
            // a question, and the empty field below would bring a beep. The clicks go through
            // click(), which needs no visible button, as the window is already closed.
            form->Edit4->setText("qqqzzz");
            form->Button1->click();
            form->Edit4->setText("");
            form->Button2->click();
            form->OpenDictionary1->trigger();
            form->Save1->trigger();
            form->Save2->trigger();
        });
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        QVERIFY(ran);
        QCOMPARE(dialogs_->beeps, 0);
        QCOMPARE(form->Warning->text(), QString());
    }

    // The real dialogs: titles, the three filters (the last shows every file),
    // the default suffix, the full path, and what they remember.
    void realFileDialogs()
    {
        auto form = MakeForm();
        WriteAll(Path("words.txt"), "X\r\n");
        // Called directly with the window's own dialog states, in place of the scripted dialogs
        // the window was built with. What is remembered between two dialogs therefore sits in
        // form->Opener and form->Saver.
        qv::QtDialogs dialogs;

        struct Seen {
            QString title, suffix, filter;
            QStringList filters, selected;
            // Each default is the opposite of what is expected, so a dialog that never came up
            // fails the checks.
            bool overwriteQuestion = true, sizeGrip = false, anyFile = false;
        };
        // Only records what the dialog shows: WhenModalShows closes whatever
        // is left open, so a wrong window cannot keep the test waiting.
        const auto answer = [](Seen* seen, const QString& name, int filter) {
            // Arms the answer before the dialog opens, because the call that opens it blocks until
            // it is closed. The arguments are captured by value since this function has returned
            // by then; the Seen object is reached by pointer and must live until the dialog is
            // done.
            qvtest::WhenModalShows([=](QWidget* modal) {
                auto* d = qobject_cast<QFileDialog*>(modal);
                if (!d) {
                    seen->title = QStringLiteral("<not a file dialog: %1>").arg(modal->windowTitle());
                    return;
                }
                // Everything is recorded before the filter or the name is touched, so it describes
                // the dialog as the user first sees it.
                seen->title = d->windowTitle();
                seen->suffix = d->defaultSuffix();
                seen->filters = d->nameFilters();
                seen->filter = d->selectedNameFilter();
                seen->selected = d->selectedFiles();
                seen->overwriteQuestion = !d->testOption(QFileDialog::DontConfirmOverwrite);
                seen->sizeGrip = d->isSizeGripEnabled();
                seen->anyFile = d->fileMode() == QFileDialog::AnyFile;
                // A negative number keeps the filter the dialog came up with.
                if (filter >= 0)
                    d->selectNameFilter(d->nameFilters().value(filter));
                // An empty name stands for Cancel.
                if (name.isEmpty()) {
                    d->reject();
                    return;
                }
                d->selectFile(name);
                // accept() is protected in QFileDialog but public in QDialog. The cast makes the
                // call possible, and as the function is virtual, the file dialog's own version
                // still runs.
                static_cast<QDialog*>(d)->accept(); // as the Open or Save button does
            });
        };
        // The state writes the last pattern as *.* but the dialog gets a plain *, which also
        // matches names without a dot.
        const QStringList filters{"Text files (*.txt)", "ASCII files (*.asc)", "All files (*)"};

        Seen first;
        answer(&first, Path("mywords"), 2);
        // No file called "mywords" exists, so the default suffix is added. The name with its
        // suffix and the chosen filter go back into the state, from which the next dialog starts.
        QCOMPARE(dialogs.OpenFile(form.get(), form->Opener), Path("mywords.txt"));
        QCOMPARE(first.title, kOpenTitle);
        QCOMPARE(first.filters, filters);
        QCOMPARE(first.filter, filters[0]);
        QCOMPARE(first.suffix, QString("txt"));
        QVERIFY(first.sizeGrip);
        QVERIFY(first.anyFile);
        QCOMPARE(form->Opener.fileName, Path("mywords.txt"));
        QCOMPARE(form->Opener.filterIndex, 2);

        Seen second;
        answer(&second, QString(), -1);
        // Cancel returns an empty name. The checks below show that this second dialog came up on
        // the filter and the file of the first.
        QCOMPARE(dialogs.OpenFile(form.get(), form->Opener), QString());
        QCOMPARE(second.filter, filters[2]);
        QCOMPARE(second.selected, QStringList{Path("mywords.txt")});

        // Save as: replaces a file without asking, and adds .txt to a bare name.
        Seen save;
        // words.txt already exists, so this would bring up the question about overwriting if the
        // dialog asked it.
        answer(&save, Path("words.txt"), -1);
        QCOMPARE(dialogs.SaveFile(form.get(), form->Saver), Path("words.txt"));
        QCOMPARE(save.title, kSaveTitle);
        QCOMPARE(save.filters, filters);
        QVERIFY(!save.overwriteQuestion);
        QVERIFY(save.sizeGrip);
        Seen bare;
        answer(&bare, Path("fresh"), -1);
        QCOMPARE(dialogs.SaveFile(form.get(), form->Saver), Path("fresh.txt"));
        // The new save dialog offers the name of the previous one, words.txt, and typing "fresh"
        // replaces it.
        QCOMPARE(bare.selected, QStringList{Path("words.txt")});
        Close(*form);
    }

    // Opening a long list keeps the window painting and shows how far the
    // load and the sort have come; the status bar says what it said before
    // once the list is whole.
    void longOpenShowsProgressAndPaints()
    {
        auto form = MakeForm();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QByteArray big;
        for (qint64 i = 0; i < 300'000; ++i)
            big += "w" + QByteArray::number((i * 7919) % 300'000) + "\r\n";
        WriteAll(Path("big.txt"), big);
        form->StatusBar1->SetPanelText(1, "before");

        QStringList shown;
        int paints = 0;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            const QString now = form->StatusBar1->PanelText(1);
            if (shown.isEmpty() || shown.back() != now)
                shown << now;
        });
        struct PaintCounter : QObject {
            int* count;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    ++*count;
                return false;
            }
        } counter;
        counter.count = &paints;
        for (QWidget* w : form->StatusBar1->findChildren<QWidget*>())
            w->installEventFilter(&counter);
        ExpectOpen(*dialogs_, Path("big.txt"));
        watch.start();
        form->OpenDictionary1->trigger();
        watch.stop();
        QCOMPARE(form->Document().Words()->Count(), std::size_t(300'000));
        QVERIFY2(shown.filter(QRegularExpression("^Loading dictionary\\.\\.\\. \\d+%$")).size() >= 1,
                 qPrintable(shown.join('\n')));
        QVERIFY2(shown.filter(QRegularExpression("^Sorting dictionary\\.\\.\\. \\d+%$")).size() >= 2,
                 qPrintable(shown.join('\n')));
        QVERIFY2(paints > 0, "the status bar painted during the load");
        QCOMPARE(form->StatusBar1->PanelText(1), QString("before"));

        // The first search waits for the new list to be prepared, and says
        // so unless it was ready first.
        shown.clear();
        const bool ready = form->Document().Ready();
        form->Edit1->setText("W12#");
        watch.start();
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        watch.stop();
        QVERIFY2(ready || shown.filter(QRegularExpression("^Preparing word list\\.\\.\\. \\d+%$")).size() >= 1,
                 qPrintable(shown.join('\n')));
        QVERIFY(form->ListBox1->Items().Count() > 0);
        QVERIFY(form->StatusBar1->PanelText(1).startsWith("Matches: "));
        Close(*form);
    }

    // A name typed into the real dialog and confirmed with Enter: one that
    // exists is opened as typed (Debian's word lists have no extension); only
    // a missing bare name gets the extension, and Save as always adds it.
    void typedNamesInTheRealDialogs_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::addRow("open, existing bare name") << "open" << "catalan" << "catalan";
        QTest::addRow("open, missing bare name") << "open" << "spanish" << "spanish.txt";
        // A dot in the name counts as an extension, so nothing is added even though no such file
        // exists.
        QTest::addRow("open, missing name with a dot") << "open" << "my.list" << "my.list";
        QTest::addRow("tile set, existing bare name") << "tiles" << "mytiles" << "mytiles";
        QTest::addRow("tile set, missing bare name") << "tiles" << "other" << "other.tiles";
        // The counterpart of the first row: the same existing file is opened under its bare name,
        // but saving under that name goes to catalan.txt and not over it.
        QTest::addRow("save as, existing bare name") << "save" << "catalan" << "catalan.txt";
    }

    void typedNamesInTheRealDialogs()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        auto form = MakeForm();
        // These two files make the "existing" rows differ from the "missing" ones, so they must be
        // there before the dialog opens.
        WriteAll(Path("catalan"), "GAT\n");
        WriteAll(Path("mytiles"), "");
        qv::QtDialogs dialogs;
        qv::FileDialogState& state =
            dialog == "open" ? form->Opener : dialog == "tiles" ? form->TileSetOpener : form->Saver;
        // Gives the dialog a name to show at first, so that the typing has to replace something,
        // as it would for a user who has opened a file before.
        state.fileName = Path("twx.txt");
        QString typedIn;
        // Capturing by reference works here because the dialog call below returns only after the
        // dialog is closed, so the locals are still alive when this runs.
        qvtest::WhenModalShows([&](QWidget* modal) {
            // Looks up the line edit of Qt's own file dialog by its object name. If it is not
            // found, or the window does not become active, typedIn stays empty and the first check
            // fails.
            auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name)
                return;
            // Typing into the focused field drops the selection of the name shown before.
            modal->activateWindow();
            if (!QTest::qWaitForWindowActive(modal))
                return;
            name->setFocus();
            name->clear();
            QTest::keyClicks(name, typed);
            // Read before Enter is sent, as Enter closes the dialog the field belongs to.
            typedIn = name->text();
            QTest::keyClick(name, Qt::Key_Return);
        });
        const QString got = dialog == "save" ? dialogs.SaveFile(form.get(), state) : dialogs.OpenFile(form.get(), state);
        // Checked first, to tell keys that never arrived from a name that was completed wrongly.
        QCOMPARE(typedIn, typed);
        QCOMPARE(got, Path(chosen));
        QCOMPARE(state.fileName, Path(chosen));
        Close(*form);
    }
};

// Provides main() with a QApplication and runs the private slots as tests, feeding each one the
// rows of the function with its name and "_data". The .moc file is included below because the
// class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(DictionaryTest)
#include "test_dictionary.moc"
