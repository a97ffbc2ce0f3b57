// The main window's controls and menus with their geometry; frmMain.cpp
// holds what they do.
#include "ui/frmMain.h"

#include "ui/frmMainTexts.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/Controls.h"
#include "ui/platform/MenuShortcuts.h"
#include "ui/platform/SortedListBox.h"
#include "ui/platform/StatusPanels.h"

#include <QActionGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

using qv::LabelSize;
using qv::MakeLabel;
using qv::MakeLiveLabel;
using qv::Named;

} // namespace

void TForm1::CreateMenu()
{
    MainMenu1 = Named(menuBar(), "MainMenu1", tr("Main menu"));
    shortcuts_ = new qv::MenuShortcuts(this);
    const auto top = [this](const char* name, const QString& caption, const QString& accessible,
                            void (TForm1::*onOpen)()) {
        QMenu* menu = Named(MainMenu1->addMenu(caption), name, accessible);
        shortcuts_->BindTop(menu, [this, onOpen] { return Guard([this, onOpen] { (this->*onOpen)(); }); });
        return menu;
    };
    const auto item = [this](QMenu* menu, const char* name, const QString& caption, QKeySequence key = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            shortcuts_->BindKey(menu, action, key);
        return action;
    };
    const auto separator = [](QMenu* menu, const char* name) {
        QAction* line = menu->addSeparator();
        line->setObjectName(QString::fromLatin1(name));
        return line;
    };

    File1 = top("File1", tr("&File"), tr("File"), &TForm1::File1Click);
    OpenDictionary1 = item(File1, "OpenDictionary1", tr("&Open"));
    Save1 = item(File1, "Save1", tr("&Save"));
    Save2 = item(File1, "Save2", tr("Save &as..."));
    N1 = separator(File1, "N1");
    Exit1 = item(File1, "Exit1", tr("E&xit"));

    Edit3 = top("Edit3", tr("&Edit"), tr("Edit"), &TForm1::Edit3Click);
    Copy1 = item(Edit3, "Copy1", tr("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    Cut1 = item(Edit3, "Cut1", tr("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X));
    Paste1 = item(Edit3, "Paste1", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));

    Tools1 = top("Tools1", tr("&Tools"), tr("Tools"), &TForm1::Tools1Click);
    RefineWizard1 = item(Tools1, "RefineWizard1", tr("Refine Wizard"), QKeySequence(Qt::CTRL | Qt::Key_R));
    RefineWizard1->setEnabled(false); // Tools1Click decides
    Board1 = item(Tools1, "Board1", tr("&Board"), QKeySequence(Qt::CTRL | Qt::Key_B));
    N2 = separator(Tools1, "N2");
    AlwaysOnTop1 = item(Tools1, "AlwaysOnTop1", tr("&Always On Top"));
    AlwaysOnTop1->setCheckable(true);
    // The bundled sets are listed once the data folder is known (FormCreate).
    TileSet1 = Named(Tools1->addMenu(tr("Tile &Set")), "TileSet1", tr("Tile Set"));
    TileSet1->setFont(Tools1->font());
    TileSets = new QActionGroup(this);
    TileSets->setObjectName(QStringLiteral("TileSets"));
    TileSets->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    N5 = separator(TileSet1, "N5");
    OpenTileSet1 = item(TileSet1, "OpenTileSet1", tr("Open tile set\u2026"));

    Help1 = top("Help1", tr("&Help"), tr("Help"), &TForm1::Help1Click);
    Contents1 = item(Help1, "Contents1", tr("&Contents"));
    About1 = item(Help1, "About1", tr("&About"));
}

// Needs ListBox1 to exist, because the last lines set its menu policy and event filter;
// CreateControls therefore calls this right after making the list. The popup holds a single
// submenu, Sort1, and all sort commands sit inside that.
void TForm1::CreateSortPop()
{
    SortPop = new QMenu(this);
    SortPop->setObjectName(QStringLiteral("SortPop"));
    SortPop->setAccessibleName(tr("Sort"));
    Sort1 = SortPop->addMenu(tr("Sort"));
    Sort1->setObjectName(QStringLiteral("Sort1"));
    // Popups are windows of their own and do not inherit the window's font.
    for (QMenu* menu : {SortPop, Sort1})
        menu->setFont(font());
    // Unlike the helper of the same name in CreateMenu, this one adds to Sort1 only and takes no
    // key. The enabled flag is passed each time because a disabled action never emits triggered,
    // so such an entry needs no connection.
    const auto item = [this](const char* name, const QString& caption, bool enabled) {
        QAction* action = Sort1->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(enabled);
        return action;
    };
    const auto separator = [this](const char* name) {
        QAction* action = Sort1->addSeparator();
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    SortAZ1 = item("SortAZ1", tr("Sort A-Z"), true);
    SortZA1 = item("SortZA1", tr("Sort Z-A"), true);
    N3 = separator("N3");
    // The length and word-count sorts were never built.
    SortLengthHigh1 = item("SortLengthHigh1", tr("Sort Length Asc."), false);
    SortLengthLow1 = item("SortLengthLow1", tr("Sort Length Desc."), false);
    N4 = separator("N4");
    SortWordcountAsc1 = item("SortWordcountAsc1", tr("Sort Word count Asc."), false);
    SortWordcountDesc1 = item("SortWordcountDesc1", tr("Sort Word count Desc."), false);
    // Qt calls the lambda straight from its event handling, so the handler runs inside Guard, as
    // with the other connections made here. Its result is dropped, since a signal has nobody to
    // report to.
    connect(SortAZ1, &QAction::triggered, this, [this] { Guard([this] { SortAZ1Click(); }); });
    connect(SortZA1, &QAction::triggered, this, [this] { Guard([this] { SortZA1Click(); }); });

    // Right click, the context-menu key and Shift+F10 open it.
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling widget Qt gives the position in viewport coordinates. Mapping it through
    // ListBox1 itself would shift the popup by the width of the frame.
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { Guard([this, at] { ShowSortPop(ListBox1->viewport()->mapToGlobal(at)); }); });
    // Edit1 and Edit2 get the same filter object in CreateControls, so eventFilter has to tell the
    // three apart by its watched argument.
    ListBox1->installEventFilter(this);
}

// Builds parents before children and connects signals last, so that setting initial states runs no
// handler on a half-built window. The control pointers have no initial value in the class, so none
// may be used before its line here has run. Creation order is also the default tab order, which is
// why a few places correct it.
void TForm1::CreateControls()
{
    auto* client = new QWidget(this);
    // The child positions below are fixed pixel values that assume this size, so a change here
    // means going through them too.
    client->setFixedSize(297, 244);
    setCentralWidget(client);

    PageControl1 = Named(new QTabWidget(client), "PageControl1", tr("Pages"));
    PageControl1->setGeometry(0, 0, 297, 244);

    // Find tab.
    TabSheet1 = Named(new QWidget, "TabSheet1", tr("Find"));
    // The page is made without a parent; addTab gives it one and with it an owner.
    PageControl1->addTab(TabSheet1, tr("Find:"));
    Panel1 = Named(new QFrame(TabSheet1), "Panel1", tr("Find"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 4, 289, 229);
    Label1 = MakeLabel(Panel1, "Label1", tr("Rack:"), {15, 24, 29, 13}, LabelSize::Auto);
    Edit1 = Named(new QLineEdit(Panel1), "Edit1", tr("Rack"), tr("Rack: Use # for blanks"));
    // Positions count from the parent, here Panel1. The field ends at 21 + 21 = 42, where
    // TileSetLabel starts; that one ends at 42 + 13 = 55, one pixel above GroupBox1 at 56. Making
    // any of them taller causes an overlap.
    Edit1->setGeometry(56, 21, 145, 21);
    Edit1->setToolTip(tr("Rack: Use # for blanks"));
    // The caption has no &, so the buddy adds no access key; it only ties the label to its field.
    Label1->setBuddy(Edit1);
    GroupBox1 = Named(new QGroupBox(tr("Options:"), Panel1), "GroupBox1", tr("Options"));
    GroupBox1->setGeometry(8, 56, 274, 155);
    Button3 = Named(new QPushButton(tr("&Go"), Panel1), "Button3", tr("Go"), tr("Start search"));
    Button3->setGeometry(213, 20, 57, 25);
    Button3->setToolTip(tr("Start search"));
    Button3->setDefault(true);
    // The three radio buttons exclude each other because they share GroupBox1 as parent; moving
    // one elsewhere would break that.
    RadioButton1 = Named(new QRadioButton(tr("Find words in &Rack"), GroupBox1), "RadioButton1",
                         tr("Find words in Rack"), tr("Finds only words from letters in the Rack"));
    RadioButton1->setGeometry(40, 20, 169, 17);
    RadioButton1->setToolTip(tr("Finds only words from letters in the Rack"));
    // The toggled signals are connected further down, so this does not run RadioButton1Click.
    // Whatever goes with this choice must be set by hand, such as the disabled Edit2 below.
    RadioButton1->setChecked(true);
    RadioButton2 = Named(new QRadioButton(tr("Find &all words with Rack"), GroupBox1), "RadioButton2",
                         tr("Find all words with Rack"), tr("Find all words having all letters in the Rack"));
    RadioButton2->setGeometry(40, 44, 169, 17);
    RadioButton2->setToolTip(tr("Find all words having all letters in the Rack"));
    RadioButton3 = Named(new QRadioButton(tr("Find words in Pattern:"), GroupBox1), "RadioButton3",
                         tr("Find words in Pattern"), tr("Find words by using patterns"));
    RadioButton3->setGeometry(40, 71, 196, 17);
    RadioButton3->setToolTip(tr("Find words by using patterns"));
    Edit2 = Named(new QLineEdit(GroupBox1), "Edit2", tr("Pattern"), tr("Pattern: Use period for rack letters"));
    Edit2->setGeometry(56, 95, 145, 21);
    Edit2->setEnabled(false);
    // Go was made before the options but comes after them in the tab order.
    QWidget::setTabOrder(Edit2, Button3);
    Label3 = MakeLabel(GroupBox1, "Label3", tr("(use  . for unknown letters. example: ST.R.)"), {40, 128, 204, 13}, LabelSize::Auto);
    // Under the rack field, in the gap above the options.
    TileSetLabel = MakeLiveLabel(Panel1, "TileSetLabel", QString(), {56, 42, 145, 13},
                                 tr("The tile set the words are played with"));

    // Matches tab.
    TabSheet2 = Named(new QWidget, "TabSheet2", tr("Matches"));
    PageControl1->addTab(TabSheet2, tr("Matches:"));
    Label2 = MakeLabel(TabSheet2, "Label2", tr("Matches:"), {8, 8, 44, 13}, LabelSize::Auto);
    ListBox1 = Named(new qv::SortedListBox(TabSheet2), "ListBox1", tr("Matches"),
                     tr("Matches found. Right click for sorting"));
    ListBox1->setGeometry(4, 21, 133, 173);
    ListBox1->setToolTip(tr("Matches found. Right click for sorting"));
    CreateSortPop();
    Label2->setBuddy(ListBox1);
    Label4 = MakeLiveLabel(TabSheet2, "Label4", tr("Points:"), {8, 198, 273, 13}, tr("Points of the selected word"));
    GroupBox2 = Named(new QGroupBox(tr("Selection:"), TabSheet2), "GroupBox2", tr("Selection"));
    GroupBox2->setGeometry(149, 10, 136, 184);
    ListBox2 = Named(new qv::SortedListBox(GroupBox2), "ListBox2", tr("Selection"), tr("Perfect matches"));
    ListBox2->setGeometry(3, 40, 130, 140);
    Button4 = Named(new QPushButton(tr("&Refine Wizard"), GroupBox2), "Button4", tr("Refine Wizard"),
                    tr("Start Refine Wizard"));
    Button4->setGeometry(5, 16, 127, 22);
    QWidget::setTabOrder(ListBox2, Button4);
    // Enter presses it when it has the focus, as Add and Del; it is no
    // default button.
    Button4->setAutoDefault(true);

    // Statistics tab.
    TabSheet4 = Named(new QWidget, "TabSheet4", tr("Statistics"));
    PageControl1->addTab(TabSheet4, tr("Statistics:"));
    // Needs TabSheet4, and runs before GroupBox4 is made so that the word field and its buttons
    // come first on the page. Its group is 89 high and the next starts at 91, leaving two pixels
    // between them.
    CreateDictionaryGroup();
    GroupBox4 = Named(new QGroupBox(tr("Statistics:"), TabSheet4), "GroupBox4", tr("Statistics"));
    GroupBox4->setGeometry(0, 91, 289, 125);
    DictionarySize = MakeLiveLabel(GroupBox4, "DictionarySize", tr("Dictionary size:"), {11, 16, 270, 13},
                                   tr("Size of the dictionary file"));
    DictionaryWords = MakeLiveLabel(GroupBox4, "DictionaryWords", tr("Dictionary words:"), {11, 33, 270, 13},
                                    tr("Number of words in the dictionary"));
    // Cutting a long path in the middle keeps both its beginning and the file name visible.
    Loc = MakeLiveLabel(GroupBox4, "Loc", tr("Loc.:"), {11, 51, 270, 13}, tr("Location of the dictionary"),
                        Qt::ElideMiddle);
    Bevel1 = Named(new QFrame(GroupBox4), "Bevel1", tr("Separator"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // The line sits at 75 and ends at 77, halfway between Loc, which ends at 51 + 13 = 64, and
    // Time at 88: 11 pixels on either side.
    Bevel1->setGeometry(9, 67 + 10 - 2, 273, 2);
    qv::MarkDecorative(Bevel1);
    Time = MakeLiveLabel(GroupBox4, "Time", tr("Time:"), {11, 88, 270, 13}, tr("Time of the last search"));
    Found = MakeLiveLabel(GroupBox4, "Found", tr("Found:"), {11, 104, 270, 13}, tr("Words the last search found"));

    StatusBar1 = Named(new qv::StatusPanels(this), "StatusBar1", tr("Status bar"));
    StatusBar1->setFixedHeight(19);
    setStatusBar(StatusBar1);

    Seiko = new QTimer(this);
    Seiko->setObjectName(QStringLiteral("Seiko"));
    // Milliseconds, so about ten ticks a second. The timer is not started here, and SeikoTimer
    // gets no ticks from it until something does.
    Seiko->setInterval(100);
    connect(Seiko, &QTimer::timeout, this, [this] { Guard([this] { SeikoTimer(); }); });

    connect(Button3, &QPushButton::clicked, this, [this] { Guard([this] { Button3Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { Guard([this] { Button4Click(); }); });
    // A main window has no default button: Enter anywhere on the Find tab is Go,
    // and so it is on the page tabs while they show the Find tab. The tabs get a
    // shortcut of their own so that Enter on a button of another tab stays its.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // Two keys, the main Enter and the one on the keypad, times two owners make four
        // shortcuts. The tab bar is not a child of TabSheet1, so for one focus widget only one
        // owner's shortcut matches and Qt sees no ambiguity.
        for (QWidget* owner : {static_cast<QWidget*>(TabSheet1), static_cast<QWidget*>(PageControl1->tabBar())}) {
            auto* shortcut = new QShortcut(key, owner);
            shortcut->setContext(owner == TabSheet1 ? Qt::WidgetWithChildrenShortcut : Qt::WidgetShortcut);
            connect(shortcut, &QShortcut::activated, Button3, [this] {
                // The page test matters for the tab bar, which can have the focus while another
                // page shows. Going through click() instead of calling Button3Click keeps a single
                // path, with its Guard, for mouse and keyboard.
                if (Button3->isEnabled() && PageControl1->currentWidget() == TabSheet1)
                    Button3->click();
            });
        }
    }
    // A change of choice emits toggled twice: going from RadioButton1 to RadioButton2 sends false
    // from the first and true from the second. The test lets only the newly chosen one act. Unlike
    // clicked, toggled also comes when code calls setChecked.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Guard([this] { RadioButton1Click(); });
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Guard([this] { RadioButton2Click(); });
    });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Guard([this] { RadioButton3Click(); });
    });
    // Both lists share one handler and pass themselves as its Sender; list is captured by value
    // because the loop variable is gone when the signal comes.
    for (qv::SortedListBox* list : {ListBox1, ListBox2})
        connect(list, &qv::SortedListBox::SelectionChanged, this,
                [this, list] { Guard([this, list] { ListBox1Click(list); }); });
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);

    // Holds the window at its layout's size hint, so the user cannot resize it and it follows the
    // fixed client area plus the menu bar and the status bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Besides the controls of the group, this sets up the two dictionary file dialogs. It parents
// everything to TabSheet4, which must already exist.
void TForm1::CreateDictionaryGroup()
{
    GroupBox3 = Named(new QGroupBox(tr("Dictionary:"), TabSheet4), "GroupBox3", tr("Dictionary"));
    GroupBox3->setGeometry(0, 0, 289, 89);
    Edit4 = Named(new QLineEdit(GroupBox3), "Edit4", tr("Word"), tr("Dictionary: Type in word"));
    Edit4->setGeometry(8, 18, 145, 21);
    Button1 = Named(new QPushButton(tr("&Add"), GroupBox3), "Button1", tr("Add"), tr("Dictionary: Add a new word"));
    Button1->setGeometry(168, 16, 41, 25);
    Button2 = Named(new QPushButton(tr("&Del"), GroupBox3), "Button2", tr("Delete"), tr("Dictionary: Delete a word"));
    Button2->setGeometry(216, 16, 41, 25);
    // Enter presses the button that has the focus; neither is a default
    // button, so Enter in the word field starts nothing.
    Button1->setAutoDefault(true);
    Button2->setAutoDefault(true);
    // Each call places the second widget right after the first, so the pairs have to be given in
    // chain order: Edit4, Button1, Button2.
    QWidget::setTabOrder(Edit4, Button1);
    QWidget::setTabOrder(Button1, Button2);
    // No fixed accessible name: screen readers read its current text.
    Warning = new QLabel(GroupBox3);
    Warning->setObjectName(QStringLiteral("Warning"));
    // By default a label guesses the format and would render a text that looks like markup; this
    // way each character shows as it is.
    Warning->setTextFormat(Qt::PlainText);
    Warning->setAlignment(Qt::AlignCenter);
    Warning->setGeometry(16, 56, 257, 25);
    qv::ReadLabelByText(Warning);

    // Assigns the whole state, as the next line does for Saver, so remembered values must be put
    // in after this has run or they are overwritten. The two differ only in their titles.
    // TileSetOpener is not touched here.
    Opener = {TForm1Texts::OpenDictionaryTitle(), TForm1Texts::DictionaryFilter(), QStringLiteral("txt"), {}, 0};
    Saver = {TForm1Texts::SaveDictionaryTitle(), TForm1Texts::DictionaryFilter(), QStringLiteral("txt"), {}, 0};

    connect(Button1, &QPushButton::clicked, this, [this] { Guard([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Guard([this] { Button2Click(); }); });
}
