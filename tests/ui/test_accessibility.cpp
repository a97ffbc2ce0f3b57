// What a screen reader finds in every window: decorations left out, and
// every control that takes the focus named by words that are neither empty
// nor its value.
#include "ScriptedDialogs.h"
#include "TestSupport.h"

#include "ui/platform/Announcer.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/HelpViewer.h"
#include "ui/platform/Wizard.h"
#include "ui/frmAbout.h"
#include "tests/support/MainWindow.h"
#include "ui/frmRefine.h"
#include "ui/BoardView.h"
#include "ui/frmBoard.h"

#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableView>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <memory>

namespace {

using qvtest::WriteAll;

struct Node {
    QAccessibleInterface* iface;
    int depth;
};

// The tree below a window, as a reader walks it.
QList<Node> Walk(QObject* window)
{
    QList<Node> out;
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* iface, int depth) {
        if (!iface || depth > 40)
            return;
        out << Node{iface, depth};
        for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(window), 0);
    return out;
}

QAccessibleInterface* Find(const QList<Node>& tree, const QObject* object)
{
    for (const Node& n : tree)
        if (n.iface->object() == object)
            return n.iface;
    return nullptr;
}

// Pictures, and plain frames with nothing in them (lines, boxes): they only
// decorate.
bool Decoration(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->pixmap().isNull();
    return w->metaObject() == &QFrame::staticMetaObject && w->findChildren<QWidget*>().isEmpty();
}

// Everything wrong with a window's tree, one line each.
QStringList Problems(QWidget* window)
{
    QStringList problems;
    const QList<Node> tree = Walk(window);
    int decorations = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Other windows (the main window's dialogs, a combo box's popup) are walked on their own.
        if (w->window() != window)
            continue;
        QAccessibleInterface* iface = Find(tree, w);
        const QString who = w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
        if (Decoration(w)) {
            ++decorations;
            if (iface)
                problems << who + ": a decoration in the tree";
            continue;
        }
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (!iface) {
            problems << who + ": takes the focus but is not in the tree";
            continue;
        }
        const QString name = iface->text(QAccessible::Name);
        // Only fields and choosers hold a value; Qt answers a list's name for its value.
        const QAccessible::Role role = iface->role();
        const bool holdsValue = iface->valueInterface() || role == QAccessible::ComboBox ||
                                role == QAccessible::EditableText || role == QAccessible::SpinBox;
        const QString value = holdsValue ? iface->text(QAccessible::Value) : QString();
        if (name.trimmed().isEmpty())
            problems << who + ": no name";
        else if (!value.isEmpty() && name == value)
            problems << who + ": named by its value \"" + value + "\"";
        else if (name.contains('<') || name.contains('>'))
            problems << who + ": arrows in its name \"" + name + "\"";
    }
    // The check above must have had decorations to look at where a window has them.
    if (window->property("expectDecorations").toBool() && decorations == 0)
        problems << "no decorations found to check";
    return problems;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    qvtest::TempCurrentFolder folder_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<qvtest::Form1> form_;

    QString Path(const QString& name) const { return folder_.Path(name); }

private slots:
    void init()
    {
        QVERIFY(folder_.Enter());
        WriteAll(Path("twx.txt"), "CAT\r\nACT\r\nDOG\r\n");
        dialogs_ = std::make_unique<ScriptedDialogs>();
        form_ = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        form_->show();
    }

    void cleanup()
    {
        form_->close();
        form_.reset();
        const QStringList problems = dialogs_->Problems();
        folder_.Leave();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void everyWindowReadsWell_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* w : {"main window", "wizard page 1", "wizard page 2", "wizard page 3", "help", "about",
                              "question", "board"})
            QTest::addRow("%s", w) << QString(w);
    }

    void everyWindowReadsWell()
    {
        QFETCH(QString, window);
        if (window == "main window") {
            form_->setProperty("expectDecorations", true);
            QVERIFY2(Problems(form_.get()).isEmpty(), qPrintable(Problems(form_.get()).join('\n')));
            // An empty message is read as nothing, not as its group box's title.
            QCOMPARE(form_->Warning->text(), QString());
            QCOMPARE(QAccessible::queryAccessibleInterface(form_->Warning)->text(QAccessible::Name), QString());
            QVERIFY(!Find(Walk(form_.get()), form_->Bevel1));
        } else if (window.startsWith("wizard")) {
            TForm3* wizard = form_->RefineDialog;
            wizard->setProperty("expectDecorations", true);
            qv::WizardPage* pages[] = {wizard->LMDAssistPage1, wizard->LMDAssistPage2, wizard->LMDAssistPage3};
            qv::WizardPage* page = pages[window.back().digitValue() - 1];
            wizard->show();
            wizard->Druid->SetActivePage(page);
            QVERIFY2(Problems(wizard).isEmpty(), qPrintable(Problems(wizard).join('\n')));
            // The page's title is spoken as it shows.
            auto* announcer = wizard->Druid->findChild<qv::Announcer*>();
            QVERIFY(announcer);
            QCOMPARE(announcer->Message(), page->accessibleName());
            if (page == wizard->LMDAssistPage2) {
                // The combo boxes keep their labels' words whatever they hold.
                for (QComboBox* combo : {wizard->ComboBox1, wizard->ComboBox2}) {
                    const QString name = combo->accessibleName();
                    combo->setEnabled(true);
                    for (int i = 0; i < combo->count(); ++i) {
                        combo->setCurrentIndex(i);
                        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(combo);
                        QCOMPARE(iface->text(QAccessible::Name), name);
                        QCOMPARE(iface->text(QAccessible::Value), combo->itemText(i));
                        QCOMPARE(iface->role(), QAccessible::ComboBox);
                    }
                }
                QCOMPARE(QAccessible::queryAccessibleInterface(wizard->ComboBox1->lineEdit())->text(QAccessible::Name),
                         wizard->ComboBox1->accessibleName());
            }
            wizard->hide();
        } else if (window == "help") {
            qv::SetApplicationHelpFile(QStringLiteral(QV_DATA_DIR "/QUORVEL.HLP"));
            form_->Contents1->trigger();
            auto* help = form_->findChild<qv::HelpViewer*>();
            QVERIFY(help);
            QVERIFY2(Problems(help).isEmpty(), qPrintable(Problems(help).join('\n')));
            QCOMPARE(QAccessible::queryAccessibleInterface(help)->role(), QAccessible::Window);
            auto* text = help->findChild<QTextBrowser*>();
            QAccessibleInterface* doc = QAccessible::queryAccessibleInterface(text);
            QCOMPARE(doc->role(), QAccessible::Document);
            QVERIFY(doc->textInterface());
            QCOMPARE(doc->textInterface()->text(0, doc->textInterface()->characterCount()),
                     text->document()->toPlainText());
            // Its links, each by its words, followed by their action.
            QVERIFY(doc->childCount() > 0);
            for (int i = 0; i < doc->childCount(); ++i) {
                QAccessibleInterface* link = doc->child(i);
                QVERIFY(link);
                QCOMPARE(link->role(), QAccessible::Link);
                QVERIFY(!link->text(QAccessible::Name).trimmed().isEmpty());
                QCOMPARE(link->parent(), doc);
                QCOMPARE(doc->indexOfChild(link), i);
            }
            const QString before = help->windowTitle();
            QAccessibleInterface* last = doc->child(doc->childCount() - 1);
            last->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QVERIFY2(help->windowTitle() != before, qPrintable(help->windowTitle()));
            help->close();
        } else if (window == "about") {
            TForm2* about = form_->AboutDialog;
            about->setProperty("expectDecorations", true);
            QVERIFY2(Problems(about).isEmpty(), qPrintable(Problems(about).join('\n')));
            const QList<Node> tree = Walk(about);
            for (QWidget* hidden : {static_cast<QWidget*>(about->Bevel1), static_cast<QWidget*>(about->Image1),
                                    static_cast<QWidget*>(about->Panel2)})
                QVERIFY2(!Find(tree, hidden), qPrintable(hidden->objectName()));
            // The credits stay.
            QVERIFY(Find(tree, about->Label2));
        } else if (window == "board") {
            // The Board window with its filter bar open and plays listed: every
            // control named, and the tree in the order the eye reads it.
            form_->findChild<QAction*>(QStringLiteral("Board1"))->trigger();
            auto* board = form_->findChild<TFormBoard*>();
            QVERIFY(board);
            QVERIFY(QTest::qWaitForWindowExposed(board));
            board->findChild<QAction*>(QStringLiteral("Filter1"))->trigger();
            auto* view = board->findChild<BoardView*>(QStringLiteral("BoardView1"));
            QTest::keyClicks(view, "CAT");
            auto* rack = board->findChild<QLineEdit*>(QStringLiteral("RackEdit"));
            rack->setText("AT"); // ACT down through the C
            QTest::keyClick(rack, Qt::Key_Return);
            QTRY_VERIFY(!board->Searching());
            QVERIFY(board->findChild<QTableView*>(QStringLiteral("PlayTable"))->model()->rowCount() > 0);
            QVERIFY2(Problems(board).isEmpty(), qPrintable(Problems(board).join('\n')));
            const QList<Node> tree = Walk(board);
            const auto at = [&](const char* name) {
                const QObject* object = board->findChild<QObject*>(QString::fromLatin1(name));
                for (int i = 0; i < tree.size(); ++i)
                    if (tree[i].iface->object() == object)
                        return i;
                return -1;
            };
            const int boardAt = at("BoardView1"), rackAt = at("RackEdit"), filterAt = at("FilterTiles"),
                      playsAt = at("PlayTable"), detailsAt = at("PlayDetails");
            QVERIFY2(boardAt >= 0 && boardAt < rackAt && rackAt < filterAt && filterAt < playsAt && playsAt < detailsAt,
                     qPrintable(QString("%1 %2 %3 %4 %5").arg(boardAt).arg(rackAt).arg(filterAt).arg(playsAt).arg(detailsAt)));
            // The menu bar and its menus are named as the main window's.
            QCOMPARE(QAccessible::queryAccessibleInterface(board->menuBar())->text(QAccessible::Name), QString("Board menu"));
            // A cell of the plays reads the whole play.
            auto* table = board->findChild<QTableView*>(QStringLiteral("PlayTable"));
            QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(table);
            QVERIFY(grid->tableInterface());
            QAccessibleInterface* cell = grid->tableInterface()->cellAt(0, 0);
            QVERIFY(cell);
            QVERIFY2(cell->text(QAccessible::Name).contains(" points, ") && cell->text(QAccessible::Name).contains(", leave "),
                     qPrintable(cell->text(QAccessible::Name)));
            board->close();
        } else if (window == "question") {
            qv::QtDialogs real;
            QStringList problems{"never shown"};
            qvtest::WhenModalShows([&](QWidget* box) { problems = Problems(box); });
            (void)real.Ask(form_.get(), "Quorvel", "Save changes to dictionary?");
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
