// Tile sets in the window: the Tile Set menu, the label beside the rack,
// searches, points, refining and Add under Spanish tiles, offscreen, with
// every dialog answered from a script.
#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "WindowTest.h"

#include "ui/platform/Bytes.h"
#include "ui/platform/SortedListBox.h"
#include "tests/support/MainWindow.h"
#include "ui/frmMain.h"
#include "ui/frmRefine.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace {

using qvtest::ReadAll;
using qvtest::WriteAll;

// Small Spanish list: CH, RR and Ñ words, a fold (OÍ), one with a K (no
// Spanish tile), H and C apart (HICO), and NINO beside NIÑO for the order.
const QByteArray kSpanishUtf8 = "chico\r\ncarro\r\nni\xC3\xB1o\r\nnino\r\ncanci\xC3\xB3n\r\nkilo\r\no\xC3\xAD\r\nhico\r\n";
// The same eight words with ñ, ó and í as one byte each (F1, F3, ED) where UTF-8 takes two, so
// that one set of expected results serves both encodings.
const QByteArray kSpanishLatin1 = "chico\r\ncarro\r\nni\xF1o\r\nnino\r\ncanci\xF3n\r\nkilo\r\no\xED\r\nhico\r\n";

// The list box holds its words as bytes. Turning them into QStrings lets a UTF-8 and a Latin-1
// list be compared with the same literals; the order is kept, as the tests check it too.
QStringList Shown(const qv::SortedListBox* list)
{
    QStringList out;
    for (const std::string& w : list->Items().Items())
        out << qv::FromBytes(w);
    return out;
}

} // namespace

class TilesTest : public qvtest::WindowTest {
    Q_OBJECT

    // The window on the given list, with the bundled sets in ./tiles (the
    // window in a folder of its own finds its bundled files in the current
    // one).
    std::unique_ptr<qvtest::Form1> MakeForm(const QByteArray& words)
    {
        // Written before the window is built, which loads twx.txt because no other dictionary is
        // named in the settings.
        WriteAll(Path("twx.txt"), words);
        auto form = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        form->show();
        return form;
    }

    // Finds a set by the name it has in its own language ("Español"), which is the menu's text,
    // not by the English name the settings file keeps ("Spanish"). Null when no entry has that
    // name.
    static QAction* SetAction(qvtest::Form1& form, const QString& ownName)
    {
        for (QAction* a : form.TileSets->actions())
            if (a->text() == ownName)
                return a;
        return nullptr;
    }

    static void Go(qvtest::Form1& form) { QTest::mouseClick(form.Button3, Qt::LeftButton); }

    // The save question comes only for a modified document, so its answer is queued only then. The
    // answer is no, which leaves twx.txt as the test last saw it.
    void Close(qvtest::Form1& form)
    {
        if (form.Document().Modified())
            dialogs_->ExpectAsk(QStringLiteral("Save changes to dictionary?"), false);
        QVERIFY(form.close());
    }

    void SetUp() override
    {
        // The folder must not have a tiles directory yet: mkdir() can report failure for one that
        // exists, and QFile::copy() does not overwrite a file.
        QVERIFY(QDir().mkdir(Path("tiles")));
        for (const QString& f : QDir(QV_DATA_DIR "/tiles").entryList({"*.tiles"}, QDir::Files))
            QVERIFY(QFile::copy(QV_DATA_DIR "/tiles/" + f, Path("tiles/" + f)));
    }

private slots:

    void menuListsTheBundledSetsAndTheLabelFits()
    {
        auto form = MakeForm(kSpanishUtf8);
        QCOMPARE(form->TileSet1->objectName(), QString("TileSet1"));
        QCOMPARE(form->TileSet1->title(), QString("Tile &Set")); // Alt+S in the Tools menu
        QVERIFY(form->Tools1->actions().contains(form->TileSet1->menuAction()));
        QStringList names;
        for (QAction* a : form->TileSet1->actions())
            names << (a->isSeparator() ? QString("-") : a->text() + (a->isChecked() ? "*" : ""));
        QCOMPARE(names, (QStringList{"English*", "Español", "Català", "Français", "Deutsch", "Italiano", "Polski",
                                     "Português", "Nederlands", "-", "Open tile set…"}));
        QCOMPARE(form->OpenTileSet1->objectName(), QString("OpenTileSet1"));

        // A short plain-text label under the rack, clear of every control.
        QLabel* label = form->TileSetLabel;
        QCOMPARE(label->objectName(), QString("TileSetLabel"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), QString("Tiles: English"));
        // Read out with its current text.
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), QString("Tiles: English"));
        QCOMPARE(label->parentWidget(), form->Panel1);
        QVERIFY(form->Panel1->rect().contains(label->geometry()));
        for (QWidget* w : {static_cast<QWidget*>(form->Edit1), static_cast<QWidget*>(form->Button3),
                           static_cast<QWidget*>(form->GroupBox1), static_cast<QWidget*>(form->Label1)})
            QVERIFY2(!label->geometry().intersects(w->geometry()), qPrintable(w->objectName()));
        // The window keeps its size.
        QCOMPARE(form->centralWidget()->size(), QSize(297, 244));
        Close(*form);
    }

    void spanishSearchesCountTiles_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("option"); // 1: rack, 2: all tiles, 3: pattern
        QTest::addColumn<QString>("rack");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("rackShown");
        QTest::addColumn<QStringList>("matches");
        QTest::addColumn<QStringList>("perfect");
        // Each row below is added twice, once for each encoding, with the same expected words. A
        // difference between the two runs therefore points at the decoding of the list, not at the
        // tiles.
        for (const auto& [name, list] : {std::pair{"UTF-8", kSpanishUtf8}, std::pair{"Latin-1", kSpanishLatin1}}) {
            // The rack is four tiles, CH I C O, and chico uses them all. oí needs only O and I, as
            // its accent folds. hico is missing because the rack has no H of its own.
            QTest::addRow("%s: CH is one tile", name) << list << 1 << "chico" << "" << "CHICO"
                                                      << QStringList{"chico", "oí"} << QStringList{"chico"};
            // The blanks keep C and H from joining. Now hico can be laid from H, I, C and O, but
            // chico has no CH tile to use, and a C is left over, so nothing is perfect.
            QTest::addRow("%s: C H are two", name) << list << 1 << "c h i c o" << "" << "C H I C O"
                                                   << QStringList{"hico", "oí"} << QStringList{};
            // The # stands for the second N of nino or for the Ñ of niño, so both use all four
            // tiles. The order is checked as well: N and Ñ are separate letters.
            QTest::addRow("%s: blank covers Ñ, N before Ñ", name)
                << list << 1 << "ni#o" << "" << "NI#O" << QStringList{"nino", "niño", "oí"}
                << QStringList{"nino", "niño"};
            // Ñ, I, N and O give niño but not nino, which needs two N tiles where the rack has
            // one.
            QTest::addRow("%s: typed ñ upper-cased", name) << list << 1 << "ñino" << "" << "ÑINO"
                                                           << QStringList{"niño", "oí"} << QStringList{"niño"};
            QTest::addRow("%s: RR is one tile", name) << list << 1 << "carro" << "" << "CARRO"
                                                      << QStringList{"carro"} << QStringList{"carro"};
            // This search asks for words that hold the whole rack, here the single tile CH. hico
            // has both letters, but apart, so it does not count.
            QTest::addRow("%s: all with rack", name) << list << 2 << "ch" << "" << "CH" << QStringList{"chico"}
                                                     << QStringList{};
            // The dot takes one tile, and CH is one. hico also ends in ico, but its H is not on
            // the rack.
            QTest::addRow("%s: dot over CH", name) << list << 3 << "ch" << ".ico" << "CH"
                                                   << QStringList{"chico"} << QStringList{};
            // The pattern is typed without the accent, the match comes back as the list spells it.
            QTest::addRow("%s: accent folds in pattern", name) << list << 3 << "" << "cancion" << ""
                                                               << QStringList{"canción"} << QStringList{};
        }
    }

    void spanishSearchesCountTiles()
    {
        QFETCH(QByteArray, list);
        QFETCH(int, option);
        QFETCH(QString, rack);
        QFETCH(QString, pattern);
        QFETCH(QString, rackShown);
        QFETCH(QStringList, matches);
        QFETCH(QStringList, perfect);
        auto form = MakeForm(list);
        QAction* spanish = SetAction(*form, "Español");
        QVERIFY(spanish);
        spanish->trigger();
        QVERIFY(spanish->isChecked());
        QCOMPARE(form->TileSetLabel->text(), QString("Tiles: Español"));
        QCOMPARE(form->Document().Tiles().EnglishName(), std::string("Spanish"));

        (option == 1 ? form->RadioButton1 : option == 2 ? form->RadioButton2 : form->RadioButton3)->setChecked(true);
        // The rack goes in after the set is chosen, so that it is split into Spanish tiles. The
        // box is compared again after the search, when its text has been upper-cased.
        form->Edit1->setText(rack);
        form->Edit2->setText(pattern);
        Go(*form);
        QCOMPARE(form->Edit1->text(), rackShown);
        QCOMPARE(Shown(form->ListBox1), matches);
        QCOMPARE(Shown(form->ListBox2), perfect);
        QCOMPARE(dialogs_->beeps, 0);
        Close(*form);
    }

    void pointsAndRefineUseTheSet()
    {
        auto form = MakeForm(kSpanishUtf8);
        SetAction(*form, "Español")->trigger();
        // Ten tiles: CH I C A RR O N I Ñ O. nino is left out for want of a second N, hico for want
        // of an H.
        form->Edit1->setText("chicarroniño");
        Go(*form);
        QCOMPARE(Shown(form->ListBox1), (QStringList{"carro", "chico", "niño", "oí"}));
        // CH 5 + I 1 + C 3 + O 1.
        const int chico = static_cast<int>(Shown(form->ListBox1).indexOf("chico"));
        form->PageControl1->setCurrentWidget(form->TabSheet2);
        form->ListBox1->setCurrentIndex(form->ListBox1->model()->index(chico, 0));
        QCOMPARE(form->Label4->text(), QString("Points: 10"));
        const int nino = static_cast<int>(Shown(form->ListBox1).indexOf("niño"));
        form->ListBox1->setCurrentIndex(form->ListBox1->model()->index(nino, 0));
        QCOMPARE(form->Label4->text(), QString("Points: 11"));

        // Lengths in tiles: CHICO and CARRO are four; letters tile by tile:
        // C does not start CHICO.
        form->RefineDialog->SelectByLength(4, form->ListBox1);
        // oí drops out with two tiles. Counted in letters, chico and carro would be five long and
        // niño would stand alone.
        QCOMPARE(Shown(form->ListBox2), (QStringList{"carro", "chico", "niño"}));
        form->RefineDialog->SelectByLetters(qv::RefineLetterMode::StartingWith, "C", form->ListBox1);
        QCOMPARE(Shown(form->ListBox2), (QStringList{"carro"}));
        // CARRO: C 3 + A 1 + RR 8 + O 1 = 13 beats NIÑO's 11.
        form->RefineDialog->SelectHighestPoints(form->ListBox1);
        QCOMPARE(Shown(form->ListBox2), (QStringList{"carro"}));
        Close(*form);
    }

    void choiceIsRememberedAcrossARestart()
    {
        {
            auto form = MakeForm(kSpanishUtf8);
            SetAction(*form, "Español")->trigger();
            Close(*form);
        }
        QVERIFY(ReadAll(Path("quorvel.ini")).contains("[Letters]\r\nLetters="));
        // The set is stored by its English name, as the last key before [Window]. The line end
        // before the key shows that it starts a line of its own.
        QVERIFY2(ReadAll(Path("quorvel.ini")).endsWith("StayOnTop=0\r\n") &&
                     ReadAll(Path("quorvel.ini")).contains("\r\nTileSet=Spanish\r\n[Window]"),
                 ReadAll(Path("quorvel.ini")).constData());
        {
            auto form = MakeForm(kSpanishUtf8);
            QCOMPARE(form->TileSetLabel->text(), QString("Tiles: Español"));
            QVERIFY(SetAction(*form, "Español")->isChecked());
            // Checked along with the Spanish entry, because a restored choice must also take the
            // mark away from the default.
            QVERIFY(!SetAction(*form, "English")->isChecked());
            // Back to English: the key stays, naming English.
            SetAction(*form, "English")->trigger();
            QCOMPARE(form->TileSetLabel->text(), QString("Tiles: English"));
            Close(*form);
        }
        QVERIFY(ReadAll(Path("quorvel.ini")).contains("\r\nTileSet=English\r\n"));
        // A third start, now from a file that names English outright, must come back to the set
        // that compares the words as bytes.
        auto form = MakeForm(kSpanishUtf8);
        QVERIFY(form->Document().Tiles().PlaysBytes());
        Close(*form);
    }

    void openTileSet()
    {
        auto form = MakeForm(kSpanishUtf8);
        const QString title = QStringLiteral("Open a tile set");
        // A file that does not read: the error box, and the set in use stays.
        WriteAll(Path("bad.tiles"), "set Bad | Mala | es\nCH five\n");
        // The steps are queued in the order they come up: first the file dialog, which answers
        // with the path, then the error box about what that file holds. Both must be there before
        // trigger(), which runs through them.
        dialogs_->script.push_back({ScriptedDialogs::Step::Open, title, false, Path("bad.tiles")});
        dialogs_->ExpectError(Path("bad.tiles") + ", line 2: 'five' is not a number of points (0 to 9999)");
        form->OpenTileSet1->trigger();
        QCOMPARE(form->TileSetLabel->text(), QString("Tiles: English"));
        QVERIFY(SetAction(*form, "English")->isChecked());

        // A file of the user's: its own name, no bundled set checked, kept by
        // its path.
        WriteAll(Path("mine.tiles"), "set Mine | Mío | es\nCH 1\nI 1\nC 1\nO 1\n");
        // No error step follows this one, since the file is expected to read.
        dialogs_->script.push_back({ScriptedDialogs::Step::Open, title, false, Path("mine.tiles")});
        form->OpenTileSet1->trigger();
        QCOMPARE(form->TileSetLabel->text(), QString("Tiles: Mío"));
        for (QAction* a : form->TileSets->actions())
            QVERIFY2(!a->isChecked(), qPrintable(a->text()));
        form->Edit1->setText("chico");
        Go(*form);
        QCOMPARE(Shown(form->ListBox1), (QStringList{"chico"}));
        Close(*form);
        // A set of the user's own is stored by its full path and not by its name, Mine, as it is
        // not among the bundled ones.
        QVERIFY(ReadAll(Path("quorvel.ini")).contains("TileSet=" + Path("mine.tiles").toUtf8() + "\r\n"));
    }

    void addWritesTheListsEncoding_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("saved"); // empty: refused with a beep
        // The byte D1 followed by a plain O is not valid UTF-8, which marks the list as Latin-1. É
        // is then saved as the single byte C9; in the UTF-8 row it becomes C3 89. Either way the
        // word lands in its sorted place, between ANT and NIÑO.
        QTest::addRow("Latin-1 list takes Latin-1")
            << QByteArray("ANT\r\nNI\xD1O\r\n") << "CAFÉ" << QByteArray("ANT\r\nCAF\xC9\r\nNI\xD1O\r\n");
        QTest::addRow("UTF-8 list takes UTF-8")
            << QByteArray("ANT\r\nNI\xC3\x91O\r\n") << "CAFÉ" << QByteArray("ANT\r\nCAF\xC3\x89\r\nNI\xC3\x91O\r\n");
        // Œ is U+0152, past the last Latin-1 character, U+00FF, so this list has no byte for it.
        QTest::addRow("beyond Latin-1 refused") << QByteArray("ANT\r\nNI\xD1O\r\n") << "ŒUF" << QByteArray();
    }

    void addWritesTheListsEncoding()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        auto form = MakeForm(list);
        form->PageControl1->setCurrentWidget(form->TabSheet4);
        form->Edit4->setText(typed);
        // A refused word beeps before any question is asked, so an answer is queued only for the
        // rows that are accepted.
        if (!saved.isEmpty())
            dialogs_->ExpectAsk("Do you want to add " + typed + "?", true);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(dialogs_->beeps, saved.isEmpty() ? 1 : 0);
        QCOMPARE(form->Document().Modified(), !saved.isEmpty());
        // Saved in the refused row too, where the file must come out byte for byte as it went in.
        form->Document().Save();
        QCOMPARE(ReadAll(Path("twx.txt")), saved.isEmpty() ? list : saved);
        Close(*form);
    }

    void rackBeyondLatin1Beeps()
    {
        // English over a Latin-1 list: the rack is compared in Latin-1, and a
        // letter it cannot hold is refused.
        auto form = MakeForm("ANT\r\nNI\xD1O\r\n");
        form->Edit1->setText("ÑINO");
        Go(*form);
        QCOMPARE(Shown(form->ListBox1), (QStringList{"NIÑO"}));
        form->Edit1->setText("Œ");
        Go(*form);
        // The count runs over the whole test, so 1 also shows that the search for ÑINO did not
        // beep. The refused search leaves the match list empty, without the NIÑO found before.
        QCOMPARE(dialogs_->beeps, 1);
        QVERIFY(Shown(form->ListBox1).isEmpty());
        Close(*form);
    }
};

QTEST_MAIN(TilesTest)
#include "test_tiles.moc"
