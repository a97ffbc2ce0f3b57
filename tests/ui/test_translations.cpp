// The windows in the language of the locale the test runs under (its CMake
// sets LANG, and QV_EXPECT_LANGUAGE to what must be picked: "" for English):
// the translation applies to the menus and questions, every menu and page
// keeps its Alt letters apart, and no caption is cut off by its control.
#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "WindowTest.h"

#include "tests/support/MainWindow.h"
#include "ui/frmAbout.h"
#include "ui/frmBoard.h"
#include "ui/frmMainTexts.h"
#include "ui/frmRefine.h"
#include "ui/platform/Translations.h"
#include "ui/platform/Wizard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

using qvtest::WriteAll;

// The letter after a lone &, upper-cased; none for a text without one.
QChar AltLetter(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toUpper();
        ++i;
    }
    return {};
}

QString WithoutAmpersands(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Names the texts of one menu, page or dialog that share an Alt letter.
QStringList Clashes(const QString& where, const QStringList& texts)
{
    QMap<QChar, QStringList> byLetter;
    for (const QString& text : texts)
        if (!AltLetter(text).isNull())
            byLetter[AltLetter(text)] << text;
    QStringList clashes;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it.value().size() > 1)
            clashes << QStringLiteral("%1: %2").arg(where, it.value().join(QStringLiteral(", ")));
    return clashes;
}

QStringList ActionTexts(const QWidget* owner)
{
    QStringList texts;
    for (const QAction* action : owner->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// The captions with an Alt letter of the controls on a page or dialog.
QStringList CaptionsIn(const QWidget* page)
{
    QStringList texts;
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* box : page->findChildren<QGroupBox*>())
        texts << box->title();
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->buddy())
            texts << label->text();
    return texts;
}

bool IsControl(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QListView*>(w) || qobject_cast<const QGroupBox*>(w);
}

// The width a control needs to show its caption whole, or -1 when its
// caption cannot be cut (an empty or eliding one).
int NeededWidth(const QWidget* w)
{
    const QFontMetrics metrics = w->fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull() ||
            !label->toolTip().isEmpty()) // an eliding label shows its text whole in a tooltip
            return -1;
        return label->sizeHint().width();
    }
    if (const auto* box = qobject_cast<const QAbstractButton*>(w); box && !qobject_cast<const QPushButton*>(w)) {
        // A radio button or check box: its mark, then the caption, whose
        // trailing spaces show nothing.
        const QString text = WithoutAmpersands(box->text());
        return w->sizeHint().width() - metrics.horizontalAdvance(text) + metrics.horizontalAdvance(text.trimmed());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        // Drawn centred inside the frame, never cut short with an ellipsis.
        const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        return metrics.horizontalAdvance(WithoutAmpersands(button->text())) + 2 * frame + 2;
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(w))
        return box->title().isEmpty() ? -1 : metrics.horizontalAdvance(WithoutAmpersands(box->title())) + 16;
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = qMax(widest, metrics.horizontalAdvance(combo->itemText(i)));
        const int arrow = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
        return widest + arrow + 8;
    }
    return -1;
}

// Where a control paints: a label's text where its alignment puts it, a
// radio button's or check box's mark and caption from its left, anything
// else its whole box.
QRect Painted(const QWidget* w)
{
    const int needed = NeededWidth(w);
    if (const auto* label = qobject_cast<const QLabel*>(w); label && needed >= 0) {
        const QSize size(qMin(needed, w->width()), qMin(w->sizeHint().height(), w->height()));
        return QStyle::alignedRect(w->layoutDirection(), label->alignment(), size, w->geometry());
    }
    if (qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QPushButton*>(w))
        return {w->pos(), QSize(qMin(needed, w->width()), w->height())};
    return w->geometry();
}

// Every cut-off caption under root, a caption overlapping its neighbour, and
// a control reaching out of its parent.
QStringList Clipped(const QString& where, const QWidget* root)
{
    QStringList problems;
    const auto name = [&](const QWidget* w) { return QStringLiteral("%1 %2").arg(where, w->objectName()); };
    QList<const QWidget*> controls;
    // Not a popup of its own, nor a combo box's own parts.
    for (const QWidget* w : root->findChildren<QWidget*>())
        if (!w->isHidden() && IsControl(w) && !w->objectName().startsWith(QLatin1String("qt_")) &&
            w->window() == root->window() && !qobject_cast<const QComboBox*>(w->parentWidget()))
            controls << w;
    for (const QWidget* w : controls) {
        const int needed = NeededWidth(w);
        if (needed > w->width())
            problems << QStringLiteral("%1 needs %2 pixels, has %3").arg(name(w)).arg(needed).arg(w->width());
        // A label that wraps needs the height of its lines at its own width.
        const auto* label = qobject_cast<const QLabel*>(w);
        const int tall = label && label->wordWrap() ? label->heightForWidth(label->width()) : w->sizeHint().height();
        if (label && tall > w->height() + 1)
            problems << QStringLiteral("%1 needs %2 pixels of height, has %3").arg(name(w)).arg(tall).arg(w->height());
        if (w->parentWidget() && !w->parentWidget()->rect().contains(Painted(w)) &&
            w->parentWidget() != root->parentWidget())
            problems << QStringLiteral("%1 reaches out of %2").arg(name(w), w->parentWidget()->objectName());
        for (const QWidget* other : controls)
            if (other < w && other->parentWidget() == w->parentWidget() && Painted(other).intersects(Painted(w)))
                problems << QStringLiteral("%1 overlaps %2").arg(name(w), other->objectName());
    }
    return problems;
}

} // namespace

class TranslationsTest : public qvtest::WindowTest {
    Q_OBJECT

    QString language_;
    const QString expected_ = QString::fromLocal8Bit(qgetenv("QV_EXPECT_LANGUAGE"));

    std::unique_ptr<qvtest::Form1> MakeForm()
    {
        WriteAll(Path("twx.txt"), "AA\r\nZOO\r\n");
        auto form = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        form->show();
        return form;
    }

    // The Board window as Tools > Board opens it, with the layouts and tile
    // sets it reads.
    TFormBoard* OpenBoard(qvtest::Form1& form)
    {
        for (const char* folder : {"boards", "tiles"}) {
            const QDir from(QStringLiteral(QV_DATA_DIR "/") + QLatin1String(folder));
            const QString to = Path(folder);
            if (!QDir().mkpath(to))
                return nullptr;
            for (const QString& file : from.entryList(QDir::Files))
                QFile::copy(from.filePath(file), to + QLatin1Char('/') + file);
        }
        form.Control<QAction>("Board1")->trigger();
        auto* board = form.findChild<TFormBoard*>();
        return board && board->isVisible() ? board : nullptr;
    }

private slots:
    void initTestCase() { language_ = qv::InstallTranslations(QStringLiteral(QV_TRANSLATIONS_DIR), qv::CurrentLocaleEnv()); }

    void theLocalesLanguageIsPicked()
    {
        QCOMPARE(language_, expected_);
        QVERIFY(qv::TranslationsIn(QStringLiteral(QV_TRANSLATIONS_DIR)).size() >= 8);
        // Qt's own texts (message-box buttons, file dialogs) come with ours.
        const QString yes = QCoreApplication::translate("QPlatformTheme", "&Yes");
        QCOMPARE(yes == QLatin1String("&Yes"), language_.isEmpty());
    }

    void menusAndQuestionsSpeakIt()
    {
        struct Texts {
            const char* language;
            const char* fileMenu;
            QStringList fileItems;
            const char* question;
            const char* found;
        };
        const Texts table[] = {
            {"", "&File", {"&Open", "&Save", "Save &as...", "E&xit"}, "Do you want to add CAT?", "Found: 2 matches."},
            {"es", "&Archivo", {"&Abrir", "&Guardar", "Guardar &como...", "&Salir"}, "¿Quiere añadir CAT?",
             "Encontradas: 2 palabras."},
            {"pl", "&Plik", {"&Otwórz", "&Zapisz", "Zapisz &jako...", "&Wyjdź"}, "Czy dodać CAT?",
             "Znaleziono: 2 słowa."},
        };
        const Texts* texts = nullptr;
        for (const Texts& t : table)
            if (language_ == QLatin1String(t.language))
                texts = &t;
        if (!texts)
            QSKIP("the menus' words are checked in English, Spanish and Polish");

        auto form = MakeForm();
        QCOMPARE(form->File1->title(), QString::fromUtf8(texts->fileMenu));
        QCOMPARE(ActionTexts(form->File1), texts->fileItems);
        // A search's count, with the plural form of its number.
        form->Edit1->setText(QStringLiteral("AAOOZ"));
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        QTRY_COMPARE(form->Found->text(), QString::fromUtf8(texts->found));

        form->PageControl1->setCurrentWidget(form->TabSheet4);
        form->Edit4->setText(QStringLiteral("cat"));
        dialogs_->ExpectAsk(QString::fromUtf8(texts->question), false);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }

    void altLettersDifferInEveryMenuAndPage()
    {
        auto form = MakeForm();
        QStringList clashes;
        const QStringList tops = ActionTexts(form->MainMenu1);
        clashes << Clashes(QStringLiteral("menu bar"), tops);
        for (const QMenu* menu : form->findChildren<QMenu*>())
            clashes << Clashes(menu->objectName(), ActionTexts(menu));
        // Alt and a letter on a page reaches its controls and the menu bar.
        for (int i = 0; i < form->PageControl1->count(); ++i) {
            const QWidget* page = form->PageControl1->widget(i);
            clashes << Clashes(page->objectName(), CaptionsIn(page) + tops);
        }
        clashes << Clashes(QStringLiteral("About"), CaptionsIn(form->AboutDialog));
        // The Board window: its menu bar with the captions Alt reaches beside
        // it, and each of its menus.
        const TFormBoard* board = OpenBoard(*form);
        QVERIFY(board);
        const QStringList boardTops = ActionTexts(board->menuBar());
        QCOMPARE(boardTops.size(), 4);
        clashes << Clashes(QStringLiteral("Board menu bar"), CaptionsIn(board->centralWidget()) + boardTops);
        const QList<QMenu*> boardMenus = board->findChildren<QMenu*>();
        QVERIFY(boardMenus.size() >= 6); // File, its Layout, Edit, Plays, its Sort, Help
        for (const QMenu* menu : boardMenus)
            clashes << Clashes(QStringLiteral("Board ") + menu->objectName(), ActionTexts(menu));
        // Every item of the Board window's menus, and the main window's Tile
        // Set, is reached by a letter of its own.
        QStringList without;
        for (const QMenu* menu : boardMenus)
            for (const QString& text : ActionTexts(menu) + boardTops)
                if (AltLetter(text).isNull())
                    without << text;
        if (AltLetter(form->TileSet1->title()).isNull())
            without << form->TileSet1->title();
        QVERIFY2(without.isEmpty(), qPrintable(without.join(QStringLiteral(", "))));
        // Each wizard page with the buttons under it as that page shows them.
        TForm3& wizard = *form->RefineDialog;
        const QStringList buttons = {qv::Wizard::tr("< &Back"), qv::Wizard::tr("Cancel")};
        for (const qv::WizardPage* page : {wizard.LMDAssistPage1, wizard.LMDAssistPage2})
            clashes << Clashes(page->objectName(), CaptionsIn(page) + buttons + QStringList{qv::Wizard::tr("Ne&xt >")});
        clashes << Clashes(wizard.LMDAssistPage3->objectName(),
                           CaptionsIn(wizard.LMDAssistPage3) + buttons + QStringList{qv::Wizard::tr("&Finish")});
        clashes << Clashes(QStringLiteral("finished wizard"),
                           CaptionsIn(wizard.LMDAssistPage3) + QStringList{qv::Wizard::tr("&Close")});
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    void everyCaptionFitsItsControl()
    {
        auto form = MakeForm();
        QStringList problems;
        for (int i = 0; i < form->PageControl1->count(); ++i) {
            form->PageControl1->setCurrentIndex(i);
            problems << Clipped(form->PageControl1->widget(i)->objectName(), form->PageControl1->widget(i));
        }
        // The tabs and the menu bar's titles in one row, with no scroll arrows.
        const QTabBar* tabs = form->PageControl1->tabBar();
        if (tabs->tabRect(tabs->count() - 1).right() >= form->PageControl1->width())
            problems << QStringLiteral("the page tabs need %1 pixels").arg(tabs->tabRect(tabs->count() - 1).right());
        const QList<QAction*> tops = form->MainMenu1->actions();
        const QRect last = form->MainMenu1->actionGeometry(tops.last());
        if (last.isEmpty() || last.right() >= form->MainMenu1->width())
            problems << QStringLiteral("the menu bar cannot show %1").arg(tops.last()->text());
        problems << Clipped(QStringLiteral("About"), form->AboutDialog);
        TForm3& wizard = *form->RefineDialog;
        for (const qv::WizardPage* page : {wizard.LMDAssistPage1, wizard.LMDAssistPage2, wizard.LMDAssistPage3})
            problems << Clipped(page->objectName(), page);
        // The wizard's buttons with the longest captions they take.
        qv::Wizard& druid = *wizard.Druid;
        for (const QString& caption : {qv::Wizard::tr("&Finish"), qv::Wizard::tr("&Close")}) {
            druid.NextButton->setText(caption);
            druid.CancelButton->setText(caption);
            problems << Clipped(QStringLiteral("wizard buttons"), &druid);
        }
        // The Board window at the size it opens with: its controls, its menu
        // bar's titles and its play list's column titles.
        TFormBoard* board = OpenBoard(*form);
        QVERIFY(board);
        QVERIFY(QTest::qWaitForWindowExposed(board));
        // With its filter bar open, the widest it gets.
        board->findChild<QAction*>(QStringLiteral("Filter1"))->trigger();
        QTest::qWait(50);
        problems << Clipped(QStringLiteral("Board"), board);
        const QList<QAction*> boardTops = board->menuBar()->actions();
        const QRect boardLast = board->menuBar()->actionGeometry(boardTops.last());
        if (boardLast.isEmpty() || boardLast.right() >= board->menuBar()->width())
            problems << QStringLiteral("the Board menu bar cannot show %1").arg(boardTops.last()->text());
        const QTableView* table = board->findChild<QTableView*>(QStringLiteral("PlayTable"));
        QVERIFY(table);
        const QHeaderView* header = table->horizontalHeader();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int mark = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
        for (int column = 0; column < header->count(); ++column) {
            const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
            int needed = header->fontMetrics().horizontalAdvance(title) + 2 * margin;
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == column)
                needed += mark + margin;
            if (!header->isSectionHidden(column) && needed > header->sectionSize(column))
                problems << QStringLiteral("Board column %1 needs %2 pixels, has %3")
                                .arg(title).arg(needed).arg(header->sectionSize(column));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // What the window writes into its status panels and warning line as it
    // works, with a long word and large counts.
    void statusTextsFitTheirPanels()
    {
        auto form = MakeForm();
        qv::WordEdit add;
        add.kind = qv::WordEdit::Kind::Add;
        add.word = "QUIXOTRY";
        qv::WordEdit del = add;
        del.kind = qv::WordEdit::Kind::Delete;
        using Texts = TForm1Texts;
        const struct {
            const char* label;
            QStringList texts;
        } places[] = {
            {"StatusPanel0", {TForm1::tr("Searching..."), Texts::Sorting()}},
            {"StatusPanel1",
             {Texts::FileMenuGuide(), Texts::EditMenuGuide(), Texts::ToolsMenuGuide(), Texts::HelpMenuGuide(),
              Texts::RackGuide(), Texts::PatternGuide(), Texts::MatchesGuide(), Texts::WordGuide(),
              Texts::AddGuide(), Texts::DelGuide(), Texts::Closing(), Texts::MatchCounts(123456, 12345),
              Texts::LoadingDictionary(99, 100), Texts::SortingDictionary(99, 100)}},
            {"Warning",
             {Texts::EditRefused(add), Texts::EditDeclined(add), Texts::EditDeclined(del), Texts::EditConfirmed(add),
              Texts::EditConfirmed(del), Texts::EditSorted(add), Texts::EditSorted(del)}},
            {"Found", {Texts::Found(123456), Texts::DictionarySize({12345678, 0, {}})}},
        };
        QStringList problems;
        for (const auto& place : places) {
            const auto* label = form->findChild<QLabel*>(QString::fromLatin1(place.label));
            QVERIFY(label);
            for (const QString& text : place.texts)
                if (label->fontMetrics().horizontalAdvance(text) > label->contentsRect().width())
                    problems << QStringLiteral("%1 cannot show \"%2\" (%3 pixels, has %4)")
                                    .arg(QLatin1String(place.label), text)
                                    .arg(label->fontMetrics().horizontalAdvance(text))
                                    .arg(label->contentsRect().width());
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
