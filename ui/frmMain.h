#pragma once
#include "engine/words/Lexicon.h"
#include "settings/DictionaryDocument.h"
#include "settings/StoredSettings.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/EventPump.h"
#include "ui/platform/ThreadInbox.h"
#include "ui/RefineTarget.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QActionGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class TForm2;
class TForm3;
class TFormBoard;

namespace qv {
class Announcer;
class Dialogs;
class HelpViewer;
class MenuShortcuts;
class SortedListBox;
class StatusPanels;
} // namespace qv

// What a close request does with the window once its handler has run.
enum class TCloseAction { caNone = 0, caHide = 1, caFree = 2, caMinimize = 3 };

// The main window: Find, Matches and Statistics tabs, the status bar, the menu.
// It makes its About dialog and its Refine Wizard after itself, and they live
// as long as it does.
class TForm1 : public QMainWindow, public qv::RefineTarget {
    Q_OBJECT
public:
    // appDir: the executable's folder; the settings file and the bundled
    // files are looked up from it.
    explicit TForm1(qv::Dialogs& dialogs, std::string appDir = qv::ExecutableDir(), QWidget* parent = nullptr);
    ~TForm1() override;

    // The word list, its path, its unsaved mark and the letter values.
    qv::DictionaryDocument& Document() { return document_; }
    const qv::DictionaryDocument& Document() const { return document_; }
    // The settings file read at start-up and written at close (one file).
    const std::string& SettingsFile() const { return settingsFile_; }
    bool StayOnTop() const;

    // What the dictionary's and the tile set's file dialogs remember between
    // uses; the tests drive the real dialogs with them.
    qv::FileDialogState Opener;
    qv::FileDialogState Saver;
    qv::FileDialogState TileSetOpener;
    // The blinking status text and the blink's tick, which the tests drive
    // tick by tick.
    QString BlinkText;
    void SeikoTimer();

    // Everything else is reached as a user reaches it: the controls by
    // their objectNames (which other code may rely on), the commands
    // through the controls and menu items.

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string AppDir;
    std::string settingsFile_;

    // Find tab.
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QFrame* Panel1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QGroupBox* GroupBox1;
    QPushButton* Button3;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QLineEdit* Edit2;
    QLabel* Label3;
    // The tile set in use, beside the rack.
    QLabel* TileSetLabel;
    // Matches tab.
    QWidget* TabSheet2;
    QLabel* Label2;
    qv::SortedListBox* ListBox1;
    QMenu* SortPop;
    QMenu* Sort1;
    QAction* SortAZ1;
    QAction* SortZA1;
    QAction* N3;
    QAction* SortLengthHigh1;
    QAction* SortLengthLow1;
    QAction* N4;
    QAction* SortWordcountAsc1;
    QAction* SortWordcountDesc1;
    QLabel* Label4;
    QGroupBox* GroupBox2;
    qv::SortedListBox* ListBox2;
    QPushButton* Button4;
    // Statistics tab.
    QWidget* TabSheet4;
    QGroupBox* GroupBox3;
    QLineEdit* Edit4;
    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* Warning;
    QGroupBox* GroupBox4;
    QLabel* DictionarySize;
    QLabel* DictionaryWords;
    QLabel* Loc;
    QFrame* Bevel1;
    QLabel* Time;
    QLabel* Found;
    // The windows it opens: hidden until their commands show them.
    TForm2* AboutDialog = nullptr;
    TForm3* RefineDialog = nullptr;
    // The Board window, made on first use; closing it only hides it.
    TFormBoard* BoardWindow = nullptr;
    // Outside the tabs.
    qv::StatusPanels* StatusBar1;
    QTimer* Seiko;
    int SeikoTag = 0;
    // Main menu.
    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* OpenDictionary1;
    QAction* Save1;
    QAction* Save2;
    QAction* N1;
    QAction* Exit1;
    QMenu* Edit3;
    QAction* Copy1;
    QAction* Cut1;
    QAction* Paste1;
    QMenu* Tools1;
    QAction* RefineWizard1;
    QAction* Board1;
    QAction* N2;
    QAction* AlwaysOnTop1;
    QMenu* TileSet1;
    QActionGroup* TileSets;
    QAction* N5;
    QAction* OpenTileSet1;
    QMenu* Help1;
    QAction* Contents1;
    QAction* About1;

    // Start-up and shut-down.
    void FormCreate();
    void FormClose(TCloseAction& Action);
    void LoadSettings(const std::string& FileName);
    void SaveSettings(const std::string& FileName);
    void ShowDictionaryStats();
    void ShowDictionaryStats(const qv::DictionaryStats& stats);

    // Find tab and Matches tab.
    void Button3Click();
    void Edit1Exit();
    void Edit2Exit();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void ListBox1Click(qv::SortedListBox* Sender);
    void Button4Click();
    void SortAZ1Click();
    void SortZA1Click();
    void ShowMatchCounts(int Matches, int Perfect);
    void SearchRack(qv::SearchKind Kind);
    void SearchPattern(std::size_t MaxLength);
    // What the Refine Wizard works on.
    qv::SortedListBox* MatchList() const override;
    qv::SortedListBox* SelectionList() const override;
    int64_t WordPoints(std::string_view Word) const override;
    qv::Lexicon Words() const override;

    // Menus, window commands and the status texts of menus and fields.
    void File1Click();
    void Edit3Click();
    void Tools1Click();
    void Help1Click();
    void Edit1Enter();
    void Edit2Enter();
    void ListBox1Enter();
    void Edit4Enter();
    void Button1Enter();
    void Button2Enter();
    void Copy1Click();
    void Cut1Click();
    void Paste1Click();
    void Exit1Click();
    void AlwaysOnTop1Click();
    void Contents1Click();
    void About1Click();
    void Board1Click();
    // Tile sets: a bundled one from the menu, or a file of the user's.
    void ChooseTileSet(const std::string& NameOrPath);
    void OpenTileSet1Click();
    // The menu's sets, the label and the lists' order for the set in use.
    void ShowTileSet();
    // The help window, made on first use.
    qv::HelpViewer& Help();

    // Dictionary commands.
    void Button1Click();
    void Button2Click();
    void OpenDictionary1Click();
    void Save1Click();
    void Save2Click();

    void SetStayOnTop(bool on);

    void CreateControls();
    void CreateMenu();
    // Connects the menu items to their commands.
    void BindCommands();
    // A control of this window got the focus: its status text, if it has one.
    void FocusEntered(QWidget* now);
    // Every page switch, whatever made it: the focus stays on the tabs.
    void PageChanged();
    // F1: the help at the focused control's context, if it has one.
    void HelpKey();
    void CreateSortPop();
    void ShowSortPop(const QPoint& globalPos);
    // Runs a search of the document's Lexicon into the match and perfect
    // lists, with the blinking status and turns of the event loop between
    // its steps; beeps for a rack or pattern the list cannot hold.
    // Waits for the prepared list, turning the event loop; false when the
    // close released it meanwhile.
    bool WaitForWords();
    void RunSearch(const qv::SearchQuery& query);
    void FillTileSetMenu();
    // Dictionary commands.
    class EditScope;
    void CreateDictionaryGroup();
    // Beeps, shows or asks what the plan of Add or Del says; true for Yes.
    bool AskWordEdit(const qv::WordEdit& edit);
    void SortEditedList(const qv::WordEdit& edit);

    // A long load's progress for the status bar, with the window painting
    // meanwhile; clicks and keys wait until the load is done.
    class LoadProgress;
    // Runs a handler at a point where Qt calls us.
    bool Guard(const std::function<void()>& handler);

    qv::Dialogs& dialogs_;
    // What the list's preparing threads hand to this window. Declared before
    // the document, whose threads are joined first.
    qv::ThreadInbox inbox_;
    qv::DictionaryDocument document_;
    qv::EventPump pump_;
    bool closed_ = false;
    // Add and Del under way (one may run inside another's event loop turn),
    // and whether a close waits for them.
    int editing_ = 0;
    bool closeWaits_ = false;
    qv::MenuShortcuts* shortcuts_ = nullptr;
    qv::HelpViewer* help_ = nullptr;
    // Speaks the counts after a search and a chosen word's points.
    qv::Announcer* announcer_ = nullptr;
    // The control that last had the focus in this window: getting it back
    // from another window or a menu is not entering it.
    QPointer<QWidget> lastFocus_;
    // The control whose entry last put its guide in the status bar, with the
    // text the guide replaced; cleared by entering any other widget.
    QPointer<QWidget> entered_;
    QString statusBeforeEntry_;
};
