#include "ui/frmMain.h"

#include "base/AtomicFile.h"
#include "base/Error.h"
#include "engine/words/Lexicon.h"
#include "engine/tiles/TileSet.h"
#include "settings/Locations.h"
#include "settings/TileCatalogue.h"
#include "settings/WindowSettings.h"
#include "ui/platform/Announcer.h"
#include "ui/platform/Bytes.h"
#include "ui/platform/Controls.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/EditCommands.h"
#include "ui/platform/HelpViewer.h"
#include "ui/platform/MenuShortcuts.h"
#include "ui/platform/SortedListBox.h"
#include "ui/platform/StatusPanels.h"
#include "ui/platform/WindowFrame.h"
#include "ui/frmAbout.h"
#include "ui/frmBoard.h"
#include "ui/frmMainTexts.h"
#include "ui/frmRefine.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <chrono>
#include <thread>
#include <optional>
#include <vector>

namespace {

using qv::FromBytes;
using qv::ToBytes;
using Texts = TForm1Texts;

} // namespace

TForm1::TForm1(qv::Dialogs& dialogs, std::string appDir, QWidget* parent)
    : QMainWindow(parent), AppDir(std::move(appDir)), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvel"));
    setWindowIcon(QIcon(QStringLiteral(":/quorvel/icon32.png")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    qv::UseFormFont(this);
    qv::UseFormBackground(this);

    CreateMenu();
    CreateControls();
    BindCommands();
    announcer_ = new qv::Announcer(this);
    move(294, 134);

    // The word list is prepared on threads of its own from the start on; a
    // finished snapshot is published here, on the window's thread.
    document_.SetBackground([this](std::function<void()> publish) {
        inbox_.Post([this, publish = std::move(publish)] { Guard(publish); });
    });
    Guard([this] { FormCreate(); });
    AboutDialog = new TForm2(this);
    RefineDialog = new TForm3(dialogs_, *this, this);
}

TForm1::~TForm1()
{
    // Controls deleted from here on move the focus, and the pages deleted
    // switch the page; this window no longer listens.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(PageControl1, nullptr, this, nullptr);
}

void TForm1::BindCommands()
{
    const auto bind = [this](QAction* action, void (TForm1::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { Guard([this, handler] { (this->*handler)(); }); });
    };
    bind(Exit1, &TForm1::Exit1Click);
    bind(Copy1, &TForm1::Copy1Click);
    bind(Cut1, &TForm1::Cut1Click);
    bind(Paste1, &TForm1::Paste1Click);
    bind(AlwaysOnTop1, &TForm1::AlwaysOnTop1Click);
    bind(Contents1, &TForm1::Contents1Click);
    bind(About1, &TForm1::About1Click);
    bind(OpenDictionary1, &TForm1::OpenDictionary1Click);
    bind(Save1, &TForm1::Save1Click);
    bind(Save2, &TForm1::Save2Click);
    bind(RefineWizard1, &TForm1::Button4Click);
    bind(Board1, &TForm1::Board1Click);
    bind(OpenTileSet1, &TForm1::OpenTileSet1Click);

    for (QLineEdit* field : {Edit1, Edit2, Edit4})
        qv::KeepSelectionThroughMenuBar(field);

    // A click on a tab focuses the tabs; every other way of switching pages
    // is brought there by PageChanged.
    PageControl1->tabBar()->setFocusPolicy(Qt::StrongFocus);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { Guard([this] { PageChanged(); }); });

    // The rack field carries help context 10; F1 elsewhere finds none.
    qv::SetHelpContext(Edit1, 10);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { Guard([this] { HelpKey(); }); });

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusEntered(now); });
}

void TForm1::ShowSortPop(const QPoint& globalPos)
{
    // The context-menu key can arrive both as a key and as a context-menu
    // event: the first one opens the menu, the second must not move it.
    if (SortPop->isVisible())
        return;
    SortPop->popup(globalPos);
}

bool TForm1::Guard(const std::function<void()>& handler)
{
    return qv::Guarded(dialogs_, this, handler);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            // At the current word, or at the list's corner when there is none.
            const QRect at = ListBox1->visualRect(ListBox1->currentIndex());
            const QPoint local = at.isValid() ? at.bottomLeft() : QPoint(0, 0);
            Guard([this, local] { ShowSortPop(ListBox1->viewport()->mapToGlobal(local)); });
            return true;
        }
    }
    // Leaving a field for another control upper-cases it; losing the focus to
    // another window, a popup or the menu bar worked by keyboard is not
    // leaving it (a menu opened by mouse takes no focus at all).
    if (event->type() == QEvent::FocusOut && (watched == Edit1 || watched == Edit2) &&
        qv::LeavesField(static_cast<QFocusEvent*>(event)))
        Guard([this, watched] { watched == Edit1 ? Edit1Exit() : Edit2Exit(); });
    return QMainWindow::eventFilter(watched, event);
}

// ---- Start-up and shut-down ----

// Shows "<what> N%" in the status bar while a load runs, and puts back what
// it said before. Only painting and timers get turns: the list is half made.
class TForm1::LoadProgress {
public:
    using Text = QString (*)(std::size_t done, std::size_t total);
    LoadProgress(TForm1& form, Text text)
        : form_(form), text_(text), before_(form.StatusBar1->PanelText(1))
    {
    }
    ~LoadProgress() { form_.StatusBar1->SetPanelText(1, before_); }
    LoadProgress(const LoadProgress&) = delete;
    LoadProgress& operator=(const LoadProgress&) = delete;

    qv::Progress Report()
    {
        return [this](std::size_t done, std::size_t total) {
            form_.StatusBar1->SetPanelText(1, text_(done, total));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
    }

private:
    TForm1& form_;
    Text text_;
    QString before_;
};

void TForm1::FormCreate()
{
    // The document came with the window: an empty list, nothing modified.
    // AppDir came with the constructor: the executable's folder. The close
    // writes the same file that is read here.
    settingsFile_ = qv::SettingsFilePath(AppDir, qv::CurrentEnv());
    document_.SetDataFolders(qv::DataFolders(AppDir));
    LoadSettings(settingsFile_);
    // Saves of the settings and of the dictionary killed part-way left
    // their temporary files beside them.
    qv::RemoveKilledSaves(settingsFile_);
    qv::RemoveKilledSaves(document_.File());
    FillTileSetMenu();
    ShowTileSet();
    LoadProgress loading(*this, &Texts::LoadingDictionary);
    document_.LoadDictionary(loading.Report());
    ShowDictionaryStats();
}

void TForm1::LoadSettings(const std::string& FileName)
{
    const qv::WindowSettings s = qv::LoadSettings(document_, FileName);
    // The stored corner is the window's outer one, frame included, as
    // SaveSettings writes it; a title bar out of reach is brought back.
    qv::PlaceOuterCorner(this, QPoint(s.posX, s.posY));
    SetStayOnTop(s.stayOnTop);
}

void TForm1::SaveSettings(const std::string& FileName)
{
    const QPoint corner = qv::OuterCorner(this);
    qv::SaveSettings(FileName, document_, {corner.x(), corner.y(), StayOnTop()});
}

void TForm1::ShowDictionaryStats()
{
    ShowDictionaryStats(document_.Stats());
}

void TForm1::ShowDictionaryStats(const qv::DictionaryStats& stats)
{
    DictionarySize->setText(Texts::DictionarySize(stats));
    DictionaryWords->setText(Texts::DictionaryWords(stats));
    Loc->setText(Texts::Location(stats));
}

void TForm1::FormClose(TCloseAction& Action)
{
    StatusBar1->SetPanelText(1, Texts::Closing());
    // A dictionary that cannot be written stops the close: the user's words
    // must not be lost.
    if (document_.OffersSave() && dialogs_.Ask(this, QStringLiteral("Quorvel"), Texts::SaveOnClose()))
        document_.SaveOnClose();
    // Settings that cannot be written are reported, but the close goes on: a
    // program must never become impossible to close.
    Guard([this] { SaveSettings(settingsFile_); });
    if (BoardWindow)
        Guard([this] { BoardWindow->Shutdown(); });
    document_.Release();
    Action = TCloseAction::caFree;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The close sequence runs once; a search still running holds its own copy
    // of the words and ends on its own.
    if (closed_) {
        event->accept();
        return;
    }
    // An Add or Del under way finishes first, so that the close offers to
    // save its change and releases the list only after it: the last of them
    // to end asks for the close again, once.
    if (editing_ > 0) {
        closeWaits_ = true;
        event->ignore();
        return;
    }
    TCloseAction action = TCloseAction::caHide;
    if (Guard([this, &action] { FormClose(action); }) && action != TCloseAction::caNone) {
        closed_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

bool TForm1::StayOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TForm1::SetStayOnTop(bool on)
{
    if (StayOnTop() != on) {
        // Changing a window flag hides the window; bring it back where it was.
        const bool shown = isVisible();
        const QPoint at = qv::OuterCorner(this);
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        qv::PlaceOuterCorner(this, at);
        if (shown)
            show();
    }
    AlwaysOnTop1->setChecked(on);
}

void TForm1::AlwaysOnTop1Click()
{
    SetStayOnTop(!StayOnTop());
}

// ---- Find tab ----

void TForm1::Edit1Exit()
{
    qv::UpperCaseField(Edit1, document_.Tiles());
}

void TForm1::Edit2Exit()
{
    qv::UpperCaseField(Edit2, document_.Tiles());
}

void TForm1::RadioButton1Click() { Edit2->setEnabled(false); }
void TForm1::RadioButton2Click() { Edit2->setEnabled(false); }
void TForm1::RadioButton3Click() { Edit2->setEnabled(true); }

void TForm1::Button3Click()
{
    // Enter and Alt+G leave the focus in the field: upper-case both fields as
    // leaving them would, so every way of pressing Go searches the same text.
    Edit1Exit();
    Edit2Exit();
    ListBox1->Items().Clear();
    ListBox2->Items().Clear();
    Button3->setEnabled(false);
    QElapsedTimer started;
    started.start();
    // Each test sees the options as they are when the search before it ends.
    if (RadioButton1->isChecked())
        SearchRack(qv::SearchKind::Rack);
    if (RadioButton2->isChecked())
        SearchRack(qv::SearchKind::AllTiles);
    if (RadioButton3->isChecked())
        SearchPattern(qv::kPatternMaxLength);
    const qint64 ms = (started.nsecsElapsed() + 500'000) / 1'000'000;
    Time->setText(Texts::ElapsedTime(ms));
    Button3->setEnabled(true);
    // Words still waiting reach the lists now, not at the next turn.
    ListBox1->Items().Flush();
    ListBox2->Items().Flush();
    ShowMatchCounts(ListBox1->Items().Count(), ListBox2->Items().Count());
}

void TForm1::ShowMatchCounts(int Matches, int Perfect)
{
    StatusBar1->SetPanelText(0, QString());
    const QString counts = Texts::MatchCounts(static_cast<std::size_t>(Matches), static_cast<std::size_t>(Perfect));
    StatusBar1->SetPanelText(1, counts);
    Found->setText(Texts::Found(static_cast<std::size_t>(Matches)));
    // The words went to a tab that is not showing, and the focus stays where it was.
    announcer_->Announce(counts);
}

void TForm1::SeikoTimer()
{
    if (SeikoTag == 0) {
        SeikoTag = 1;
        StatusBar1->SetPanelText(0, BlinkText);
    } else {
        SeikoTag = 0;
        StatusBar1->SetPanelText(0, QString());
    }
}

bool TForm1::WaitForWords()
{
    // The index is what a search needs; the board's graph may come later.
    constexpr qv::SnapshotParts kWords{true, false, false, false};
    if (document_.Ready(kWords))
        return true;
    LoadProgress preparing(*this, &Texts::PreparingWordList);
    qv::PreparedList& prepared = document_.Prepared();
    StatusBar1->SetPanelText(1, Texts::PreparingWordList(prepared.Thousandths(), 1000));
    pump_.TurnNow(); // painted before anything else
    while (!document_.Ready(kWords)) {
        if (document_.Released())
            return false;
        prepared.Poll();
        const std::string failed = prepared.TakeError();
        if (!failed.empty())
            throw qv::Error(failed);
        if (document_.Ready(kWords))
            break;
        if (!prepared.Preparing())
            document_.PrepareInBackground();
        if (!prepared.Preparing()) {
            document_.Prepare(kWords); // no thread to be had: here
            break;
        }
        StatusBar1->SetPanelText(1, Texts::PreparingWordList(prepared.Thousandths(), 1000));
        // Menus, Close and a new Open work meanwhile; a short sleep keeps
        // this wait from spinning a core.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        pump_.TurnNow();
    }
    return true;
}

void TForm1::RunSearch(const qv::SearchQuery& query)
{
    // A list just loaded, opened or edited is prepared in the background:
    // wait for it here, saying how far it has come. The search holds its own
    // snapshot: edits made meanwhile, and the close releasing the list, do
    // not reach it.
    if (!WaitForWords())
        return;
    const qv::Lexicon lexicon = document_.Lexicon();
    qv::Lexicon::Search search = lexicon.Find(query);
    if (search.Refused()) {
        dialogs_.Beep();
        return;
    }
    // A step tests a few words, so the event loop turns as often as before.
    constexpr std::size_t kWordsAStep = 32;
    BlinkText = tr("Searching...");
    Seiko->start();
    qv::Match match;
    while (!search.Done()) {
        if (search.Next(match, kWordsAStep)) {
            ListBox1->Items().Add(std::string(match.word));
            if (match.perfect)
                ListBox2->Items().Add(std::string(match.word));
        }
        pump_.Turn();
    }
    Seiko->stop();
}

void TForm1::SearchRack(qv::SearchKind Kind)
{
    RunSearch({Kind, ToBytes(Edit1->text()), {}, qv::kPatternMaxLength});
}

void TForm1::SearchPattern(std::size_t MaxLength)
{
    RunSearch({qv::SearchKind::Pattern, ToBytes(Edit1->text()), ToBytes(Edit2->text()), MaxLength});
}

// ---- Matches tab ----

qv::SortedListBox* TForm1::MatchList() const { return ListBox1; }
qv::SortedListBox* TForm1::SelectionList() const { return ListBox2; }
int64_t TForm1::WordPoints(std::string_view Word) const { return document_.WordPoints(Word); }
qv::Lexicon TForm1::Words() const { return document_.Lexicon(); }

void TForm1::ListBox1Click(qv::SortedListBox* Sender)
{
    const int index = Sender->ItemIndex();
    if (index < 0)
        return;
    const int64_t points = WordPoints(Sender->Items().Item(index));
    Label4->setText(Texts::Points(points));
    announcer_->Announce(Label4->text());
}

void TForm1::SortZA1Click()
{
    // Unsorted, then the present order reversed: later words are appended.
    ListBox1->Items().SetSorted(false);
    ListBox1->Items().Reverse();
}

void TForm1::SortAZ1Click()
{
    ListBox1->Items().SetSorted(true);
}

// ---- Menus, window commands, status texts ----

void TForm1::FocusEntered(QWidget* now)
{
    // Focus that comes back from a menu, a dialog or another window is not
    // entering a control; the menu bar holds it only while it is worked by
    // keyboard.
    if (!now || now->window() != this || now == lastFocus_ || qobject_cast<QMenuBar*>(now))
        return;
    lastFocus_ = now;
    entered_ = nullptr;
    static const struct {
        const char* name;
        void (TForm1::*enter)();
    } kEnter[] = {
        {"Edit1", &TForm1::Edit1Enter},     {"Edit2", &TForm1::Edit2Enter},
        {"ListBox1", &TForm1::ListBox1Enter}, {"Edit4", &TForm1::Edit4Enter},
        {"Button1", &TForm1::Button1Enter}, {"Button2", &TForm1::Button2Enter},
    };
    const QString name = now->objectName();
    for (const auto& control : kEnter)
        if (name == QLatin1String(control.name)) {
            entered_ = now;
            statusBeforeEntry_ = StatusBar1->PanelText(1);
            Guard([this, enter = control.enter] { (this->*enter)(); });
            return;
        }
}

void TForm1::PageChanged()
{
    // Qt moves a focus it finds on the page it hides into the page it shows:
    // no control the user chose to enter. The focus goes to the tabs, as a
    // click on a tab leaves it, and the status text that entry replaced (the
    // counts of the last search) comes back.
    QWidget* page = PageControl1->currentWidget();
    QWidget* focus = focusWidget();
    if (!page || !focus || !page->isAncestorOf(focus))
        return;
    const bool undo = entered_ == focus;
    const QString before = statusBeforeEntry_;
    PageControl1->tabBar()->setFocus(Qt::TabFocusReason);
    if (undo)
        StatusBar1->SetPanelText(1, before);
}

void TForm1::File1Click() { StatusBar1->SetPanelText(1, Texts::FileMenuGuide()); }
void TForm1::Edit3Click() { StatusBar1->SetPanelText(1, Texts::EditMenuGuide()); }
void TForm1::Help1Click() { StatusBar1->SetPanelText(1, Texts::HelpMenuGuide()); }

void TForm1::Tools1Click()
{
    StatusBar1->SetPanelText(1, Texts::ToolsMenuGuide());
    RefineWizard1->setEnabled(PageControl1->currentWidget() == TabSheet2 && ListBox1->Items().Count() > 0);
}

void TForm1::Edit1Enter() { StatusBar1->SetPanelText(1, Texts::RackGuide()); }
void TForm1::Edit2Enter() { StatusBar1->SetPanelText(1, Texts::PatternGuide()); }
void TForm1::ListBox1Enter() { StatusBar1->SetPanelText(1, Texts::MatchesGuide()); }
void TForm1::Edit4Enter() { StatusBar1->SetPanelText(1, Texts::WordGuide()); }
void TForm1::Button1Enter() { StatusBar1->SetPanelText(1, Texts::AddGuide()); }
void TForm1::Button2Enter() { StatusBar1->SetPanelText(1, Texts::DelGuide()); }

void TForm1::Copy1Click() { qv::CopySelection(focusWidget()); }
void TForm1::Cut1Click() { qv::CutSelection(focusWidget()); }
void TForm1::Paste1Click() { qv::PasteText(focusWidget()); }

void TForm1::Exit1Click() { close(); }

qv::HelpViewer& TForm1::Help()
{
    if (!help_)
        help_ = new qv::HelpViewer(dialogs_, this);
    return *help_;
}

void TForm1::Contents1Click()
{
    // The jump is tried only once the contents could be shown: a file that
    // cannot be read stops at the first step with its error box.
    Help().ShowContents(qv::ApplicationHelpFile());
    Help().ShowTopic(qv::ApplicationHelpFile(), QStringLiteral("ID_0003"));
}

void TForm1::HelpKey()
{
    const int context = qv::HelpContextOf(focusWidget());
    if (context != 0)
        Help().ShowContext(qv::ApplicationHelpFile(), context);
}

void TForm1::About1Click()
{
    AboutDialog->exec();
}

void TForm1::Board1Click()
{
    if (!BoardWindow)
        BoardWindow = new TFormBoard(dialogs_, document_, settingsFile_, document_.DataFolders(), this);
    BoardWindow->Open();
}

// ---- Tile sets ----

void TForm1::FillTileSetMenu()
{
    for (QAction* old : TileSets->actions())
        delete old;
    std::vector<qv::TileSetEntry> sets = document_.Catalogue().Entries();
    // English plays without its file.
    if (sets.empty() || sets.front().englishName != qv::kEnglishTileSet)
        sets.insert(sets.begin(), {std::string(), qv::kEnglishTileSet, qv::kEnglishTileSet});
    for (const qv::TileSetEntry& set : sets) {
        auto* action = new QAction(FromBytes(set.ownName), TileSet1);
        action->setObjectName(QStringLiteral("TileSet") + FromBytes(set.englishName));
        action->setCheckable(true);
        action->setData(FromBytes(set.path));
        TileSets->addAction(action);
        TileSet1->insertAction(N5, action);
        connect(action, &QAction::triggered, this,
                [this, name = set.englishName] { Guard([this, &name] { ChooseTileSet(name); }); });
    }
    TileSetOpener = {Texts::OpenTileSetTitle(), Texts::TileSetFilter(), QStringLiteral("tiles"), {}, 0};
}

void TForm1::ShowTileSet()
{
    const qv::TileSet& set = document_.Tiles();
    const QString path = FromBytes(set.Path());
    for (QAction* action : TileSets->actions()) {
        // A bundled set by its file; English also without one.
        const QString file = action->data().toString();
        const bool english = action->objectName() == QLatin1String("TileSetEnglish");
        action->setChecked(set.Path().empty() ? english : !file.isEmpty() && file == path);
    }
    TileSetLabel->setText(Texts::TileSet(FromBytes(set.OwnName())));
    // The lists sort as the set's language does; English as the user's.
    const std::shared_ptr<const qv::Collation> order(document_.TilesPtr(), &set.Order());
    ListBox1->Items().SetOrder(order);
    ListBox2->Items().SetOrder(order);
}

void TForm1::ChooseTileSet(const std::string& NameOrPath)
{
    // A set that fails to read leaves the one in use, and the menu as it was.
    try {
        document_.ChooseTiles(NameOrPath);
    } catch (...) {
        ShowTileSet();
        throw;
    }
    ShowTileSet();
}

void TForm1::OpenTileSet1Click()
{
    const QString chosen = dialogs_.OpenFile(this, TileSetOpener);
    if (chosen.isEmpty())
        return;
    try {
        document_.OpenTiles(QFile::encodeName(chosen).toStdString());
    } catch (...) {
        ShowTileSet();
        throw;
    }
    ShowTileSet();
}

void TForm1::Button4Click()
{
    // Only the match list counts; the wizard may still refine the selection.
    const int matches = ListBox1->Items().Count();
    if (matches == 0) {
        dialogs_.Beep();
        return;
    }
    if (matches < qv::kMatchesWorthRefining &&
        !dialogs_.Ask(this, QStringLiteral("Quorvel"), Texts::FewMatchesToRefine()))
        return;
    RefineDialog->exec();
}

// ---- Dictionary commands ----

// Marks an Add or Del under way. A close asked for meanwhile waits, and runs
// once the last of them has returned to the event loop.
class TForm1::EditScope {
public:
    explicit EditScope(TForm1& form) : form_(form) { ++form_.editing_; }
    ~EditScope()
    {
        if (--form_.editing_ > 0 || !form_.closeWaits_)
            return;
        form_.closeWaits_ = false;
        QTimer::singleShot(0, &form_, [form = &form_] { form->close(); });
    }
    EditScope(const EditScope&) = delete;
    EditScope& operator=(const EditScope&) = delete;

private:
    TForm1& form_;
};

bool TForm1::AskWordEdit(const qv::WordEdit& edit)
{
    switch (edit.next) {
    case qv::WordEdit::Next::Nothing:
        return false;
    case qv::WordEdit::Next::Beep:
        dialogs_.Beep();
        return false;
    case qv::WordEdit::Next::Refuse:
        dialogs_.Beep();
        Warning->setText(Texts::EditRefused(edit));
        return false;
    case qv::WordEdit::Next::Ask:
        if (dialogs_.Ask(this, QStringLiteral("Quorvel"), Texts::EditQuestion(edit)))
            return true;
        Warning->setText(Texts::EditDeclined(edit));
        return false;
    }
    return false;
}

// Add and Del: once the close has released the word list (while a search
// still runs), the dictionary commands do nothing.
void TForm1::Button1Click()
{
    if (document_.Released())
        return;
    const EditScope editing(*this);
    const qv::WordEdit add = document_.PlanAdd(ToBytes(Edit4->text()));
    if (!AskWordEdit(add))
        return;
    document_.Confirm(add);
    Warning->setText(Texts::EditConfirmed(add));
    pump_.TurnNow(); // repaints the label before the sort
    BlinkText = Texts::Sorting();
    SortEditedList(add);
}

void TForm1::Button2Click()
{
    if (document_.Released())
        return;
    const EditScope editing(*this);
    const qv::WordEdit del = document_.PlanDelete(ToBytes(Edit4->text()));
    if (!AskWordEdit(del))
        return;
    document_.Confirm(del);
    Warning->setText(Texts::EditConfirmed(del));
    BlinkText = Texts::Sorting();
    pump_.TurnNow();
    SortEditedList(del);
}

// The end both Add and Del share: the sort under the blinking panel (which gets
// no tick meanwhile), the command's own closing text, and the unsaved mark.
void TForm1::SortEditedList(const qv::WordEdit& edit)
{
    Seiko->start();
    document_.FinishEdit(edit);
    Warning->setText(Texts::EditSorted(edit));
    Seiko->stop();
}

void TForm1::OpenDictionary1Click()
{
    if (document_.Released())
        return;
    if (document_.OffersSaveBeforeOpen() &&
        dialogs_.Ask(this, QStringLiteral("Quorvel"), Texts::SaveBeforeOpen()))
        document_.Save();
    const QString chosen = dialogs_.OpenFile(this, Opener);
    if (chosen.isEmpty())
        return;
    // A close asked for meanwhile waits for the list to be whole.
    const EditScope opening(*this);
    {
        LoadProgress loading(*this, &Texts::LoadingDictionary);
        ShowDictionaryStats(document_.Open(QFile::encodeName(chosen).toStdString(), loading.Report()));
    }
    LoadProgress sorting(*this, &Texts::SortingDictionary);
    document_.FinishOpen(sorting.Report());
}

void TForm1::Save1Click()
{
    if (document_.Released())
        return;
    document_.Save();
}

void TForm1::Save2Click()
{
    if (document_.Released())
        return;
    // The document's path stays: a later Save writes to the file in use.
    const QString chosen = dialogs_.SaveFile(this, Saver);
    if (!chosen.isEmpty())
        document_.SaveAs(QFile::encodeName(chosen).toStdString());
}
