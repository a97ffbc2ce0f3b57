// The main menu, its shortcuts and status texts, the clipboard commands,
// Always On Top, Exit, the help and the About dialog, driven offscreen with
// every dialog answered from a script.
#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "WindowTest.h"

#include "base/Error.h"
#include "tests/support/HangGuard.h"
#include "ui/platform/HelpViewer.h"
#include "ui/platform/SortedListBox.h"
#include "ui/platform/StatusPanels.h"
#include "ui/frmAbout.h"
#include "tests/support/MainWindow.h"
#include "ui/frmMain.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <memory>
#include <sys/stat.h>

namespace {

// Written into status panel 1 just before a step, so that a text left alone can be told from one
// that was written: if the panel still reads this afterwards, the step wrote nothing there.
const QString kSentinel = QStringLiteral("(untouched)");
// QV_DATA_DIR has to expand to a string literal, because it is joined to the file name by literal
// concatenation at compile time.
const QString kShippedHelp = QStringLiteral(QV_DATA_DIR "/QUORVEL.HLP");

using qvtest::ItemsOf;
using qvtest::WriteAll;

// What a parse or load failure says; empty when it did not fail.
template <typename F>
QString FailureOf(F&& f)
{
    // Just qv::Error is turned into text. Any other exception passes through to the test, so a
    // failure of the wrong type cannot pass as an expected message.
    try {
        f();
    } catch (const qv::Error& e) {
        return QString::fromStdString(e.what());
    }
    // This null string compares equal to the "" that the tables use for no failure.
    return {};
}

} // namespace

// SetUp prepares the word list and the help file, but the window is made by ShowForm inside the
// test, so a test can still change files or script dialogs before it exists. Until then form_ is
// null, and Panel1, Control, ShowTab and Viewer must not be called. The parser tests make no
// window at all.
class MenusTest : public qvtest::WindowTest {
    Q_OBJECT

    std::unique_ptr<qvtest::Form1> form_;

    // Index 1 is the panel that the menu texts and the focus texts share, so a later text replaces
    // an earlier one.
    QString Panel1() const { return form_->StatusBar1->PanelText(1); }

    // The main window, shown and active, with its About dialog.
    void ShowForm()
    {
        form_ = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        form_->show();
        form_->activateWindow();
        // Qt reports no focus widget while none of the program's windows is active, so every focus
        // check further down depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    // A control of the main window by name (the About dialog has a Button1 too).
    QWidget* Control(const QString& name)
    {
        // The search also goes through child windows such as the About dialog. window() gives the
        // nearest window around a widget, which is the dialog for its own Button1 and the main
        // window for the one wanted here.
        for (QWidget* w : form_->findChildren<QWidget*>(name))
            if (w->window() == form_.get())
                return w;
        return nullptr;
    }

    // Shows the tab and puts the focus on its tab bar, so that focusing a
    // control next is entering it.
    void ShowTab(int tab)
    {
        // The page has to be switched first: a control on a hidden page cannot take the focus, and
        // Qt would hold the request back until the page is shown.
        form_->PageControl1->setCurrentIndex(tab);
        form_->PageControl1->tabBar()->setFocus(Qt::OtherFocusReason);
    }

    // Enters a control as the Tab key would. With this focus reason a line edit selects its whole
    // text, so a test that needs its own selection must set it after this call.
    void Focus(QWidget* w)
    {
        w->setFocus(Qt::TabFocusReason);
        // Fails when the control is disabled or on a hidden page. Edit2, for instance, can be
        // entered once RadioButton3 is checked. Note that a failed check returns from this helper,
        // not from the test that called it.
        QCOMPARE(QApplication::focusWidget(), w);
    }

    // Closes the open menu and the menu bar's keyboard mode with Esc.
    static void EscapeMenus()
    {
        // The limit of three keeps a popup that ignores Esc from looping for ever.
        for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        // A menu opened by keyboard can leave the focus on the menu bar after the popup is gone,
        // and a further Esc hands it back to the control. The cast gives null, and nothing is
        // sent, when the focus is elsewhere or nowhere.
        if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget()))
            QTest::keyClick(bar, Qt::Key_Escape);
    }

    // Null as long as no viewer exists under the main window, which is a valid outcome when help
    // could not be opened. Callers test the result before using it.
    qv::HelpViewer* Viewer() const { return form_->findChild<qv::HelpViewer*>(); }

    void SetUp() override
    {
        WriteAll(Path("twx.txt"), "CAT\r\nDOG\r\n");
        // The help file name is a setting of the whole program, not of one window.
        // helpOpensAtItsEntries points it at other files, so it is put back here for the tests
        // that expect the shipped one.
        qv::SetApplicationHelpFile(kShippedHelp);
    }

    // form_ is a member and outlives the test function. Without the reset the window would stay
    // open, and could hold the focus, beyond the test that made it.
    void TearDown() override { form_.reset(); }

private slots:

    // One row for each menu item. An empty caption marks a separator, and the test takes its
    // expected isSeparator() from that, so a real item needs a caption here.
    void menuItemsAsTabled_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::addRow("Open") << "File1" << "OpenDictionary1" << "&Open" << "" << true;
        QTest::addRow("Save") << "File1" << "Save1" << "&Save" << "" << true;
        QTest::addRow("Save as") << "File1" << "Save2" << "Save &as..." << "" << true;
        QTest::addRow("separator N1") << "File1" << "N1" << "" << "" << true;
        QTest::addRow("Exit") << "File1" << "Exit1" << "E&xit" << "" << true;
        QTest::addRow("Copy") << "Edit3" << "Copy1" << "Copy" << "Ctrl+C" << true;
        QTest::addRow("Cut") << "Edit3" << "Cut1" << "Cut" << "Ctrl+X" << true;
        QTest::addRow("Paste") << "Edit3" << "Paste1" << "&Paste" << "Ctrl+V" << true;
        // Disabled in a fresh window. It becomes available when the Tools menu is worked out with
        // the Matches tab showing and at least one match, which
        // refineWizardKeyRunsTheToolsMenuFirst covers.
        QTest::addRow("Refine Wizard") << "Tools1" << "RefineWizard1" << "Refine Wizard" << "Ctrl+R" << false;
        QTest::addRow("Board") << "Tools1" << "Board1" << "&Board" << "Ctrl+B" << true;
        QTest::addRow("separator N2") << "Tools1" << "N2" << "" << "" << true;
        QTest::addRow("Always On Top") << "Tools1" << "AlwaysOnTop1" << "&Always On Top" << "" << true;
        QTest::addRow("Contents") << "Help1" << "Contents1" << "&Contents" << "" << true;
        QTest::addRow("About") << "Help1" << "About1" << "&About" << "" << true;
    }

    void menuItemsAsTabled()
    {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabled);
        ShowForm();
        QStringList tops;
        // Name and caption are joined into one string per menu, so a single comparison covers the
        // order, the names, the captions and the number of top menus.
        for (QAction* a : form_->MainMenu1->actions())
            tops << a->menu()->objectName() + "=" + a->text();
        QCOMPARE(tops, (QStringList{"File1=&File", "Edit3=&Edit", "Tools1=&Tools", "Help1=&Help"}));

        auto* top = form_->MainMenu1->findChild<QMenu*>(menu);
        QVERIFY(top);
        QAction* action = nullptr;
        // Only the direct entries of the named menu are searched, so an item that was moved to
        // another menu is reported as missing even though it still exists in the window.
        for (QAction* a : top->actions())
            if (a->objectName() == item)
                action = a;
        QVERIFY2(action, qPrintable(item + " is not in " + menu));
        QCOMPARE(action->isSeparator(), caption.isEmpty());
        QCOMPARE(action->text(), caption);
        // toString() uses the portable form by default, so the table can say "Ctrl+C" whatever the
        // language of the system. An item without a shortcut gives an empty string.
        QCOMPARE(action->shortcut().toString(), shortcut);
        QCOMPARE(action->isEnabled(), enabled);
        QCOMPARE(action->isCheckable(), item == "AlwaysOnTop1");
        QVERIFY(!action->isChecked());
    }

    void openingATopMenuWritesItsText_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        // The key is the letter after the & in the menu's caption, pressed with Alt: &File opens
        // with Alt+F.
        QTest::addRow("File") << int(Qt::Key_F) << "Dictionary|Open|Save|SaveAs|Exit";
        QTest::addRow("Edit") << int(Qt::Key_E) << "Edit|Copy|Cut|Paste";
        QTest::addRow("Tools") << int(Qt::Key_T) << "Tools|Always On Top";
        QTest::addRow("Help") << int(Qt::Key_H) << "Help|About the program";
    }

    void openingATopMenuWritesItsText()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        ShowForm();
        form_->Edit1->setText("cat#");
        Focus(form_->Edit1);
        // The field is set up so that an unwanted leave or entry would show. Leaving it turns the
        // text into capitals, and entering it by Tab selects everything and writes the field's own
        // status text. Lower case "cat#" with just "at" selected would not survive either.
        form_->Edit1->setSelection(1, 2);
        QTest::keyClick(form_->Edit1, Qt::Key(key), Qt::AltModifier);
        // The popup may open only after further events have run, so the check is repeated for a
        // while instead of being made once. The same holds for the focus coming back below.
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        QCOMPARE(Panel1(), text);
        // Closed without a choice: the focus comes back to the rack field,
        // which is not entering it again, nor was opening the menu leaving it.
        EscapeMenus();
        QTRY_COMPARE(QApplication::focusWidget(), form_->Edit1);
        QCOMPARE(Panel1(), text);
        QCOMPARE(form_->Edit1->text(), QString("cat#"));
        QCOMPARE(form_->Edit1->selectedText(), QString("at"));
        // Selecting two characters from position 1 leaves the cursor at 1 + 2 = 3, behind the "t".
        QCOMPARE(form_->Edit1->cursorPosition(), 3);
    }

    void enteringAControlWritesItsText_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addRow("Edit1") << 0 << "Edit1" << "Enter Rack letters. # = blank";
        QTest::addRow("Edit2") << 0 << "Edit2" << "Pattern: Use period for rack letters";
        QTest::addRow("ListBox1") << 1 << "ListBox1" << "Matches found. Right click for sorting";
        QTest::addRow("Edit4") << 2 << "Edit4" << "Dictionary: Type in word";
        QTest::addRow("Button1") << 2 << "Button1" << "Dictionary: Add a new word";
        QTest::addRow("Button2") << 2 << "Button2" << "Dictionary: Delete a word";
        // No other control writes one.
        QTest::addRow("Go") << 0 << "Button3" << kSentinel;
        QTest::addRow("an option") << 0 << "RadioButton2" << kSentinel;
        QTest::addRow("selection list") << 1 << "ListBox2" << kSentinel;
        QTest::addRow("tab bar") << 1 << "qt_tabwidget_tabbar" << kSentinel;
    }

    void enteringAControlWritesItsText()
    {
        QFETCH(int, tab);
        QFETCH(QString, control);
        QFETCH(QString, text);
        ShowForm();
        form_->RadioButton3->setChecked(true); // enables Edit2
        QWidget* w = Control(control);
        QVERIFY(w);
        // The other rows start from the tab bar. For the tab bar's own row that would be no change
        // of focus, so it starts from a list on the same page.
        if (control == "qt_tabwidget_tabbar") {
            // Entering the tab bar from a control on the tab.
            form_->PageControl1->setCurrentIndex(tab);
            Focus(form_->ListBox2);
        } else {
            ShowTab(tab);
        }
        // Set after the tab switch and the first focus change, so that whatever those wrote is
        // gone and the panel shows the effect of the next focus change alone.
        form_->StatusBar1->SetPanelText(1, kSentinel);
        Focus(w);
        QCOMPARE(Panel1(), text);
        // Read out as the panel's current text.
        auto* panel = form_->StatusBar1->findChild<QLabel*>("StatusPanel1");
        // Screen readers take the label's accessible name, which would go stale if the panel
        // changed its visible text without it.
        QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name), text);

        // Back from another window is not entering it again.
        form_->StatusBar1->SetPanelText(1, kSentinel);
        // Activating a second window takes the focus away from the control, and returning gives it
        // back with a focus-in event. That event must not be mistaken for the user entering the
        // control, so the marker has to survive the round trip.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QCOMPARE(QApplication::focusWidget(), w);
        QCOMPARE(Panel1(), kSentinel);
    }

    // The command runs when the Matches tab is showing and there is at least one match. The rows
    // with the item left enabled show that its old state does not count: with 5 matches but the
    // Find tab in front, Ctrl+R must disable the item and start nothing.
    void refineWizardKeyRunsTheToolsMenuFirst_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("matches");
        QTest::addColumn<bool>("leftEnabled"); // as an earlier opening of the menu left it
        QTest::addColumn<bool>("runs");
        QTest::addRow("Find tab, no matches") << 0 << "Edit1" << 0 << false << false;
        QTest::addRow("Find tab, matches, item left enabled") << 0 << "Edit1" << 5 << true << false;
        QTest::addRow("Matches tab, no matches") << 1 << "ListBox1" << 0 << false << false;
        QTest::addRow("Matches tab, no matches, item left enabled") << 1 << "ListBox1" << 0 << true << false;
        QTest::addRow("Matches tab, one match") << 1 << "ListBox1" << 1 << false << true;
        QTest::addRow("Matches tab, five matches, on the selection list") << 1 << "ListBox2" << 5 << false << true;
        QTest::addRow("Statistics tab, matches, item left enabled") << 2 << "Edit4" << 5 << true << false;
    }

    void refineWizardKeyRunsTheToolsMenuFirst()
    {
        QFETCH(int, tab);
        QFETCH(QString, focus);
        QFETCH(int, matches);
        QFETCH(bool, leftEnabled);
        QFETCH(bool, runs);
        ShowForm();
        for (int i = 0; i < matches; ++i)
            form_->ListBox1->Items().Add("WORD" + std::to_string(i));
        QWidget* target = Control(focus);
        ShowTab(tab);
        Focus(target);
        // Qt does not fire the shortcut of a disabled item. The rows that start disabled and still
        // run therefore prove that the state is worked out before the key is acted on.
        form_->RefineWizard1->setEnabled(leftEnabled);
        form_->StatusBar1->SetPanelText(1, kSentinel);
        // Counts the runs of the command itself, apart from the enabled state, so an item that is
        // enabled but not started is caught too.
        QSignalSpy started(form_->RefineWizard1, &QAction::triggered);
        // The item runs the Refine Wizard command: with fewer than 13 matches it asks first.
        if (runs)
            dialogs_->ExpectAsk("There aren't that much matches to refine, do you still want to start the wizard?",
                                false);

        QTest::keyClick(target, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(Panel1(), QString("Tools|Always On Top"));
        QCOMPARE(form_->RefineWizard1->isEnabled(), runs);
        QCOMPARE(started.count(), runs ? 1 : 0);
        QCOMPARE(dialogs_->beeps, 0); // unlike Button4, the key never beeps
    }

    // from and length give the selection made before the command. A length of 0 just places the
    // cursor: "ca" with the cursor at 2 takes the pasted "zz" at its end and becomes "cazz", while
    // at 0 it becomes "zzca". For the list rows the text is the list's single item.
    void clipboardCommandsActOnTheFocusedField_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QString>("clipboardAfter");
        // The clipboard holds "zz" before each command.
        QTest::addRow("Ctrl+C in Edit1") << "Edit1" << "copy" << true << "cat#" << 0 << 2 << "cat#" << "ca";
        QTest::addRow("Ctrl+X in Edit1") << "Edit1" << "cut" << true << "cat#" << 0 << 2 << "t#" << "ca";
        QTest::addRow("Ctrl+V in Edit1 keeps the case") << "Edit1" << "paste" << true << "cat#" << 0 << 2 << "zzt#"
                                                        << "zz";
        // A cut without a selection must leave the clipboard as it was instead of emptying it.
        QTest::addRow("Ctrl+X with nothing selected") << "Edit1" << "cut" << true << "cat" << 1 << 0 << "cat" << "zz";
        QTest::addRow("Copy item in Edit2") << "Edit2" << "copy" << false << "ST.R." << 2 << 1 << "ST.R." << ".";
        // One character from position 2 of "ST.R." is the first period. It goes to the clipboard
        // and "STR." stays.
        QTest::addRow("Cut item in Edit2") << "Edit2" << "cut" << false << "ST.R." << 2 << 1 << "STR." << ".";
        QTest::addRow("Paste item in Edit4") << "Edit4" << "paste" << false << "ca" << 2 << 0 << "cazz" << "zz";
        QTest::addRow("Ctrl+V in Edit4") << "Edit4" << "paste" << true << "ca" << 0 << 0 << "zzca" << "zz";
        QTest::addRow("Ctrl+C in the match list") << "ListBox1" << "copy" << true << "CAT" << 0 << 0 << "CAT" << "zz";
        QTest::addRow("Ctrl+V in the match list") << "ListBox1" << "paste" << true << "CAT" << 0 << 0 << "CAT" << "zz";
        QTest::addRow("Ctrl+X in the match list") << "ListBox1" << "cut" << true << "CAT" << 0 << 0 << "CAT" << "zz";
        QTest::addRow("Cut item on Go") << "Button3" << "cut" << false << "" << 0 << 0 << "" << "zz";
        QTest::addRow("Paste item on an option") << "RadioButton1" << "paste" << false << "" << 0 << 0 << "" << "zz";
    }

    void clipboardCommandsActOnTheFocusedField()
    {
        QFETCH(QString, control);
        QFETCH(QString, command);
        QFETCH(bool, byKey);
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, textAfter);
        QFETCH(QString, clipboardAfter);
        ShowForm();
        form_->RadioButton3->setChecked(true);
        QWidget* w = Control(control);
        QVERIFY(w);
        // Chooses the page that holds the control: 1 for the match list, 2 for Edit4 and 0 for the
        // remaining controls of the table.
        ShowTab(control == "ListBox1" ? 1 : control == "Edit4" ? 2 : 0);
        // At most one of the two casts succeeds. For a button or an option both are null, and the
        // row then checks just the panel and the clipboard.
        auto* edit = qobject_cast<QLineEdit*>(w);
        auto* list = qobject_cast<qv::SortedListBox*>(w);
        if (edit) {
            edit->setText(text);
        } else if (list) {
            list->Items().Add(text.toStdString());
            // Qt's item views copy the current item on Ctrl+C by themselves. Without a current
            // item there would be nothing to copy, and the row could not show that the clipboard
            // keeps "zz".
            list->setCurrentIndex(list->model()->index(0, 0));
        }
        Focus(w);
        if (edit) // after the focus, which selects the whole text
            edit->setSelection(from, length);
        // Filled last, after the text and the selection are in place, so that the clipboard seen
        // afterwards is due to the command.
        QApplication::clipboard()->setText("zz");
        form_->StatusBar1->SetPanelText(1, kSentinel);

        const int key = command == "copy" ? Qt::Key_C : command == "cut" ? Qt::Key_X : Qt::Key_V;
        QAction* item = command == "copy" ? form_->Copy1 : command == "cut" ? form_->Cut1 : form_->Paste1;
        if (byKey)
            QTest::keyClick(w, Qt::Key(key), Qt::ControlModifier);
        else
            item->trigger();

        // A shortcut first writes the Edit menu's text, as opening the menu does. Triggering the
        // item directly skips that step, so the marker stays.
        QCOMPARE(Panel1(), byKey ? QString("Edit|Copy|Cut|Paste") : kSentinel);
        QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
        if (edit)
            QCOMPARE(edit->text(), textAfter);
        if (list)
            QCOMPARE(ItemsOf(list), QStringList{textAfter});
    }

    // Worked by keyboard, the menu bar holds the focus while the menu is
    // open; the Edit commands must still reach the field the user was in.
    void editMenuByKeyboardActsOnTheField_data()
    {
        QTest::addColumn<QString>("control");
        // Opening the menu with Alt+E already highlights its first item, so 0 steps down choose
        // Copy, 1 Cut and 2 Paste.
        QTest::addColumn<int>("downs"); // from the first item
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::addRow("Copy in Edit1") << "Edit1" << 0 << "cat#" << "ca";
        QTest::addRow("Cut in Edit1") << "Edit1" << 1 << "t#" << "ca";
        // Paste replaces the selected "ca" of "cat#" with "zz", which gives "zzt#".
        QTest::addRow("Paste in Edit4") << "Edit4" << 2 << "zzt#" << "zz";
    }

    void editMenuByKeyboardActsOnTheField()
    {
        QFETCH(QString, control);
        QFETCH(int, downs);
        QFETCH(QString, textAfter);
        QFETCH(QString, clipboardAfter);
        ShowForm();
        auto* edit = qobject_cast<QLineEdit*>(Control(control));
        ShowTab(control == "Edit4" ? 2 : 0);
        edit->setText("cat#");
        Focus(edit);
        edit->setSelection(0, 2);
        QApplication::clipboard()->setText("zz");

        QTest::keyClick(edit, Qt::Key_E, Qt::AltModifier);
        // The open popup must be the Edit menu itself, since the keys that follow are sent
        // straight to it.
        QTRY_VERIFY(QApplication::activePopupWidget() == form_->Edit3);
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(form_->Edit3, Qt::Key_Down);
        QTest::keyClick(form_->Edit3, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(edit->text(), textAfter);
        QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
    }

    void pasteIsUpperCasedWhenTheFieldIsLeft()
    {
        ShowForm();
        Focus(form_->Edit1);
        QApplication::clipboard()->setText("st#r");
        QTest::keyClick(form_->Edit1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form_->Edit1->text(), QString("st#r"));
        // Moving on to another control is what turns the letters into capitals. Until then the
        // field holds the text just as it was pasted, which the check above pins down.
        Focus(form_->Button3);
        QCOMPARE(form_->Edit1->text(), QString("ST#R"));
    }

    // Qt hides a window when its flags are changed through setWindowFlags, and showing it again
    // may place it elsewhere. Visibility and position are therefore checked after each of the two
    // switches, on and then off.
    void alwaysOnTopTwiceRestoresTheWindow()
    {
        ShowForm();
        const QPoint at = form_->pos();
        for (bool onTop : {true, false}) {
            form_->AlwaysOnTop1->trigger();
            QCOMPARE(form_->StayOnTop(), onTop);
            QCOMPARE(form_->AlwaysOnTop1->isChecked(), onTop);
            QVERIFY(form_->isVisible());
            QCOMPARE(form_->pos(), at);
        }
    }

    void exitRunsTheCloseSequence_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addRow("unsaved changes: the save question") << true;
        QTest::addRow("nothing changed: no question") << false;
    }

    void exitRunsTheCloseSequence()
    {
        QFETCH(bool, modified);
        ShowForm();
        if (modified)
            qvtest::AddUnsaved(form_->Document(), "EEL");
        // Answered No: the added word is dropped and the close goes on. Without changes no
        // question is scripted, as none may come.
        if (modified)
            dialogs_->ExpectAsk("Save changes to dictionary?", false);
        form_->Exit1->trigger();
        QVERIFY(!form_->isVisible());
        QVERIFY(form_->Document().Released());
        // The close also writes the settings, here into the scratch folder next to the word list.
        QVERIFY(QFile::exists(Path("quorvel.ini")));
    }

    void helpFileFormat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("failure");
        QTest::addRow("comments only") << "; nothing\n" << "x.hlp holds no help topic";
        QTest::addRow("text before a topic") << "\nhello\n@topic A T\n" << "x.hlp, line 2: text before the first topic";
        QTest::addRow("identifier with a dash") << "@topic A-B Title\n"
                                                << "x.hlp, line 1: a topic needs an identifier of letters, digits and _";
        QTest::addRow("no identifier") << "@topic\n"
                                       << "x.hlp, line 1: a topic needs an identifier of letters, digits and _";
        // Identifiers are compared without regard to case, and the message quotes the second one
        // as it was written.
        QTest::addRow("topic twice, other case") << "@topic ID_1 T\n@topic id_1 U\n" << "x.hlp, line 2: topic id_1 is there twice";
        QTest::addRow("context not a number") << "@topic A T\n@context ten\n"
                                              << "x.hlp, line 2: a context number must be a whole number above 0";
        QTest::addRow("context 0") << "@topic A T\n@context 0\n"
                                   << "x.hlp, line 2: a context number must be a whole number above 0";
        QTest::addRow("context twice") << "@topic A T\n@context 10\n@topic B U\n@context 10\n"
                                       << "x.hlp, line 4: context 10 is there twice";
        QTest::addRow("context before a topic") << "@context 3\n@topic A T\n"
                                                << "x.hlp, line 1: a context number belongs to a topic";
        QTest::addRow("unknown line") << "@topik A T\n" << "x.hlp, line 1: unknown line @topik";
        // This message has no line number: @contents may name a topic that comes later, so a
        // missing one is known only when all the topics have been read. The row below relies on
        // the same rule, naming B two topics ahead.
        QTest::addRow("contents not there") << "@contents ZZ\n@topic A T\n" << "Help topic ZZ is not in x.hlp";
        QTest::addRow("CR LF lines") << "@contents B\r\n@topic A T\r\n@context 7\r\n@topic B U\r\n" << "";
    }

    void helpFileFormat()
    {
        QFETCH(QString, text);
        QFETCH(QString, failure);
        // Parse works on text in memory. "x.hlp" is not opened; it is the name that the messages
        // quote.
        QCOMPARE(FailureOf([&] { qv::HelpFile::Parse(text, "x.hlp"); }), failure);
    }

    void helpFileFindsTopicsAndContexts()
    {
        // In a topic line the first word is the identifier and the rest is the title, so "@topic
        // First One" has the identifier First and the title One.
        const qv::HelpFile file = qv::HelpFile::Parse("; comment\n@topic First One\nx\n@topic ID_0003 Contents\n"
                                                      "@context 10\n@context 12\nbody\n",
                                                      "x.hlp");
        QCOMPARE(file.Contents().id, QString("First")); // the first topic without @contents
        QCOMPARE(file.Topic("id_0003")->title, QString("Contents"));
        QCOMPARE(file.Topic("ID_0003")->body, QString("body\n"));
        QCOMPARE(file.Context(10)->id, QString("ID_0003"));
        QCOMPARE(file.Context(12)->id, QString("ID_0003"));
        // A number between two known ones finds nothing: the match is exact, not the nearest.
        QVERIFY(!file.Context(11));
        QVERIFY(!file.Topic("ID_0004"));
    }

    // Covers the small markup of topic bodies: a line break inside a block becomes a space, a
    // blank line ends the block, "- " starts a list item and an indented line continues it.
    // Characters special to HTML are escaped in titles, bold text and link captions alike.
    void topicTextIsShownAsPlainText()
    {
        qv::HelpTopic topic;
        topic.id = "T";
        topic.title = "Rack <b> & co";
        topic.body = "A <i>rack</i> & **bold <x>** and [[ID_2|a <link>]].\ngoes on\n\n"
                     "- one\n  continued\n- two\n\nlast [[bad id|x]]\n";
        QCOMPARE(qv::TopicHtml(topic),
                 QString("<h2>Rack &lt;b&gt; &amp; co</h2>"
                         "<p>A &lt;i&gt;rack&lt;/i&gt; &amp; <b>bold &lt;x&gt;</b> and "
                         "<a href=\"topic:ID_2\">a &lt;link&gt;</a>. goes on</p>"
                         "<ul><li>one continued</li><li>two</li></ul>"
                         "<p>last [[bad id|x]]</p>"));
        // "bad id" contains a space and so is no identifier. It stays in the text as typed and is
        // not reported as a link.
        QCOMPARE(qv::TopicLinks(topic), (std::vector<QString>{"ID_2"}));
    }

    void shippedHelpFileHoldsItsEntries()
    {
        const qv::HelpFile file = qv::HelpFile::Load(kShippedHelp);
        QCOMPARE(file.Contents().id, QString("ID_0003"));
        // Checked on its own first, so that a missing context ends the test with a message instead
        // of a null access in the next line.
        QVERIFY(file.Context(10));
        QCOMPARE(file.Context(10)->id, QString("ID_0010"));
        // Guards the shipped text against edits: a topic left without a title or body, or a link
        // to a topic that was renamed, fails here with the identifier of the topic concerned.
        for (const qv::HelpTopic& topic : file.Topics()) {
            QVERIFY2(!topic.title.isEmpty() && !topic.body.trimmed().isEmpty(), qPrintable(topic.id));
            for (const QString& link : qv::TopicLinks(topic))
                QVERIFY2(file.Topic(link), qPrintable(topic.id + " links to missing " + link));
        }
    }

    void helpOpensAtItsEntries_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("file"); // "" = the shipped help file, "-" = no file
        QTest::addColumn<QString>("topic");   // what the viewer shows, "" = not shown
        QTest::addColumn<QString>("error");   // "%1" stands for the file's path
        QTest::addRow("Contents") << "Contents" << QByteArray() << "ID_0003" << "";
        QTest::addRow("F1 in the rack field") << "F1 Edit1" << QByteArray() << "ID_0010" << "";
        // Controls without a help entry do nothing on F1: no viewer and no error.
        QTest::addRow("F1 on Go") << "F1 Button3" << QByteArray() << "" << "";
        QTest::addRow("F1 in the pattern field") << "F1 Edit2" << QByteArray() << "" << "";
        QTest::addRow("Contents, no help file") << "Contents" << QByteArray("-") << ""
                                                << "Cannot open help file %1.";
        QTest::addRow("F1, no help file") << "F1 Edit1" << QByteArray("-") << "" << "Cannot open help file %1.";
        // Only a regular file is read: nothing here may freeze the program.
        QTest::addRow("Contents, a FIFO") << "Contents" << QByteArray("fifo") << "" << "Cannot open help file %1.";
        QTest::addRow("F1, a folder") << "F1 Edit1" << QByteArray("folder") << "" << "Cannot open help file %1.";
        QTest::addRow("Contents, /dev/zero") << "Contents" << QByteArray("/dev/zero") << ""
                                             << "Cannot open help file %1.";
        QTest::addRow("Contents, not a help file") << "Contents" << QByteArray("?_\x01\x02 binary") << ""
                                                   << "%1, line 1: text before the first topic.";
        // The contents show; only the jump fails.
        QTest::addRow("Contents, no ID_0003") << "Contents" << QByteArray("@topic Start Hello\nhi\n") << "Start"
                                              << "Help topic ID_0003 is not in %1.";
        // Unlike the row above, a missing context leaves the viewer closed, and where a viewer
        // exists its current topic must be empty.
        QTest::addRow("F1, no context 10") << "F1 Edit1" << QByteArray("@topic Start Hello\nhi\n") << ""
                                           << "Help context 10 is not in %1.";
    }

    void helpOpensAtItsEntries()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, file);
        QFETCH(QString, topic);
        QFETCH(QString, error);
        QString path = kShippedHelp;
        // The device is used under its own path. The other special cases are built in the scratch
        // folder, and "-" leaves the path without any file.
        if (file == "/dev/zero") {
            path = file;
        } else if (!file.isEmpty()) {
            path = Path("QUORVEL.HLP");
            if (file == "fifo")
                QCOMPARE(::mkfifo(qPrintable(path), 0600), 0);
            else if (file == "folder")
                QVERIFY(QDir().mkdir(path));
            else if (file != "-")
                WriteAll(path, file);
        }
        // A help file that blocks would hang the test run: the alarm ends it.
        const HangGuard guard(30);
        // Set after the file has been prepared and before any help is asked for. It replaces the
        // shipped name that SetUp put in.
        qv::SetApplicationHelpFile(path);
        if (!error.isEmpty())
            dialogs_->ExpectError(error.arg(path));
        ShowForm();
        // Enables the pattern field, which must be able to take the focus for its F1 row.
        form_->RadioButton3->setChecked(true);
        if (how == "Contents") {
            form_->Contents1->trigger();
        } else {
            // Drops the leading "F1 " from the table entry, so "F1 Edit1" leaves the control name
            // Edit1.
            QWidget* w = Control(how.mid(3));
            Focus(w);
            QTest::keyClick(w, Qt::Key_F1);
        }
        qv::HelpViewer* viewer = Viewer();
        QCOMPARE(viewer && viewer->isVisible(), !topic.isEmpty());
        if (viewer)
            QCOMPARE(viewer->CurrentTopic(), topic);
    }

    void helpViewerFollowsLinksAndGoesBack()
    {
        ShowForm();
        form_->Contents1->trigger();
        qv::HelpViewer* viewer = Viewer();
        QVERIFY(viewer);
        QVERIFY(viewer->Text()->toPlainText().contains("Quorvel finds the words"));
        auto* back = viewer->findChild<QPushButton*>("HelpBack");
        QVERIFY(!back->isEnabled());
        // The signal is emitted directly, which spares the test from finding the link's place on
        // the screen. The address has the "topic:" form that TopicHtml writes.
        emit viewer->Text()->anchorClicked(QUrl("topic:ID_MENUS"));
        QCOMPARE(viewer->CurrentTopic(), QString("ID_MENUS"));
        QVERIFY(back->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        // Going back uses up the one step of history, so the button must be disabled again
        // afterwards.
        QCOMPARE(viewer->CurrentTopic(), QString("ID_0003"));
        QVERIFY(!back->isEnabled());

        // A link to a missing topic reports an error and leaves the current topic showing, so the
        // reader does not lose the page.
        dialogs_->ExpectError("Help topic NOPE is not in " + kShippedHelp + ".");
        emit viewer->Text()->anchorClicked(QUrl("topic:NOPE"));
        QCOMPARE(viewer->CurrentTopic(), QString("ID_0003"));
    }

    void aboutShowsModallyAndCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("OK clicked") << "click";
        QTest::addRow("Enter") << "enter";
        // The O comes from the button's caption, "&OK".
        QTest::addRow("Alt+O") << "alt+o";
        QTest::addRow("close box") << "close";
    }

    void aboutShowsModallyAndCloses()
    {
        QFETCH(QString, how);
        ShowForm();
        TForm2* about = form_->AboutDialog;
        QVERIFY(about);
        // The results are kept in variables and checked after the dialog has closed. A failed
        // QVERIFY inside the timer's function would return from that function alone and leave the
        // dialog open.
        bool wasModal = false;
        bool active = false;
        // Triggering About does not return until the dialog is closed, so the steps are queued
        // beforehand and run from the dialog's own event loop. Passing the dialog as context drops
        // a timer that is still waiting when the dialog is destroyed.
        QTimer::singleShot(0, about, [&] {
            wasModal = QApplication::activeModalWidget() == about && about->isVisible();
            active = QTest::qWaitForWindowActive(about);
            if (how == "click")
                QTest::mouseClick(about->Button1, Qt::LeftButton);
            else if (how == "enter")
                QTest::keyClick(about, Qt::Key_Return);
            else if (how == "alt+o")
                QTest::keyClick(about, Qt::Key_O, Qt::AltModifier);
            else
                about->close();
        });
        // Whatever happens above, the test must not hang in the dialog.
        QTimer::singleShot(5000, about, [about] { about->reject(); });
        // Blocks until one of the timers above has closed the dialog. In a normal run the 5 second
        // one is still pending then, and it goes when the window and its dialog are destroyed.
        form_->About1->trigger();
        QVERIFY(wasModal);
        QVERIFY(active);
        QVERIFY(!about->isVisible());
        QVERIFY(form_->isVisible());
    }

    // Each main window opens its own About dialog, and one that is gone
    // leaves the others working.
    void aboutBelongsToItsWindow()
    {
        ShowForm();
        auto other = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        QVERIFY(other->AboutDialog && other->AboutDialog != form_->AboutDialog);
        // Destroys the second window with its dialog before the first one's is opened, which would
        // fail if the two windows shared one.
        other.reset();
        QWidget* shown = nullptr;
        // Has to be arranged before the trigger, since control does not come back from there while
        // the dialog is open.
        qvtest::WhenModalShows([&](QWidget* modal) { shown = modal; });
        form_->About1->trigger();
        QCOMPARE(shown, static_cast<QWidget*>(form_->AboutDialog));
    }

    void aboutDialogContent()
    {
        ShowForm();
        TForm2* about = form_->AboutDialog;
        QCOMPARE(about->windowTitle(), QString("About:"));
        QCOMPARE(about->size(), QSize(268, 173));
        QVERIFY(!about->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!about->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(about->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(about->Image1->pixmap().size(), QSize(32, 32));
        QCOMPARE(about->Image1->geometry(), QRect(16, 8, 32, 32));
        QCOMPARE(about->Label1->text(), QString("Quorvel 1.6"));
        QCOMPARE(about->Label1->font().pixelSize(), 24);
        const QStringList lines = about->Label2->text().split('\n');
        // The text must have four lines, but just the first two are compared word for word.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.mid(0, 2), (QStringList{"Another silly useless and", "completely inefficient"}));
        QVERIFY(about->Label2->alignment().testFlag(Qt::AlignHCenter));
        QCOMPARE(about->Button1->text(), QString("&OK"));
        // Being the default button is what lets Enter close the dialog, which a row of
        // aboutShowsModallyAndCloses relies on.
        QVERIFY(about->Button1->isDefault());
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. The moc output is
// included after it because the class is declared in a source file, not in a header.
QTEST_MAIN(MenusTest)
#include "test_menus.moc"
