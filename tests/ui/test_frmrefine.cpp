// The Refine Wizard driven through its real buttons, offscreen, over a main
// window whose lists the tests fill; every question is answered from a script.
#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "WindowTest.h"

#include "ui/platform/SortedListBox.h"
#include "ui/platform/Wizard.h"
#include "tests/support/MainWindow.h"
#include "ui/frmMain.h"
#include "ui/frmRefine.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

using Words = QStringList;

// The first 14 words are the match list of most tests: STARE and STARS are the
// longest, QUIZ scores most (22), QI and ZA come next (11).
const Words kMatches = {"CAT", "CATS", "SCAT", "TACT", "ACTS", "DOG", "QI", "ZA",
                        "QUIZ", "STARE", "STARS", "SEAS", "GAS", "ATE"};

// Runs hooks while a question is open, as a user who clicks about meanwhile.
class HookedDialogs : public ScriptedDialogs {
public:
    // The hook runs before the scripted answer is fetched, so the code that asked is still waiting
    // inside this call and sees nothing of the answer yet. The hook is not cleared afterwards and
    // would run again at a second question.
    bool Ask(QWidget* parent, const QString& caption, const QString& text) override
    {
        if (onAsk)
            onAsk();
        return ScriptedDialogs::Ask(parent, caption, text);
    }
    std::function<void()> onAsk;
};

// Replaces the whole content, so an empty word list leaves an empty box, which is how the tests
// get the case of no matches.
void Fill(qv::SortedListBox* list, const Words& words)
{
    list->Items().Clear();
    for (const QString& w : words)
        list->Items().Add(w.toStdString());
}

using qvtest::ItemsOf;

// Takes a copy because kMatches is const and shared by the tests. The result is in the order
// ItemsOf reads back from a box that sorts its items.
Words Sorted(Words words)
{
    words.sort(Qt::CaseInsensitive);
    return words;
}

// kAgain is the wizard's question after a completed run; kFew is the main window's question when
// Button4 is pressed with 1 to 12 matches.
const QString kAgain = QStringLiteral("Do you want to refine your match again?");
const QString kFew =
    QStringLiteral("There aren't that much matches to refine, do you still want to start the wizard?");

} // namespace

// Drives one main window and the wizard belonging to it. SetUp builds the pair and TearDown drops
// it. Tests either call Open, which shows the wizard without blocking, or PressButton4, which goes
// through the real button and has to work from inside the modal loop.
class FrmRefineTest : public qvtest::WindowTest {
    Q_OBJECT

    HookedDialogs* hooked_ = nullptr; // dialogs_, with its hook
    // Owns the main window and, through Qt's parent link, the wizard too. form3_ is just a
    // borrowed pointer into it.
    std::unique_ptr<qvtest::Form1> form1_;
    TForm3* form3_ = nullptr;

    TForm3& W() { return *form3_; }
    qv::Wizard& Druid() { return *form3_->Druid; }
    // Sends a real press and release instead of calling click(), so keyboard focus moves as it
    // does for a user; the upper-casing of the letters field depends on that.
    static void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void Next() { Click(Druid().NextButton); }
    void Back() { Click(Druid().BackButton); }

    // Shows the wizard as Button4 does, without the modal loop.
    void Open()
    {
        W().show();
        QVERIFY(QTest::qWaitForWindowExposed(&W()));
    }

    // State shared between PressButton4 and the timer callbacks it starts. It is held by
    // shared_ptr because a callback may still be queued after PressButton4 has returned.
    struct Pending {
        std::function<void()> script;
        // Set as soon as the wizard is seen visible, before the script runs, so it is true even if
        // the script stops early.
        bool shown = false;
        // Set once the press has returned; it tells a callback that is still queued to give up.
        bool over = false;
    };

    // Polls every 5 ms until the wizard is visible, then runs the script once. The timers have the
    // wizard as context object, so they are dropped if it is destroyed first.
    void RunWhenShown(const std::shared_ptr<Pending>& p)
    {
        // With no matches, or with the question answered No, the wizard doesn't open and a poll
        // stays queued. Without this test it would run the script in a later showing of the
        // wizard.
        if (p->over)
            return;
        if (!W().isVisible()) {
            QTimer::singleShot(5, &W(), [this, p] { RunWhenShown(p); });
            return;
        }
        p->shown = true;
        if (p->script)
            p->script();
        // A failed check inside a script returns from the script early, before it has closed the
        // wizard. The modal loop would then go on waiting and the whole test run would hang, so
        // the wizard is closed here.
        if (W().isVisible()) {
            QTest::qFail("the script left the wizard open", __FILE__, __LINE__);
            W().done(QDialog::Rejected);
        }
    }

    // Presses Button4 and runs script inside the modal loop once the wizard
    // shows; a script that leaves it open is a failure, and the wizard is
    // closed so the test goes on. True when the wizard showed.
    bool PressButton4(std::function<void()> script = {}, const std::function<void()>& press = {})
    {
        auto p = std::make_shared<Pending>();
        p->script = std::move(script);
        // Must be queued before the press: the press doesn't return until the modal loop ends, and
        // it is that loop which delivers the timer.
        QTimer::singleShot(0, &W(), [this, p] { RunWhenShown(p); });
        // A test can replace the mouse click by another way of pressing, such as the keyboard.
        if (press)
            press();
        else
            Click(form1_->Button4);
        p->over = true;
        return p->shown;
    }

    // The state of a page before any run has finished. On page 1 Back is disabled and the next
    // button reads "Ne&xt >"; on page 3 Back is enabled and the same button reads "&Finish". A
    // failed check returns from this helper alone, so the calling test goes on although it already
    // counts as failed.
    void CheckNormal(qv::WizardPage* page)
    {
        QCOMPARE(Druid().ActivePage(), page);
        QVERIFY(page->isVisible());
        QVERIFY(!Druid().Finished());
        QCOMPARE(Druid().BackButton->isEnabled(), page != W().LMDAssistPage1);
        QVERIFY(Druid().NextButton->isEnabled());
        QCOMPARE(Druid().NextButton->text(), page == W().LMDAssistPage3 ? QString("&Finish") : QString("Ne&xt >"));
        QVERIFY(Druid().NextButton->isDefault());
        QCOMPARE(Druid().CancelButton->text(), QString("Cancel"));
        QVERIFY(!Druid().CancelButton->isDefault());
    }

    // The state after a run whose question was answered No: page 3 stays up, Back and Finish are
    // disabled, and the cancel button turns into Close and takes over as default.
    void CheckFinished()
    {
        QCOMPARE(Druid().ActivePage(), W().LMDAssistPage3);
        QVERIFY(Druid().Finished());
        QVERIFY(!Druid().BackButton->isEnabled());
        QVERIFY(!Druid().NextButton->isEnabled());
        QCOMPARE(Druid().NextButton->text(), QString("&Finish"));
        QCOMPARE(Druid().CancelButton->text(), QString("&Close"));
        QVERIFY(Druid().CancelButton->isDefault());
    }

    // Page 2 with the method chosen, then page 3.
    void ChooseMethod(QRadioButton* method)
    {
        // Expects the wizard on page 1, since the radio buttons are on the page this step leads
        // to.
        Next();
        Click(method);
        QVERIFY(method->isChecked());
        Next();
    }

    // Hands the base class the hooked dialogs and keeps a typed pointer to them. The pointer is
    // taken before ownership passes on and stays valid as long as the base class keeps the object.
    std::unique_ptr<ScriptedDialogs> NewDialogs() override
    {
        auto dialogs = std::make_unique<HookedDialogs>();
        hooked_ = dialogs.get();
        return dialogs;
    }

    void SetUp() override
    {
        // The word file is on disk before the main window is constructed. The lists the tests work
        // on do not come from it; they are filled directly.
        qvtest::WriteAll(Path("twx.txt"), "CAT\r\nDOG\r\n");
        form1_ = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        form3_ = form1_->RefineDialog;
        QVERIFY(form3_);
        QCOMPARE(form3_->parentWidget(), form1_.get());
        form1_->show();
        form1_->PageControl1->setCurrentWidget(form1_->TabSheet2);
        QVERIFY(QTest::qWaitForWindowExposed(form1_.get()));
        Fill(form1_->ListBox1, kMatches);
    }

    void TearDown() override
    {
        // The wizard is a child of the main window and dies with it on the next line, so the
        // borrowed pointer is cleared first.
        form3_ = nullptr;
        form1_.reset();
    }

private slots:

    void startValues()
    {
        QCOMPARE(W().windowTitle(), QString("Refine Wizard"));
        QCOMPARE(W().size(), QSize(413, 233));
        // Equal minimum and maximum sizes mean the user can't resize the wizard.
        QCOMPARE(W().minimumSize(), W().maximumSize());
        QVERIFY(W().radHighestPoints->isChecked());
        QVERIFY(!W().ComboBox1->isEnabled());
        QVERIFY(W().ComboBox1->isEditable());
        // The editable box starts with empty text, not with its first entry, so choosing the
        // length method without typing gives the empty case tested in lengthText.
        QCOMPARE(W().ComboBox1->currentText(), QString());
        QCOMPARE(W().ComboBox1->count(), 11);
        QCOMPARE(W().ComboBox1->itemText(10), QString("12"));
        QVERIFY(!W().ComboBox2->isEnabled());
        QVERIFY(!W().ComboBox2->isEditable());
        QCOMPARE(W().ComboBox2->currentText(), QString("starting with"));
        QVERIFY(!W().Edit1->isEnabled());
        QVERIFY(W().CheckBox1->isChecked());
        QVERIFY(!W().CheckBox2->isChecked());
        QVERIFY(!W().Image1->pixmap().isNull());
        QCOMPARE(W().Image1->pixmap().size(), QSize(88, 233));
        Open();
        CheckNormal(W().LMDAssistPage1);
        // Centred on the screen, not on the main window.
        const QRect screen = W().screen()->availableGeometry();
        // The frame's centre is compared, title bar and borders included. manhattanLength adds
        // both distances: an offset of 3,-3 gives 6 and passes, 4,-3 gives 7 and fails.
        const QPoint off = W().frameGeometry().center() - screen.center();
        QVERIFY2(off.manhattanLength() <= 6, qPrintable(QString("%1,%2").arg(off.x()).arg(off.y())));
        // Afterwards it comes back where it last stood.
        W().move(40, 50);
        Click(Druid().CancelButton);
        Open();
        QCOMPARE(W().pos(), QPoint(40, 50));
    }

    // Covers both sides of each limit: 0 against 1 match, and 12 against 13, where the question
    // stops being asked.
    void button4Thresholds_data()
    {
        QTest::addColumn<int>("matches");
        QTest::addColumn<int>("asked");  // -1: no question; 0: answered No; 1: Yes
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("beeps");
        QTest::addRow("0 matches beep") << 0 << -1 << false << 1;
        QTest::addRow("1 match, No") << 1 << 0 << false << 0;
        QTest::addRow("12 matches, No") << 12 << 0 << false << 0;
        QTest::addRow("12 matches, Yes") << 12 << 1 << true << 0;
        QTest::addRow("13 matches") << 13 << -1 << true << 0;
    }

    void button4Thresholds()
    {
        QFETCH(int, matches);
        QFETCH(int, asked);
        QFETCH(bool, shown);
        QFETCH(int, beeps);
        // Takes the first words of the list: 13 leaves out just ATE, and 0 gives an empty list.
        Fill(form1_->ListBox1, kMatches.mid(0, matches));
        // The selection list's size does not count.
        Fill(form1_->ListBox2, kMatches);
        if (asked >= 0)
            dialogs_->ExpectAsk(kFew, asked == 1);
        const bool opened = PressButton4([this] { Click(Druid().CancelButton); });
        QCOMPARE(opened, shown);
        QCOMPARE(dialogs_->beeps, beeps);
        // This question carries the main window's caption; the one asked by the wizard itself is
        // captioned "Refine Wizard".
        if (asked >= 0)
            QCOMPARE(dialogs_->captions, QStringList{"Quorvel"});
        QCOMPARE(ItemsOf(form1_->ListBox2), Sorted(kMatches));
    }

    // Enter on the focused button presses it, as on Add and Del, and it
    // stays no default button.
    void enterOnTheFocusedButtonPressesIt()
    {
        const bool opened = PressButton4([this] { Click(Druid().CancelButton); }, [this] {
            form1_->Button4->setFocus(Qt::TabFocusReason);
            QTest::keyClick(form1_->Button4, Qt::Key_Return);
        });
        QVERIFY(opened);
        QVERIFY(!form1_->Button4->isDefault());
        // With an empty list the button just beeps and no modal loop starts, so the key can be
        // sent directly without PressButton4. The single beep proves that the keypad's Enter
        // pressed the button as well.
        Fill(form1_->ListBox1, {});
        QTest::keyClick(form1_->Button4, Qt::Key_Enter);
        QCOMPARE(dialogs_->beeps, 1);
    }

    // The wizard fills the window that made it, whatever other main windows
    // come and go.
    void refinesTheWindowThatMadeIt()
    {
        // Created after the fixture's window, so a wizard that looked up the newest main window
        // would read this list and deliver QUIZZES instead of QUIZ.
        auto other = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        Fill(other->ListBox1, {"ZZZ", "QUIZZES"});
        QVERIFY(other->RefineDialog != form3_);
        dialogs_->ExpectAsk(kAgain, false);
        Open();
        Next();
        Next();
        Next();
        QVERIFY(Druid().Finished());
        QCOMPARE(ItemsOf(form1_->ListBox2), Words{"QUIZ"});
        QCOMPARE(ItemsOf(other->ListBox2), Words{});
        // The second window is destroyed while the wizard is still open, and the wizard must still
        // close normally afterwards.
        other.reset();
        W().close();
    }

    void nextNextFinishWithStartValuesThenNo()
    {
        // The old word shows that a run with the start values replaces the selection: CheckBox1
        // starts checked, so just QUIZ is left.
        Fill(form1_->ListBox2, {"OLD"});
        dialogs_->ExpectAsk(kAgain, false);
        // Neither Accepted (1) nor Rejected (0), so a script that stops before reading the result
        // can't pass by chance.
        int result = -1;
        PressButton4([this, &result] {
            Next();
            CheckNormal(W().LMDAssistPage2);
            Next();
            CheckNormal(W().LMDAssistPage3);
            Next();
            CheckFinished();
            // Esc no longer closes; Close does, with the OK result.
            QTest::keyClick(Druid().CancelButton, Qt::Key_Escape);
            QVERIFY(W().isVisible());
            Click(Druid().CancelButton);
            result = W().result();
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(dialogs_->captions, QStringList{"Refine Wizard"});
        QCOMPARE(ItemsOf(form1_->ListBox2), Words{"QUIZ"});

        // Reopened: page 1, normal state, the choices as they were left.
        PressButton4([this] {
            // The finished state must not survive the closing: Back, Next and Cancel are as in a
            // first showing.
            CheckNormal(W().LMDAssistPage1);
            QVERIFY(W().radHighestPoints->isChecked());
            Click(Druid().CancelButton);
        });
        QCOMPARE(W().result(), int(QDialog::Rejected));
    }

    void closeStaysTheDefaultInTheFinishedState_data()
    {
        QTest::addColumn<int>("how"); // 0: mouse on Finish, 1: Enter on the focused Finish, 2: Alt+F
        QTest::addRow("clicked") << 0;
        QTest::addRow("Enter on Finish") << 1;
        QTest::addRow("Alt+F") << 2;
    }

    void closeStaysTheDefaultInTheFinishedState()
    {
        // However Finish was pressed, Close stays the default button once the
        // keyboard moves on to a control of the page.
        QFETCH(int, how);
        dialogs_->ExpectAsk(kAgain, false);
        Open();
        Next();
        Next();
        if (how == 0) {
            Next();
        } else if (how == 1) {
            Druid().NextButton->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Druid().NextButton, Qt::Key_Return);
        } else {
            // A button's Alt shortcut presses it with a short animation and the click arrives a
            // little later, so the finished state has to be waited for. The mouse and the Enter
            // key act at once.
            QTest::keyClick(&W(), Qt::Key_F, Qt::AltModifier);
            QTRY_VERIFY(Druid().Finished());
        }
        CheckFinished();
        // QDialog lends the default to an auto-default button while it has focus and returns it to
        // the main default when focus leaves. Moving focus to a check box shows which button that
        // is: it must be Close, not the disabled Finish.
        Click(W().CheckBox2);
        QCOMPARE(QApplication::focusWidget(), W().CheckBox2);
        QVERIFY(Druid().CancelButton->isDefault());
        QVERIFY(!Druid().NextButton->isDefault());
        QTest::keyClick(W().CheckBox2, Qt::Key_Escape);
        QVERIFY(W().isVisible());
        // Enter on a check box goes up to the dialog and presses the default button, so this
        // closes the wizard with Accepted.
        QTest::keyClick(W().CheckBox2, Qt::Key_Return);
        QVERIFY(!W().isVisible());
        QCOMPARE(W().result(), int(QDialog::Accepted));
    }

    void closeBoxInFinishedStateCancels()
    {
        dialogs_->ExpectAsk(kAgain, false);
        Open();
        Next();
        Next();
        Next();
        CheckFinished();
        // Unlike the Close button, the close box gives Rejected even after a finished run; close()
        // returns true because the window did close.
        QVERIFY(W().close());
        QVERIFY(!W().isVisible());
        QCOMPARE(W().result(), int(QDialog::Rejected));
    }

    void cancelEscAndCloseBoxOnEveryPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("how"); // 0: the cancel button, 1: Esc, 2: the close box
        for (int page = 1; page <= 3; ++page) {
            QTest::addRow("page %d cancel", page) << page << 0;
            QTest::addRow("page %d Esc", page) << page << 1;
            QTest::addRow("page %d close box", page) << page << 2;
        }
    }

    void cancelEscAndCloseBoxOnEveryPage()
    {
        QFETCH(int, page);
        QFETCH(int, how);
        Open();
        // Page 1 needs no step and page 3 needs two; Finish is not pressed, so no question is
        // expected.
        for (int i = 1; i < page; ++i)
            Next();
        // Esc is sent to whichever control has focus, since it must reach the dialog from there;
        // the check also ensures that each page leaves focus inside the wizard.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && W().isAncestorOf(focus));
        if (how == 1)
            QTest::keyClick(focus, Qt::Key_Escape);
        else if (how == 2)
            QVERIFY(W().close());
        else
            Click(Druid().CancelButton);
        QVERIFY(!W().isVisible());
        QCOMPARE(W().result(), int(QDialog::Rejected));
        QCOMPARE(ItemsOf(form1_->ListBox2), Words{});
    }

    void backWalksThePages()
    {
        Open();
        Next();
        Next();
        Back();
        CheckNormal(W().LMDAssistPage2);
        QVERIFY(!W().LMDAssistPage3->isVisible());
        Back();
        CheckNormal(W().LMDAssistPage1);
        QVERIFY(!W().LMDAssistPage2->isVisible());
    }

    void yesReturnsToPage1AndSecondRunRefinesTheSelection()
    {
        Fill(form1_->ListBox2, {"OLD"});
        // Answering Yes makes Finish lead back to page 1 in the normal state, with the words
        // already delivered to the selection.
        dialogs_->ExpectAsk(kAgain, true);
        Open();
        ChooseMethod(W().radLongestWord);
        Next();
        CheckNormal(W().LMDAssistPage1);
        QCOMPARE(ItemsOf(form1_->ListBox2), (Words{"STARE", "STARS"}));

        // Second run: ending with "s", typed in lower case, on the selection.
        dialogs_->ExpectAsk(kAgain, false);
        Next();
        QVERIFY(W().radLongestWord->isChecked());
        Click(W().RadAnyWord);
        // Index 2 is "ending with", as in the rows of lettersModes.
        W().ComboBox2->setCurrentIndex(2);
        QTest::mouseClick(W().Edit1, Qt::LeftButton);
        // The blanks stay in the field but are ignored when matching, as the result STARS shows.
        QTest::keyClicks(W().Edit1, " s ");
        Next(); // leaving the field upper-cases it
        QCOMPARE(W().Edit1->text(), QString(" S "));
        QVERIFY(W().CheckBox1->isChecked());
        Click(W().CheckBox2);
        Next();
        CheckFinished();
        // The selection held STARE and STARS, so one word is left. The match list would have given
        // ACTS, CATS, GAS, SEAS and STARS, which shows that the selection was the source.
        QCOMPARE(ItemsOf(form1_->ListBox2), Words{"STARS"});
    }

    void cancelKeepsWhatEarlierRunsDelivered()
    {
        dialogs_->ExpectAsk(kAgain, true);
        Open();
        ChooseMethod(W().radLongestWord);
        Next();
        // Cancel ends the wizard but takes nothing back: the first run's words stay in the
        // selection.
        Click(Druid().CancelButton);
        QVERIFY(!W().isVisible());
        QCOMPARE(ItemsOf(form1_->ListBox2), (Words{"STARE", "STARS"}));
    }

    void lengthText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Words>("selected");  // of the match list, into a selection holding OLD
        QTest::addColumn<QString>("error");   // the error box; empty: the question follows
        QTest::addColumn<int>("beeps");
        // A leading blank is accepted while a trailing one, further down, is an error; " 4"
        // selects the six words of four letters.
        QTest::addRow("leading blank") << " 4" << Words{"ACTS", "CATS", "QUIZ", "SCAT", "SEAS", "TACT"} << "" << 0;
        QTest::addRow("from the list") << "5" << Words{"STARE", "STARS"} << "" << 0;
        // Gives the same words as the longest-word method, here the two of five letters.
        QTest::addRow("minus one is longest") << "-1" << Words{"STARE", "STARS"} << "" << 0;
        // A valid length that no word has still counts as a run: the old selection is cleared and
        // the question follows. An empty length leaves the selection alone.
        QTest::addRow("no word that long") << "12" << Words{} << "" << 0;
        QTest::addRow("hexadecimal") << "$2" << Words{"QI", "ZA"} << "" << 0;
        QTest::addRow("empty beeps") << "" << Words{"OLD"} << "" << 1;
        QTest::addRow("blanks beep") << "  " << Words{"OLD"} << "" << 1;
        QTest::addRow("trailing blank") << "5 " << Words{"OLD"} << "'5 ' is not a valid integer value." << 0;
        QTest::addRow("not a number") << "five" << Words{"OLD"} << "'five' is not a valid integer value." << 0;
    }

    void lengthText()
    {
        QFETCH(QString, text);
        QFETCH(Words, selected);
        QFETCH(QString, error);
        QFETCH(int, beeps);
        Fill(form1_->ListBox2, {"OLD"});
        // An empty length selects nothing, so the box's clearing is not reached.
        if (error.isEmpty())
            dialogs_->ExpectAsk(kAgain, false);
        else
            dialogs_->ExpectError(error);
        Open();
        ChooseMethod(W().RadLengthWord);
        // ChooseMethod ends on page 3, and the length box is on page 2. Going back also shows that
        // the box stays enabled for the chosen method.
        Back();
        QVERIFY(W().ComboBox1->isEnabled());
        QTest::keyClicks(W().ComboBox1, text);
        QCOMPARE(W().ComboBox1->currentText(), text);
        Next();
        Next();
        QCOMPARE(dialogs_->beeps, beeps);
        QCOMPARE(ItemsOf(form1_->ListBox2), selected);
        if (error.isEmpty()) {
            CheckFinished();
            return;
        }
        // After the error the wizard is neither closed nor finished, so the user can go back and
        // correct the entry.
        CheckNormal(W().LMDAssistPage3);
        // Corrected, the same showing runs.
        dialogs_->ExpectAsk(kAgain, false);
        Back();
        // Replaces the whole text; typed keys would be added to the faulty entry.
        W().ComboBox1->setEditText("3");
        Next();
        Next();
        CheckFinished();
        QCOMPARE(ItemsOf(form1_->ListBox2), (Words{"ATE", "CAT", "DOG", "GAS"}));
    }

    void pointsErrorKeepsTheSelection_data()
    {
        QTest::addColumn<Words>("matches");
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("error");
        // The hyphen has no letter value, so an empty text is what fails to convert and is quoted
        // in the message. An empty values column leaves the document's letter values as they are.
        QTest::addRow("word outside A-Z") << Words{"CAT", "D-G", "QUIZ"} << QString() << "'' is not a valid integer value.";
        QTest::addRow("bad letter value") << Words{"CAT", "BAT"} << "1,x,3" << "'x' is not a valid integer value.";
    }

    void pointsErrorKeepsTheSelection()
    {
        QFETCH(Words, matches);
        QFETCH(QString, values);
        QFETCH(QString, error);
        if (!values.isEmpty())
            form1_->Document().SetLetterValues(values.toStdString());
        Fill(form1_->ListBox1, matches);
        Fill(form1_->ListBox2, {"OLD", "OLDER"});
        // No question is scripted, because the error ends the run before it would be asked.
        dialogs_->ExpectError(error);
        Open();
        Next();
        Next();
        Next();
        CheckNormal(W().LMDAssistPage3);
        // CheckBox1 is checked here, so the selection would have been cleared by a successful run.
        // Both words remain, which means scoring comes before clearing.
        QCOMPARE(ItemsOf(form1_->ListBox2), (Words{"OLD", "OLDER"}));
    }

    void deliveryRule_data()
    {
        QTest::addColumn<bool>("clear");
        QTest::addColumn<bool>("onSelection");
        QTest::addColumn<Words>("selected");
        // Selection before: ZA, STARE. Highest points of the match list: QUIZ.
        QTest::addRow("clear, matches") << true << false << Words{"QUIZ"};
        QTest::addRow("add, matches") << false << false << Words{"QUIZ", "STARE", "ZA"};
        // Highest points of the selection: ZA; added, it is listed twice.
        QTest::addRow("clear, selection") << true << true << Words{"ZA"};
        // Nothing removes duplicates: ZA is already in the selection and is added a second time.
        QTest::addRow("add, selection") << false << true << Words{"STARE", "ZA", "ZA"};
    }

    void deliveryRule()
    {
        QFETCH(bool, clear);
        QFETCH(bool, onSelection);
        QFETCH(Words, selected);
        Fill(form1_->ListBox2, {"ZA", "STARE"});
        dialogs_->ExpectAsk(kAgain, false);
        Open();
        Next();
        Next();
        // CheckBox1 starts checked and CheckBox2 unchecked, so each is clicked just when the row
        // wants the other state. With both checked, the source must be read before it is cleared,
        // or ZA could not be found.
        if (!clear)
            Click(W().CheckBox1);
        if (onSelection)
            Click(W().CheckBox2);
        QCOMPARE(W().CheckBox1->isChecked(), clear);
        QCOMPARE(W().CheckBox2->isChecked(), onSelection);
        Next();
        QCOMPARE(ItemsOf(form1_->ListBox2), selected);
    }

    void lettersModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Words>("selected");
        QTest::addRow("starting with") << 0 << "ca" << Words{"CAT", "CATS"};
        // The letters must stand together and in order: TACT and STARE contain both A and T but
        // not "AT", so they are left out.
        QTest::addRow("with") << 1 << "AT" << Words{"ATE", "CAT", "CATS", "SCAT"};
        QTest::addRow("ending with") << 2 << "S" << Words{"ACTS", "CATS", "GAS", "SEAS", "STARS"};
        // Blanks alone count as no letters and select nothing, instead of matching every word.
        QTest::addRow("empty letters") << 1 << "   " << Words{};
    }

    void lettersModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(Words, selected);
        dialogs_->ExpectAsk(kAgain, false);
        Open();
        Next();
        Click(W().RadAnyWord);
        QVERIFY(W().ComboBox2->isEnabled());
        W().ComboBox2->setCurrentIndex(mode);
        // Typed keys go straight to the field without giving it focus. The click does that, so
        // that pressing Next really leaves the field and "ca" becomes "CA".
        QTest::mouseClick(W().Edit1, Qt::LeftButton);
        QTest::keyClicks(W().Edit1, typed);
        Next();
        Next();
        QCOMPARE(ItemsOf(form1_->ListBox2), selected);
    }

    void closingFromTheLettersLeavesThem_data()
    {
        QTest::addColumn<bool>("esc"); // else the close box
        QTest::addRow("Esc") << true;
        QTest::addRow("close box") << false;
    }

    void closingFromTheLettersLeavesThem()
    {
        // Closing the wizard from the letters field leaves the field: the
        // letters are upper-cased and the next showing's Finish uses them so.
        QFETCH(bool, esc);
        Open();
        Next();
        Click(W().RadAnyWord);
        W().ComboBox2->setCurrentIndex(1);
        QTest::mouseClick(W().Edit1, Qt::LeftButton);
        QTest::keyClicks(W().Edit1, "at");
        if (esc)
            QTest::keyClick(W().Edit1, Qt::Key_Escape);
        else
            QVERIFY(W().close());
        QVERIFY(!W().isVisible());
        QCOMPARE(W().Edit1->text(), QString("AT"));

        // The first showing was closed before Finish, so this is the first question. Method, mode
        // and letters are not set again: they must have survived the closing.
        dialogs_->ExpectAsk(kAgain, false);
        Open();
        Next();
        Next();
        Next();
        QCOMPARE(ItemsOf(form1_->ListBox2), (Words{"ATE", "CAT", "CATS", "SCAT"}));
    }

    // Leaving the letters field upper-cases it as the main window's fields
    // are: the cursor stays, and letters already in upper case keep their
    // undo history.
    void leavingTheLettersKeepsCursorAndUndo_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("undo");
        // QLineEdit's setText wipes the undo history, so undo is still available only if the text
        // was left untouched. For "ate" the text has to be replaced and the history goes.
        QTest::addRow("already upper case") << "ATE" << true;
        QTest::addRow("lower case") << "ate" << false;
    }

    void leavingTheLettersKeepsCursorAndUndo()
    {
        QFETCH(QString, typed);
        QFETCH(bool, undo);
        Open();
        Next();
        Click(W().RadAnyWord);
        QTest::mouseClick(W().Edit1, Qt::LeftButton);
        QTest::keyClicks(W().Edit1, typed);
        // Position 1 is neither the start nor the end; setText alone would move the cursor to the
        // end, position 3.
        W().Edit1->setCursorPosition(1);
        QTest::keyClick(W().Edit1, Qt::Key_Tab);
        QVERIFY(!W().Edit1->hasFocus());
        QCOMPARE(W().Edit1->text(), QString("ATE"));
        QCOMPARE(W().Edit1->cursorPosition(), 1);
        QCOMPARE(W().Edit1->isUndoAvailable(), undo);
        W().close();
    }

    void methodControlsFollowTheRadioButtons()
    {
        Open();
        Next();
        Click(W().RadAnyWord);
        W().ComboBox2->setCurrentIndex(1);
        QTest::keyClicks(W().Edit1, "QU");
        Click(W().radLongestWord);
        QVERIFY(!W().ComboBox1->isEnabled());
        QVERIFY(!W().ComboBox2->isEnabled());
        QVERIFY(!W().Edit1->isEnabled());
        // Disabling the controls must not reset them, so that returning to the letters method
        // finds the mode and letters again.
        QCOMPARE(W().ComboBox2->currentIndex(), 1);
        QCOMPARE(W().Edit1->text(), QString("QU"));
        Click(W().RadLengthWord);
        QVERIFY(W().ComboBox1->isEnabled());
        QVERIFY(!W().Edit1->isEnabled());
        // Only a radio button's name counts.
        W().UpdateMethodControls(W().CheckBox1);
        // Still enabled from RadLengthWord: a sender that is no method radio button changes
        // nothing.
        QVERIFY(W().ComboBox1->isEnabled());
    }

    void buttonsDoNothingWhileTheRunIsOpen()
    {
        // While Finish is being handled (here: its question is open), the
        // wizard's buttons, Esc and the close box are ignored.
        dialogs_->ExpectAsk(kAgain, false);
        Open();
        Next();
        Next();
        // The checks in the hook count for nothing if it isn't called, so the test also verifies
        // that it ran.
        bool ran = false;
        // Called from Ask while the click on Finish is still being handled. A failed check in here
        // leaves just the hook, and the question is answered all the same.
        hooked_->onAsk = [this, &ran] {
            ran = true;
            Click(Druid().BackButton);
            Click(Druid().NextButton);
            Click(Druid().CancelButton);
            QTest::keyClick(Druid().CancelButton, Qt::Key_Escape);
            W().close();
            QVERIFY(W().isVisible());
            QCOMPARE(Druid().ActivePage(), W().LMDAssistPage3);
        };
        Next();
        QVERIFY(ran);
        QVERIFY(W().isVisible());
        // The wizard finishes normally once the question is answered, so none of the ignored
        // presses took effect later.
        CheckFinished();
        QCOMPARE(ItemsOf(form1_->ListBox2), Words{"QUIZ"});
    }

    void keyboardAlone()
    {
        dialogs_->ExpectAsk(kAgain, false);
        Open();
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_Return); // the default button: next
        QCOMPARE(Druid().ActivePage(), W().LMDAssistPage2);
        QCOMPARE(QApplication::focusWidget(), W().radHighestPoints);
        // The radio button's shortcut is awaited for the same reason as a push button's. It also
        // moves focus there, which the following Tab starts from.
        QTest::keyClick(&W(), Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(W().RadLengthWord->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // An editable combo box may report focus on itself or on its inner line edit, so either is
        // accepted.
        QVERIFY(QApplication::focusWidget() == W().ComboBox1 || QApplication::focusWidget() == W().ComboBox1->lineEdit());
        QTest::keyClicks(QApplication::focusWidget(), "3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Druid().ActivePage(), W().LMDAssistPage3);
        // By default an editable combo box adds the typed text to its list on Return. The count
        // must stay 11, so Return here just moves to the next page.
        QCOMPARE(W().ComboBox1->count(), 11);
        QTest::keyClick(&W(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(Druid().Finished());
        QCOMPARE(ItemsOf(form1_->ListBox2), (Words{"ATE", "CAT", "DOG", "GAS"}));
        // Finish is disabled after the run and can't keep the focus, which must land on Close so
        // that one more Return ends the wizard.
        QCOMPARE(QApplication::focusWidget(), Druid().CancelButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!W().isVisible());
        QCOMPARE(W().result(), int(QDialog::Accepted));
    }

    void everyControlIsNamedForScreenReaders()
    {
        for (qv::WizardPage* page : {W().LMDAssistPage1, W().LMDAssistPage2, W().LMDAssistPage3}) {
            QVERIFY(!page->accessibleName().isEmpty());
            // Direct children only, so inner parts such as a combo box's line edit need no name of
            // their own.
            for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                // Labels are read out by their own text, so they are checked for plain text
                // instead, which keeps Qt from reading markup into them. For the rest, a failure
                // reports the control's object name.
                if (auto* label = qobject_cast<QLabel*>(w))
                    QCOMPARE(label->textFormat(), Qt::PlainText);
                else
                    QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
            }
        }
    }
};

// Provides main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(FrmRefineTest)
#include "test_frmrefine.moc"
