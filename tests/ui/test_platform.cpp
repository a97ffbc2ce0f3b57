// The small platform layer: sorted list boxes, the error boundary and the real
// dialog adapter.
#include "ScriptedDialogs.h"
#include "TestSupport.h"

#include "base/Error.h"
#include "engine/text/Collation.h"
#include "engine/words/MatchOrder.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/SortedListBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <random>
#include <stdexcept>

namespace {

using qvtest::ItemsOf;

// Answers the next message box that opens with the given button, and tells
// what it showed.
struct BoxAnswer {
    QString caption, text;
    // The defaults differ from what a real box is expected to show, so a test that reads them
    // after a box was never recorded fails its comparisons.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    Qt::TextFormat format = Qt::AutoText;
    // With tryEscape: whether the box was still open after Esc, and after a
    // close as the close box asks for one.
    bool openAfterEscape = false, openAfterClose = false;
};

// Whatever the box did, it is answered in the end, so no test is left
// waiting in it; what it did is for the test to check afterwards.
void AnswerNextBox(QMessageBox::StandardButton press, BoxAnswer* seen, bool tryEscape = false)
{
    // Call this before opening the box: a modal box blocks its caller, and this timer fires inside
    // the box's own event loop. The lambda copies its arguments but keeps `seen` as a pointer, so
    // the BoxAnswer must outlive the box.
    QTimer::singleShot(0, [=] {
        // The cast gives null both when no modal widget is open yet and when the open one is not a
        // message box. Either way the helper queues itself again for a later turn.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            AnswerNextBox(press, seen, tryEscape);
            return;
        }
        if (tryEscape) {
            // Esc is tried first and its result noted before close() is called, so the two flags
            // tell the two ways out apart.
            QTest::keyClick(box, Qt::Key_Escape);
            seen->openAfterEscape = box->isVisible();
            box->close();
            seen->openAfterClose = box->isVisible();
            // A box that has closed is already answered, so the helper stops here and the caption,
            // text, icon, format and buttons keep their defaults. After such a run only the two
            // open flags mean anything.
            if (!box->isVisible())
                return;
        }
        seen->caption = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->format = box->textFormat();
        for (QAbstractButton* b : box->buttons())
            seen->buttons << box->standardButton(b);
        // When the box lacks the wanted button, done(-1) still ends it. The test then fails on its
        // own checks instead of hanging.
        if (QAbstractButton* b = box->button(press))
            b->click();
        else
            box->done(-1);
    });
}

} // namespace

// Qt Test runs a slot ending in `_data` to fill a table, then runs the slot of the same name once
// per row, where QFETCH reads the columns by name. The slots share no fields; each builds its own
// model, box or dialogs.
class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void sortedListKeepsAscendingOrderAndDuplicates()
    {
        qv::SortedListModel model;
        for (const char* w : {"dog", "Cat", "ant", "CAT", "bee"})
            model.Add(w);
        QCOMPARE(model.Count(), 5);
        const QStringList first = ItemsOf(model);
        QCOMPARE(first.mid(0, 2), (QStringList{"ant", "bee"}));
        // "Cat" and "CAT" count as equal, so they sit together at positions 2 and 3. Uppercasing
        // both leaves their order between themselves open here.
        QCOMPARE(first.mid(2, 2).join(',').toUpper(), QString("CAT,CAT"));
        QCOMPARE(first.last(), QString("dog"));

        // A later batch lands between the earlier words.
        for (const char* w : {"eel", "asp", "cow"})
            model.Add(w);
        // The pair is taken from the first reading, so the later batch must not swap the two equal
        // words.
        QCOMPARE(ItemsOf(model).join(','), QString("ant,asp,bee,") + first.mid(2, 2).join(',') + ",cow,dog,eel");
    }

    void unsortedListAppendsUntilSortedAgain()
    {
        qv::SortedListModel model;
        model.Assign({"b", "c", "a"});
        QCOMPARE(ItemsOf(model), (QStringList{"a", "b", "c"}));
        model.SetSorted(false);
        // With sorting off, Assign keeps the given order and Add puts "0" at the end, though it
        // would sort first.
        model.Assign({"c", "b", "a"});
        model.Add("0");
        QCOMPARE(ItemsOf(model), (QStringList{"c", "b", "a", "0"}));
        // Turning sorting on reorders the words already held, not just those added later.
        model.SetSorted(true);
        QCOMPARE(ItemsOf(model), (QStringList{"0", "a", "b", "c"}));
        model.Clear();
        QCOMPARE(model.Count(), 0);
    }

    void selectionFollowsItsWordWhenBatchesReorder()
    {
        qv::SortedListBox box;
        box.Items().Add("m");
        box.Items().Add("z");
        // Flush makes rows of the two words at once; without it the model would have no row 1 to
        // select.
        box.Items().Flush();
        QSignalSpy changed(&box, &qv::SortedListBox::SelectionChanged);
        box.setCurrentIndex(box.model()->index(1, 0));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(box.ItemIndex(), 1);
        // "a" and "b" both sort before the selected "z", which moves from index 1 to 3 in a, b, m,
        // z.
        box.Items().Add("a");
        box.Items().Add("b");
        // Waiting words already count in the index, before they are shown.
        QCOMPARE(box.ItemIndex(), 3);
        QCOMPARE(box.Items().Item(box.ItemIndex()), std::string("z"));
        // The event turn inserts the waiting rows. The view's own current row must then agree with
        // the index that ItemIndex() gave before they were shown.
        QCoreApplication::processEvents();
        QCOMPARE(box.model()->rowCount(), 4);
        QCOMPARE(box.currentIndex().row(), 3);
        QCOMPARE(box.ItemIndex(), 3);
    }

    void waitingWordsReachTheViewAtTheNextTurn()
    {
        qv::SortedListBox box;
        box.Items().Add("b");
        // Added out of order, so "a" in row 0 shows that the batch was sorted on its way to the
        // view.
        box.Items().Add("a");
        QCOMPARE(box.model()->rowCount(), 0); // still in the batch
        QCoreApplication::processEvents();
        QCOMPARE(box.model()->rowCount(), 2);
        QCOMPARE(box.model()->index(0, 0).data().toString(), QString("a"));
    }

    void listShowsBytesThatAreNotUtf8AsLatin1()
    {
        qv::SortedListModel model;
        // A lone C9 byte is not valid UTF-8, so the whole word is read as Latin-1 and shows É. The
        // next word holds a valid two-byte sequence and is read as UTF-8.
        model.Add("CAF\xc9");
        model.Add("NA\xc3\xafVE");
        model.Flush();
        QCOMPARE(model.index(0, 0).data().toString(), QString::fromUtf8("CAF\xc3\x89"));
        QCOMPARE(model.index(1, 0).data().toString(), QString::fromUtf8("NA\xc3\xafVE"));
        // Only the displayed text is converted; Item() gives back the bytes as they were added.
        QCOMPARE(model.Item(0), std::string("CAF\xc9"));
    }

    void readsSeeWaitingWordsWithoutShowingThem_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("waiting");
        QTest::addColumn<QStringList>("items");
        // Maps a row of the view to its index among shown and waiting words together. In the
        // sorted case CAT is row 0 but has AA before it, so its index is 1; ZZ is row 1 with index
        // 4.
        QTest::addColumn<QList<int>>("indexOfRow");
        // A shown word goes before an equal waiting one: it came first.
        QTest::addRow("sorted") << true << QStringList{"CAT", "ZZ"} << QStringList{"DOG", "cat", "AA"}
                                << QStringList{"AA", "CAT", "cat", "DOG", "ZZ"} << QList<int>{1, 4};
        // Unsorted, waiting words go after the shown ones, so row and index are the same.
        QTest::addRow("unsorted") << false << QStringList{"ZZ", "CAT"} << QStringList{"AA"}
                                  << QStringList{"ZZ", "CAT", "AA"} << QList<int>{0, 1};
    }

    void readsSeeWaitingWordsWithoutShowingThem()
    {
        QFETCH(bool, sorted);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, waiting);
        QFETCH(QStringList, items);
        QFETCH(QList<int>, indexOfRow);
        qv::SortedListModel model;
        model.SetSorted(sorted);
        for (const QString& w : shown)
            model.Add(w.toStdString());
        // Draws the line between the two groups: words added before it have rows, words added
        // after it wait until the event loop turns.
        model.Flush();
        for (const QString& w : waiting)
            model.Add(w.toStdString());
        QCOMPARE(model.Count(), items.size());
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(QString::fromStdString(model.Item(i)), items[i]);
        QCOMPARE(ItemsOf(model), items);
        for (int row = 0; row < indexOfRow.size(); ++row)
            QCOMPARE(model.IndexOfRow(row), indexOfRow[row]);
        // Valid indexes run from 0 to Count() - 1, waiting words included. With five items, 5 and
        // -1 both throw.
        QVERIFY_THROWS_EXCEPTION(qv::Error, model.Item(model.Count()));
        QVERIFY_THROWS_EXCEPTION(qv::Error, model.Item(-1));
        QCOMPARE(model.rowCount(), shown.size()); // no read showed a waiting word
        QCoreApplication::processEvents();
        QCOMPARE(model.rowCount(), items.size());
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(model.index(i, 0).data().toString(), items[i]);
    }

    // Words arriving in any order, a batch per turn: the view is in order after
    // every turn, equal words keep the order they came in, and once the words
    // stop coming every one of them is shown.
    void fillingInAnyOrderShowsEveryWordInOrder_data()
    {
        QTest::addColumn<bool>("shuffled");
        QTest::addRow("ascending") << false;
        QTest::addRow("shuffled") << true;
    }

    void fillingInAnyOrderShowsEveryWordInOrder()
    {
        QFETCH(bool, shuffled);
        std::vector<std::string> words;
        // The 5000 numbers give 5715 words, since every seventh one from 0 on, 715 in all, is
        // added again in lower case. Each such pair is equal to the sort but can be told apart by
        // its spelling.
        for (int i = 0; i < 5000; ++i) {
            char w[8];
            std::snprintf(w, sizeof w, "W%04d", i);
            words.push_back(w);
            if (i % 7 == 0)
                words.push_back(QString::fromLatin1(w).toLower().toStdString()); // equal but for case
        }
        // The fixed seed repeats the same shuffle on each run with the same library, so a failure
        // can be reproduced.
        if (shuffled)
            std::shuffle(words.begin(), words.end(), std::mt19937(7));
        std::vector<std::string> expected = words;
        // The expected order is built after the shuffle and with a stable sort: equal words must
        // stay in the order they are about to be added, which a plain sort would not promise.
        std::stable_sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
            return QString::fromStdString(a).toUpper() < QString::fromStdString(b).toUpper();
        });

        qv::SortedListModel model;
        // Compares neighbouring rows without regard to case. Equal neighbours pass, and a view
        // with fewer than two rows counts as in order.
        const auto shownInOrder = [&] {
            for (int r = 1; r < model.rowCount(); ++r)
                if (model.index(r - 1, 0).data().toString().toUpper() > model.index(r, 0).data().toString().toUpper())
                    return false;
            return true;
        };
        for (std::size_t i = 0; i < words.size(); ++i) {
            model.Add(words[i]);
            // An event turn follows every 40 words. 5715 is 142 batches of 40 and 35 more, so the
            // loop ends with at least those 35 still waiting.
            if (i % 40 == 39) {
                QCoreApplication::processEvents();
                QVERIFY(shownInOrder());
            }
        }
        // Read before the quiet turns, so the full sorted list has to be right while some words
        // have no row yet.
        QCOMPARE(model.Items(), expected);
        // Two quiet turns: the pause shows whatever still waits.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(model.rowCount(), static_cast<int>(words.size()));
        for (int r = 0; r < model.rowCount(); ++r)
            QCOMPARE(model.index(r, 0).data().toString().toStdString(), expected[static_cast<std::size_t>(r)]);
    }

    // The command-line program sorts its answers with the engine's routine:
    // the same order as the match list, equal words in the order they came.
    void matchListOrderIsTheEngines()
    {
        std::vector<std::string> words;
        std::mt19937 rng(11);
        // Mixes upper and lower case, punctuation, a blank, single bytes above ASCII and a
        // two-byte UTF-8 letter, so words that are valid UTF-8 and words that are not get sorted
        // against each other.
        const char* pieces[] = {"A", "a", "B", "\xC9", "\xC3\x89", "E", "e", "-", "'", "1", " ", "Z", "\xE9"};
        for (int i = 0; i < 4000; ++i) {
            std::string w;
            // One to four pieces a word. With 13 pieces to draw from, short words come up many
            // times over, which puts the order of equal words to the test.
            const int len = std::uniform_int_distribution<int>(1, 4)(rng);
            for (int k = 0; k < len; ++k)
                w += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(rng)];
            words.push_back(w);
        }
        qv::SortedListModel model;
        for (std::size_t i = 0; i < words.size(); ++i) {
            model.Add(words[i]);
            // Batches of 300 make the model merge new words into rows already shown. The last 100
            // of the 4000 get no turn and wait for the Flush below.
            if (i % 300 == 299)
                QCoreApplication::processEvents();
        }
        model.Flush();
        // The sort moves the views and leaves `words` as it is. The views point into those
        // strings, so `words` must stay unchanged until the comparison is done.
        std::vector<std::string_view> views(words.begin(), words.end());
        qv::SortAsMatchList(views, qv::Collation::User());
        QCOMPARE(model.Items(), std::vector<std::string>(views.begin(), views.end()));
    }

    void guardedShowsFailuresWithTheFullStopRule_data()
    {
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<QString>("shown");
        // A message ending in a letter or a quote gains a full stop; one ending in a closing
        // parenthesis, a blank or a full stop is shown unchanged.
        QTest::addRow("letter") << "Cannot open file x.txt" << "Cannot open file x.txt.";
        QTest::addRow("closing paren") << "bad (x)" << "bad (x)";
        QTest::addRow("blank") << "Cannot open file " << "Cannot open file ";
        QTest::addRow("full stop") << "done." << "done.";
        QTest::addRow("quote") << "'' is not a valid integer value" << "'' is not a valid integer value.";
    }

    void guardedShowsFailuresWithTheFullStopRule()
    {
        QFETCH(QString, thrown);
        QFETCH(QString, shown);
        ScriptedDialogs dialogs;
        // The expected text is set before the failure happens, because Guarded shows the error
        // before it returns.
        dialogs.ExpectError(shown);
        bool after = false;
        // Guarded catches the error, shows it and returns false, so the exception does not reach
        // the test. An action that throws nothing makes it return true, as the last check of this
        // test shows.
        QVERIFY(!qv::Guarded(dialogs, nullptr, [&] {
            throw qv::Error(thrown.toStdString());
            after = true;
        }));
        QVERIFY(!after);
        QVERIFY2(dialogs.Problems().isEmpty(), qPrintable(dialogs.Problems().join('\n')));
        QVERIFY(qv::Guarded(dialogs, nullptr, [] {}));
    }

    void realDialogsAskAndShowErrors()
    {
        qv::QtDialogs dialogs;
        BoxAnswer seen;
        // Queued ahead of Ask, which does not return until the box is answered.
        AnswerNextBox(QMessageBox::Yes, &seen);
        QVERIFY(dialogs.Ask(nullptr, "Quorvel", "Save changes to dictionary?"));
        QCOMPARE(seen.caption, QString("Quorvel"));
        QCOMPARE(seen.text, QString("Save changes to dictionary?"));
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.format, Qt::PlainText);
        // Two buttons in total, with Yes and No both present, rules out a third one without fixing
        // their order.
        QCOMPARE(seen.buttons.size(), 2);
        QVERIFY(seen.buttons.contains(QMessageBox::Yes) && seen.buttons.contains(QMessageBox::No));

        // A new record for each box, so values left from the one before cannot satisfy these
        // checks.
        BoxAnswer no;
        AnswerNextBox(QMessageBox::No, &no);
        QVERIFY(!dialogs.Ask(nullptr, "Refine Wizard", "Again?"));
        QCOMPARE(no.caption, QString("Refine Wizard"));

        BoxAnswer error;
        AnswerNextBox(QMessageBox::Ok, &error);
        // A path is shown as it is, never as markup.
        dialogs.ShowError(nullptr, "Cannot open file <b>bold<b>.txt.");
        QCOMPARE(error.caption, QString("Quorvel"));
        QCOMPARE(error.icon, QMessageBox::Critical);
        QCOMPARE(error.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QCOMPARE(error.text, QString("Cannot open file <b>bold<b>.txt."));
        QCOMPARE(error.format, Qt::PlainText);
    }

    // A question can only be answered with its buttons: a stray Esc or the
    // close box must not answer No for the user.
    void questionIgnoresEscapeAndTheCloseBox_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addRow("then Yes") << true;
        QTest::addRow("then No") << false;
    }

    void questionIgnoresEscapeAndTheCloseBox()
    {
        QFETCH(bool, yes);
        QWidget parent;
        // The parent has to be on screen before the question opens over it; the wait fails the
        // test if the window does not appear in time.
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        qv::QtDialogs dialogs;
        BoxAnswer seen;
        AnswerNextBox(yes ? QMessageBox::Yes : QMessageBox::No, &seen, true);
        // Esc and the close request come first, then the chosen button. For the Yes row a true
        // result also shows that neither of them had already answered No.
        QCOMPARE(dialogs.Ask(&parent, "Quorvel", "Save changes to dictionary?"), yes);
        QVERIFY(seen.openAfterEscape);
        QVERIFY(seen.openAfterClose);
        // The text is recorded after the early return for a closed box, so a match confirms that
        // the helper got as far as pressing the button.
        QCOMPARE(seen.text, QString("Save changes to dictionary?"));

        // The error box keeps Esc: its one button is OK.
        BoxAnswer error;
        // Here Esc does close the box, so the helper returns early and `openAfterEscape` is the
        // one field worth checking.
        AnswerNextBox(QMessageBox::Ok, &error, true);
        dialogs.ShowError(&parent, "Cannot open file x.");
        QVERIFY(!error.openAfterEscape);
    }
};

// Supplies main() with a QApplication, which the list boxes and message boxes need before they can
// be created.
QTEST_MAIN(PlatformTest)
#include "test_platform.moc"
