#include "ui/frmMain.h"

#include "engine/LetterValues.h"
#include "engine/PatternSearch.h"
#include "engine/RackSearch.h"
#include "engine/StrUtil.h"
#include "engine/Tokenizer.h"
#include "settings/WindowPlace.h"
#include "ui/Dialogs.h"
#include "ui/SearchTexts.h"
#include "ui/SortedListBox.h"
#include "ui/StatusPanels.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <vector>

TForm1* Form1 = nullptr;

namespace {

QString FromBytes(const std::string& bytes)
{
    return QString::fromStdString(qv::BytesToUtf8(bytes));
}

std::string ToBytes(const QString& text)
{
    return text.toStdString();
}

// Names a control for the code (its objectName) and for screen readers.
template <typename W>
W* Named(W* widget, const char* name, const QString& accessible, const QString& description = {})
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessible);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
    return widget;
}

enum class LabelSize { Auto, Fixed };

// An auto-sized label grows to its text from its top-left corner.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect bounds,
                  LabelSize size = LabelSize::Fixed)
{
    auto* label = Named(new QLabel(text, parent), name, text);
    label->setGeometry(bounds);
    if (size == LabelSize::Auto)
        label->adjustSize();
    return label;
}

} // namespace

TForm1::TForm1(qv::Dialogs& dialogs, std::string appDir, QWidget* parent)
    : QMainWindow(parent), AppDir(std::move(appDir)), dialogs_(dialogs)
{
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvel"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The layout is in fixed pixels, made for a small sans face of 11 pixels:
    // prefer faces with Arial's metrics, which fit it.
    QFont font = this->font();
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    font.setPixelSize(11);
    setFont(font);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    CreateMenu();
    CreateControls();
    move(294, 134);

    Guard([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::CreateMenu()
{
    Tools1 = Named(menuBar()->addMenu(tr("&Tools")), "Tools1", tr("Tools"));
    AlwaysOnTop1 = Tools1->addAction(tr("&Always On Top"));
    AlwaysOnTop1->setObjectName(QStringLiteral("AlwaysOnTop1"));
    AlwaysOnTop1->setCheckable(true);
    connect(AlwaysOnTop1, &QAction::triggered, this, [this] { Guard([this] { AlwaysOnTop1Click(); }); });
}

void TForm1::CreateControls()
{
    auto* client = new QWidget(this);
    client->setFixedSize(297, 244);
    setCentralWidget(client);

    PageControl1 = Named(new QTabWidget(client), "PageControl1", tr("Pages"));
    PageControl1->setGeometry(0, 0, 297, 244);

    // Find tab.
    TabSheet1 = Named(new QWidget, "TabSheet1", tr("Find"));
    PageControl1->addTab(TabSheet1, tr("Find:"));
    Panel1 = Named(new QFrame(TabSheet1), "Panel1", tr("Find"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 4, 289, 229);
    Label1 = MakeLabel(Panel1, "Label1", tr("Rack:"), {15, 24, 29, 13}, LabelSize::Auto);
    Edit1 = Named(new QLineEdit(Panel1), "Edit1", tr("Rack"), tr("Rack: Use # for blanks"));
    Edit1->setGeometry(56, 21, 145, 21);
    Edit1->setToolTip(tr("Rack: Use # for blanks"));
    Label1->setBuddy(Edit1);
    GroupBox1 = Named(new QGroupBox(tr("Options:"), Panel1), "GroupBox1", tr("Options"));
    GroupBox1->setGeometry(8, 56, 274, 155);
    Button3 = Named(new QPushButton(tr("&Go"), Panel1), "Button3", tr("Go"), tr("Start search"));
    Button3->setGeometry(213, 20, 57, 25);
    Button3->setToolTip(tr("Start search"));
    Button3->setDefault(true);
    RadioButton1 = Named(new QRadioButton(tr("Find words in &Rack"), GroupBox1), "RadioButton1",
                         tr("Find words in Rack"), tr("Finds only words from letters in the Rack"));
    RadioButton1->setGeometry(40, 20, 169, 17);
    RadioButton1->setToolTip(tr("Finds only words from letters in the Rack"));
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
    Label3 = MakeLabel(GroupBox1, "Label3", tr("(use  . for unknown letters. example: ST.R.)"), {40, 128, 204, 13}, LabelSize::Auto);

    // Matches tab.
    TabSheet2 = Named(new QWidget, "TabSheet2", tr("Matches"));
    PageControl1->addTab(TabSheet2, tr("Matches:"));
    Label2 = MakeLabel(TabSheet2, "Label2", tr("Matches:"), {8, 8, 44, 13}, LabelSize::Auto);
    ListBox1 = Named(new qv::SortedListBox(TabSheet2), "ListBox1", tr("Matches"),
                     tr("Matches found. Right click for sorting"));
    ListBox1->setGeometry(4, 21, 133, 173);
    ListBox1->setToolTip(tr("Matches found. Right click for sorting"));
    Label2->setBuddy(ListBox1);
    Label4 = MakeLabel(TabSheet2, "Label4", tr("Points:"), {8, 198, 273, 13});
    GroupBox2 = Named(new QGroupBox(tr("Selection:"), TabSheet2), "GroupBox2", tr("Selection"));
    GroupBox2->setGeometry(149, 10, 136, 184);
    ListBox2 = Named(new qv::SortedListBox(GroupBox2), "ListBox2", tr("Selection"), tr("Perfect matches"));
    ListBox2->setGeometry(3, 40, 130, 140);

    // Statistics tab.
    TabSheet4 = Named(new QWidget, "TabSheet4", tr("Statistics"));
    PageControl1->addTab(TabSheet4, tr("Statistics:"));
    GroupBox4 = Named(new QGroupBox(tr("Statistics:"), TabSheet4), "GroupBox4", tr("Statistics"));
    GroupBox4->setGeometry(0, 91, 289, 125);
    DictionarySize = MakeLabel(GroupBox4, "DictionarySize", tr("Dictionary size:"), {11, 16, 270, 13});
    DictionaryWords = MakeLabel(GroupBox4, "DictionaryWords", tr("Dictionary words:"), {11, 33, 270, 13});
    Loc = MakeLabel(GroupBox4, "Loc", tr("Loc.:"), {11, 51, 270, 13});
    Bevel1 = Named(new QFrame(GroupBox4), "Bevel1", tr("Separator"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(9, 67 + 10 - 2, 273, 2);
    Time = MakeLabel(GroupBox4, "Time", tr("Time:"), {11, 88, 270, 13});
    Found = MakeLabel(GroupBox4, "Found", tr("Found:"), {11, 104, 270, 13});

    StatusBar1 = Named(new qv::StatusPanels(this), "StatusBar1", tr("Status bar"));
    StatusBar1->setFixedHeight(19);
    setStatusBar(StatusBar1);

    Seiko = new QTimer(this);
    Seiko->setObjectName(QStringLiteral("Seiko"));
    Seiko->setInterval(100);
    connect(Seiko, &QTimer::timeout, this, [this] { Guard([this] { SeikoTimer(); }); });

    connect(Button3, &QPushButton::clicked, this, [this] { Guard([this] { Button3Click(); }); });
    // A main window has no default button: Enter anywhere on the Find tab is Go.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(key, TabSheet1);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, Button3, [this] {
            if (Button3->isEnabled() && PageControl1->currentWidget() == TabSheet1)
                Button3->click();
        });
    }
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
    for (qv::SortedListBox* list : {ListBox1, ListBox2})
        connect(list, &qv::SortedListBox::SelectionChanged, this,
                [this, list] { Guard([this, list] { ListBox1Click(list); }); });
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool TForm1::Guard(const std::function<void()>& handler)
{
    return qv::Guarded(dialogs_, this, handler);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving a field for another control upper-cases it; losing the focus to
    // another window or a popup is not leaving it.
    if (event->type() == QEvent::FocusOut && (watched == Edit1 || watched == Edit2)) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Guard([this, watched] { watched == Edit1 ? Edit1Exit() : Edit2Exit(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Start-up and shut-down ----

void TForm1::FormCreate()
{
    WordList = std::make_unique<qv::WordList>();
    Modified = false;
    // AppDir came with the constructor: the executable's folder.
    LoadSettings(AppDir + qv::kSettingsFileName);
    WordList->LoadFromFile(DictionaryPath);
    ShowDictionaryStats();
}

void TForm1::LoadSettings(const std::string& FileName)
{
    const qv::StoredSettings s = qv::ReadStoredSettings(FileName);
    DictionaryPath = s.dictionaryPath;
    LetterValues = s.letterValues;
    // A window wholly off every screen could not be found again.
    std::vector<qv::ScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        screens.push_back({g.x(), g.y(), g.width(), g.height()});
    }
    const QSize size = frameGeometry().size().expandedTo(sizeHint());
    const qv::WindowPos at = qv::PlaceWindow({s.posX, s.posY}, size.width(), size.height(), screens);
    move(at.x, at.y);
    SetStayOnTop(s.stayOnTop);
}

void TForm1::SaveSettings(const std::string& FileName)
{
    qv::StoredSettings s;
    s.dictionaryPath = DictionaryPath;
    s.letterValues = LetterValues;
    s.posX = x();
    s.posY = y();
    s.stayOnTop = StayOnTop();
    qv::WriteStoredSettings(FileName, s);
}

void TForm1::ShowDictionaryStats()
{
    const qv::DictionaryStatsTexts t = qv::DictionaryStats(*WordList, DictionaryPath);
    DictionarySize->setText(FromBytes(t.size));
    DictionaryWords->setText(FromBytes(t.words));
    Loc->setText(FromBytes(t.loc));
}

void TForm1::FormClose(TCloseAction& Action)
{
    StatusBar1->SetPanelText(1, tr("Closing application"));
    // A dictionary that cannot be written stops the close: the user's words
    // must not be lost.
    if (Modified && dialogs_.Ask(this, QStringLiteral("Quorvel"), tr("Save changes to dictionary?")))
        WordList->SaveToFile(DictionaryPath);
    // Settings that cannot be written are reported, but the close goes on: a
    // program must never become impossible to close.
    Guard([this] { SaveSettings(AppDir + qv::kSettingsFileName); });
    WordList.reset();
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
        const QPoint at = pos();
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        move(at);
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
    Edit1->setText(FromBytes(qv::UpperCase(ToBytes(Edit1->text()))));
}

void TForm1::Edit2Exit()
{
    Edit2->setText(FromBytes(qv::UpperCase(ToBytes(Edit2->text()))));
}

void TForm1::RadioButton1Click() { Edit2->setEnabled(false); }
void TForm1::RadioButton2Click() { Edit2->setEnabled(false); }
void TForm1::RadioButton3Click() { Edit2->setEnabled(true); }

void TForm1::Button3Click()
{
    ListBox1->Items().Clear();
    ListBox2->Items().Clear();
    Button3->setEnabled(false);
    QElapsedTimer started;
    started.start();
    // Each test sees the options as they are when the search before it ends.
    if (RadioButton1->isChecked())
        SearchRack(0);
    if (RadioButton2->isChecked())
        SearchRack(1);
    if (RadioButton3->isChecked())
        SearchPattern(12);
    const qint64 ms = (started.nsecsElapsed() + 500'000) / 1'000'000;
    Time->setText(FromBytes(qv::ElapsedTimeText(ms)));
    Button3->setEnabled(true);
    ShowMatchCounts(ListBox1->Items().Count(), ListBox2->Items().Count());
}

void TForm1::ShowMatchCounts(int Matches, int Perfect)
{
    StatusBar1->SetPanelText(0, QString());
    StatusBar1->SetPanelText(1, FromBytes(qv::MatchCountsStatus(static_cast<std::size_t>(Matches),
                                                                static_cast<std::size_t>(Perfect))));
    Found->setText(FromBytes(qv::FoundText(static_cast<std::size_t>(Matches))));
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

void TForm1::WalkWords(const std::function<void(std::string_view)>& test)
{
    // The search walks its own copy: edits made meanwhile do not reach it.
    const std::string text = WordList ? WordList->Text() : std::string();
    std::size_t pos = 1;
    std::string_view word = qv::NextWord(text, pos);
    BlinkText = tr("Searching...");
    Seiko->start();
    while (!word.empty()) {
        test(word);
        word = qv::NextWord(text, pos);
        pump_.Turn();
    }
    Seiko->stop();
}

void TForm1::SearchRack(int Mode)
{
    const std::string rack = ToBytes(Edit1->text());
    const qv::RackTest fits(rack, Mode);
    WalkWords([&](std::string_view word) {
        if (!fits(word))
            return;
        ListBox1->Items().Add(std::string(word));
        if (word.size() == rack.size())
            ListBox2->Items().Add(std::string(word));
    });
}

void TForm1::SearchPattern(int MaxLength)
{
    const std::string pattern = qv::ConvertPattern(ToBytes(Edit2->text()));
    const std::string rack(qv::TrimControlsAndSpaces(ToBytes(Edit1->text())));
    const qv::PatternTest fits(rack, pattern, static_cast<std::size_t>(MaxLength));
    WalkWords([&](std::string_view word) {
        if (fits(word))
            ListBox1->Items().Add(std::string(word));
    });
}

// ---- Matches tab ----

int64_t TForm1::WordPoints(const std::string& Word) const
{
    return qv::WordPoints(LetterValues, Word);
}

void TForm1::ListBox1Click(qv::SortedListBox* Sender)
{
    const int index = Sender->ItemIndex();
    if (index < 0)
        return;
    const int64_t points = WordPoints(Sender->Items().Item(index));
    Label4->setText(tr("Points: ") + QString::number(points));
}
