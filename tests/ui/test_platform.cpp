// The small platform layer: sorted list boxes, the error boundary and the real
// dialog adapter.
#include "ScriptedDialogs.h"

#include "base/Error.h"
#include "ui/Dialogs.h"
#include "ui/SortedListBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {

QStringList Words(qv::SortedListModel& model)
{
    QStringList out;
    for (const std::string& w : model.Items())
        out << QString::fromStdString(w);
    return out;
}

// Answers the next message box that opens with the given button, and tells
// what it showed.
struct BoxAnswer {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
};

void AnswerNextBox(QMessageBox::StandardButton press, BoxAnswer* seen)
{
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            AnswerNextBox(press, seen);
            return;
        }
        seen->caption = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            seen->buttons << box->standardButton(b);
        box->button(press)->click();
    });
}

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void sortedListKeepsAscendingOrderAndDuplicates()
    {
        qv::SortedListModel model;
        for (const char* w : {"dog", "Cat", "ant", "CAT", "bee"})
            model.Add(w);
        QCOMPARE(model.Count(), 5);
        const QStringList first = Words(model);
        QCOMPARE(first.mid(0, 2), (QStringList{"ant", "bee"}));
        QCOMPARE(first.mid(2, 2).join(',').toUpper(), QString("CAT,CAT"));
        QCOMPARE(first.last(), QString("dog"));

        // A later batch lands between the earlier words.
        for (const char* w : {"eel", "asp", "cow"})
            model.Add(w);
        QCOMPARE(Words(model).join(','), QString("ant,asp,bee,") + first.mid(2, 2).join(',') + ",cow,dog,eel");
    }

    void unsortedListAppendsUntilSortedAgain()
    {
        qv::SortedListModel model;
        model.Assign({"b", "c", "a"});
        QCOMPARE(Words(model), (QStringList{"a", "b", "c"}));
        model.SetSorted(false);
        model.Assign({"c", "b", "a"});
        model.Add("0");
        QCOMPARE(Words(model), (QStringList{"c", "b", "a", "0"}));
        model.SetSorted(true);
        QCOMPARE(Words(model), (QStringList{"0", "a", "b", "c"}));
        model.Clear();
        QCOMPARE(model.Count(), 0);
    }

    void selectionFollowsItsWordWhenBatchesReorder()
    {
        qv::SortedListBox box;
        box.Items().Add("m");
        box.Items().Add("z");
        QCOMPARE(box.Items().Count(), 2);
        QSignalSpy changed(&box, &qv::SortedListBox::SelectionChanged);
        box.setCurrentIndex(box.model()->index(1, 0));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(box.ItemIndex(), 1);
        box.Items().Add("a");
        box.Items().Add("b");
        QCOMPARE(box.Items().Count(), 4);
        QCOMPARE(box.ItemIndex(), 3);
        QCOMPARE(box.Items().Item(box.ItemIndex()), std::string("z"));
    }

    void waitingWordsReachTheViewAtTheNextTurn()
    {
        qv::SortedListBox box;
        box.Items().Add("b");
        box.Items().Add("a");
        QCOMPARE(box.model()->rowCount(), 0); // still in the batch
        QCoreApplication::processEvents();
        QCOMPARE(box.model()->rowCount(), 2);
        QCOMPARE(box.model()->index(0, 0).data().toString(), QString("a"));
    }

    void listShowsBytesThatAreNotUtf8AsLatin1()
    {
        qv::SortedListModel model;
        model.Add("CAF\xc9");
        model.Add("NA\xc3\xafVE");
        model.Flush();
        QCOMPARE(model.index(0, 0).data().toString(), QString::fromUtf8("CAF\xc3\x89"));
        QCOMPARE(model.index(1, 0).data().toString(), QString::fromUtf8("NA\xc3\xafVE"));
        QCOMPARE(model.Item(0), std::string("CAF\xc9"));
    }

    void guardedShowsFailuresWithTheFullStopRule_data()
    {
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<QString>("shown");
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
        dialogs.ExpectError(shown);
        bool after = false;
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
        AnswerNextBox(QMessageBox::Yes, &seen);
        QVERIFY(dialogs.Ask(nullptr, "Quorvel", "Save changes to dictionary?"));
        QCOMPARE(seen.caption, QString("Quorvel"));
        QCOMPARE(seen.text, QString("Save changes to dictionary?"));
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons.size(), 2);
        QVERIFY(seen.buttons.contains(QMessageBox::Yes) && seen.buttons.contains(QMessageBox::No));

        BoxAnswer no;
        AnswerNextBox(QMessageBox::No, &no);
        QVERIFY(!dialogs.Ask(nullptr, "Refine Wizard", "Again?"));
        QCOMPARE(no.caption, QString("Refine Wizard"));

        BoxAnswer error;
        AnswerNextBox(QMessageBox::Ok, &error);
        dialogs.ShowError(nullptr, "Cannot open file x.");
        QCOMPARE(error.caption, QString("Quorvel"));
        QCOMPARE(error.icon, QMessageBox::Critical);
        QCOMPARE(error.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QCOMPARE(error.text, QString("Cannot open file x."));
    }
};

QTEST_MAIN(PlatformTest)
#include "test_platform.moc"
