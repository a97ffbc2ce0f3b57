#include "ui/frmRefine.h"

#include "base/IntConv.h"
#include "engine/words/RefineFilters.h"
#include "engine/text/StrUtil.h"
#include "engine/words/Lexicon.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/Bytes.h"
#include "ui/platform/Controls.h"
#include "ui/platform/EditCommands.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/SortedListBox.h"
#include "ui/platform/Wizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <type_traits>

namespace {

// ComboBox2 lists the places in the order of the enum.
qv::RefineLetterMode LetterModeOf(int index)
{
    switch (index) {
    case 1:
        return qv::RefineLetterMode::With;
    case 2:
        return qv::RefineLetterMode::EndingWith;
    default:
        return qv::RefineLetterMode::StartingWith;
    }
}

using qv::Named;
using qv::ToBytes;

QLabel* PageLabel(QWidget* parent, const char* name, const QString& text, QRect bounds, const QFont* font = nullptr)
{
    QLabel* label = qv::MakeLabel(parent, name, text, bounds);
    if (font)
        label->setFont(*font);
    return label;
}

// The layout is in fixed pixels; a caption that our font draws wider than
// its box gets the room it needs rather than being cut off.
void FitCaption(QWidget* button)
{
    if (button->sizeHint().width() > button->width())
        button->resize(button->sizeHint().width(), button->height());
}

// A page title drawn wider than its box (a longer word in another language)
// grows to both sides, keeping its centre.
void FitTitle(QLabel* title)
{
    const int extra = title->sizeHint().width() - title->width();
    if (extra > 0)
        title->setGeometry(title->geometry().adjusted(-(extra + 1) / 2, 0, extra / 2, 0));
}

// A list box read by a filter: the count once, then the items by index.
class ListSource : public qv::WordSource {
public:
    explicit ListSource(qv::SortedListBox* list) : list_(list) {}
    int Count() override { return list_->Items().Count(); }
    std::string_view Item(int index) override
    {
        // The list may hand out its own text or a copy; a copy is kept here
        // until the next call.
        if constexpr (std::is_lvalue_reference_v<decltype(list_->Items().Item(index))>) {
            return list_->Items().Item(index);
        } else {
            held_ = list_->Items().Item(index);
            return held_;
        }
    }

private:
    qv::SortedListBox* list_;
    std::string held_;
};

// The busy cursor while a filter runs, restored however it ends.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

TForm3::TForm3(qv::Dialogs& dialogs, qv::RefineTarget& target, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), target_(target)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Refine Wizard"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(413, 233);
    qv::UseFormFont(this);
    qv::UseFormBackground(this);

    CreateControls();
    Guard([this] { FormCreate(); });
}

void TForm3::CreateControls()
{
    Image1 = Named(new QLabel(this), "Image1", tr("Refine Wizard picture"));
    Image1->setGeometry(0, 0, 88, 233);
    Image1->setPixmap(QPixmap(QStringLiteral(":/quorvel/wizard.jpg")));
    qv::MarkDecorative(Image1);

    Druid = Named(new qv::Wizard(this), "Druid", tr("Refine Wizard"));
    Druid->setGeometry(413 - 325, 0, 325, 233);

    QFont title = font();
    title.setPixelSize(24);
    title.setBold(true);

    LMDAssistPage1 = Druid->AddPage("LMDAssistPage1", tr("Welcome"));
    Label1 = PageLabel(LMDAssistPage1, "Label1", tr("Welcome!"), {88, 16, 117, 29}, &title);
    Label2 = PageLabel(LMDAssistPage1, "Label2",
                       tr("This Wizard will help you refining the found matches.\n\nPress Next to continue..."),
                       {16, 64, 273, 49});

    LMDAssistPage2 = Druid->AddPage("LMDAssistPage2", tr("Choose Method"));
    Label3 = PageLabel(LMDAssistPage2, "Label3", tr("Choose Method"), {59, 16, 185, 29}, &title);
    radHighestPoints = Named(new QRadioButton(tr("Look for &highest points"), LMDAssistPage2), "radHighestPoints",
                             tr("Look for highest points"));
    radHighestPoints->setGeometry(32, 60, 149, 17);
    radHighestPoints->setChecked(true);
    radLongestWord = Named(new QRadioButton(tr("Look for &longest word"), LMDAssistPage2), "radLongestWord",
                           tr("Look for longest word"));
    radLongestWord->setGeometry(32, 84, 153, 17);
    RadLengthWord = Named(new QRadioButton(tr("Look for word with length &of"), LMDAssistPage2), "RadLengthWord",
                          tr("Look for word with length of"));
    RadLengthWord->setGeometry(32, 109, 154, 17);
    ComboBox1 = Named(new QComboBox(LMDAssistPage2), "ComboBox1", tr("Word length"));
    ComboBox1->setEditable(true);
    // What is typed is a length, not a new item of the list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    for (int n = 2; n <= 12; ++n)
        ComboBox1->addItem(QString::number(n));
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    ComboBox1->setGeometry(220, 107, 50, 21);
    ComboBox1->setEnabled(false);
    qv::NameComboByLabel(ComboBox1);
    RadAnyWord = Named(new QRadioButton(tr("Look &for word "), LMDAssistPage2), "RadAnyWord", tr("Look for word"));
    RadAnyWord->setGeometry(32, 133, 89, 17);
    ComboBox2 = Named(new QComboBox(LMDAssistPage2), "ComboBox2", tr("Where the letters stand"));
    ComboBox2->addItems({tr("starting with"), tr("with"), tr("ending with")});
    ComboBox2->setGeometry(126, 132, 88, 21);
    ComboBox2->setEnabled(false);
    qv::NameComboByLabel(ComboBox2);
    Edit1 = Named(new QLineEdit(LMDAssistPage2), "Edit1", tr("Letters"));
    Edit1->setGeometry(219, 132, 49, 21);
    Edit1->setEnabled(false);

    LMDAssistPage3 = Druid->AddPage("LMDAssistPage3", tr("Selection"));
    Label4 = PageLabel(LMDAssistPage3, "Label4", tr("Selection"), {96, 16, 111, 29}, &title);
    Label5 = PageLabel(LMDAssistPage3, "Label5",
                       tr("If you want to clear the selection list, click\nthe box below.\n"
                          "You may also want to refine your search\non the Selection instead of the found matches!"),
                       {16, 64, 273, 65});
    CheckBox1 = Named(new QCheckBox(tr("&Always clear Selection"), LMDAssistPage3), "CheckBox1",
                      tr("Always clear Selection"));
    CheckBox1->setGeometry(17, 128, 144, 17);
    CheckBox1->setChecked(true);
    CheckBox2 = Named(new QCheckBox(tr("&Refine my Selection list"), LMDAssistPage3), "CheckBox2",
                      tr("Refine my Selection list"));
    CheckBox2->setGeometry(17, 152, 130, 17);

    for (QWidget* b : {static_cast<QWidget*>(radHighestPoints), static_cast<QWidget*>(radLongestWord),
                       static_cast<QWidget*>(RadLengthWord), static_cast<QWidget*>(RadAnyWord),
                       static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(CheckBox2)})
        FitCaption(b);
    for (QLabel* pageTitle : {Label1, Label3, Label4})
        FitTitle(pageTitle);

    // Tab order: page by page, then the button row.
    const QList<QWidget*> order = {radHighestPoints, radLongestWord,     RadLengthWord,      ComboBox1,
                                   RadAnyWord,       ComboBox2,          Edit1,              CheckBox1,
                                   CheckBox2,        Druid->BackButton,  Druid->NextButton,  Druid->CancelButton};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    for (QRadioButton* radio : {radHighestPoints, radLongestWord, RadLengthWord, RadAnyWord})
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool on) {
            if (on)
                Guard([this, radio] { radHighestPointsClick(radio); });
        });
    Edit1->installEventFilter(this);
    Druid->OnCompleted = [this](QObject* Sender, bool& Cancel) {
        // A run that failed leaves the wizard where it was: normal, page 3.
        if (!Guard([this, Sender, &Cancel] { DruidCompleted(Sender, Cancel); }))
            Cancel = true;
    };
}

bool TForm3::Guard(const std::function<void()>& handler)
{
    return qv::Guarded(dialogs_, this, handler);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the field for another control upper-cases it; losing the focus
    // to another window or a popup is not leaving it.
    if (event->type() == QEvent::FocusOut && watched == Edit1 && qv::LeavesField(static_cast<QFocusEvent*>(event)))
        Guard([this] { Edit1Exit(); });
    return QDialog::eventFilter(watched, event);
}

void TForm3::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        // Centred on the screen the first time; afterwards where it last stood.
        if (!placed_) {
            placed_ = true;
            qv::CentreOnScreen(this);
        }
        Guard([this] { FormShow(); });
    }
    QDialog::showEvent(event);
}

void TForm3::hideEvent(QHideEvent* event)
{
    // Closing from the letters field leaves it too, though the focus only
    // goes to another window.
    if (!event->spontaneous() && focusWidget() == Edit1)
        Guard([this] { Edit1Exit(); });
    QDialog::hideEvent(event);
}

void TForm3::reject()
{
    if (!Druid->Completing())
        QDialog::reject();
}

void TForm3::FormCreate()
{
    ComboBox2->setCurrentIndex(0);
    Edit1->clear();
    Druid->SetActivePage(LMDAssistPage1);
}

void TForm3::FormShow()
{
    Druid->SetActivePage(LMDAssistPage1);
    Druid->LeaveFinished();
}

void TForm3::radHighestPointsClick(QObject* Sender)
{
    UpdateMethodControls(Sender);
}

void TForm3::UpdateMethodControls(QObject* Sender)
{
    if (!qobject_cast<QRadioButton*>(Sender))
        return;
    const QString name = Sender->objectName();
    ComboBox1->setEnabled(name == QLatin1String("RadLengthWord"));
    ComboBox2->setEnabled(name == QLatin1String("RadAnyWord"));
    Edit1->setEnabled(name == QLatin1String("RadAnyWord"));
}

void TForm3::Edit1Exit()
{
    qv::UpperCaseField(Edit1, target_.Words().Tiles());
}

void TForm3::DruidCompleted(QObject* /*Sender*/, bool& Cancel)
{
    qv::SortedListBox* Source = CheckBox2->isChecked() ? target_.SelectionList() : target_.MatchList();
    if (radHighestPoints->isChecked())
        SelectHighestPoints(Source);
    if (radLongestWord->isChecked())
        SelectByLength(qv::kLongestWords, Source);
    if (RadLengthWord->isChecked()) {
        const std::string text = ToBytes(ComboBox1->currentText());
        if (qv::TrimControlsAndSpaces(text).empty())
            dialogs_.Beep();
        else
            SelectByLength(qv::StrToInt(text), Source);
    }
    if (RadAnyWord->isChecked())
        SelectByLetters(LetterModeOf(ComboBox2->currentIndex()),
                        std::string(qv::TrimControlsAndSpaces(ToBytes(Edit1->text()))), Source);

    if (dialogs_.Ask(this, tr("Refine Wizard"), tr("Do you want to refine your match again?"))) {
        Druid->LeaveFinished();
        Druid->SetActivePage(LMDAssistPage1);
        Druid->First();
        Cancel = true;
    } else {
        Cancel = false;
    }
}

void TForm3::WordTurn()
{
    // Reading the clock costs as much as testing a word: the pump, which
    // turns only when 2 ms have passed, is asked every 64 words.
    if ((++words_ & 63u) == 0)
        pump_.Turn();
}

void TForm3::Deliver(std::vector<std::string> words)
{
    qv::SortedListModel& selection = target_.SelectionList()->Items();
    if (CheckBox1->isChecked())
        selection.Clear();
    for (std::string& w : words)
        selection.Add(std::move(w));
}

void TForm3::SelectHighestPoints(qv::SortedListBox* Source)
{
    // The points the main window shows, by the same routine: a value that is
    // not a number raises the same error there and here.
    const BusyCursor busy;
    ListSource source(Source);
    Deliver(qv::HighestPoints(
        source, [this](std::string_view w) { return target_.WordPoints(w); }, [this] { WordTurn(); }));
}

void TForm3::SelectByLength(int Length, qv::SortedListBox* Source)
{
    const BusyCursor busy;
    ListSource source(Source);
    // The longest-word run turns only for each new longest length.
    const qv::RefineTurn turn = [this, Length] { Length == qv::kLongestWords ? pump_.Turn() : WordTurn(); };
    Deliver(target_.Words().WordsOfLength(Length, source, turn));
}

void TForm3::SelectByLetters(qv::RefineLetterMode Mode, const std::string& Letters, qv::SortedListBox* Source)
{
    const BusyCursor busy;
    ListSource source(Source);
    Deliver(target_.Words().WordsWithLetters(Mode, Letters, source, [this] { WordTurn(); }));
}
