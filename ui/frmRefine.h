#pragma once
#include "engine/words/RefineFilters.h"
#include "ui/platform/EventPump.h"
#include "ui/RefineTarget.h"

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qv {
class Dialogs;
class SortedListBox;
class Wizard;
class WizardPage;
} // namespace qv

// The Refine Wizard: created hidden at start-up and kept, so every choice
// survives closing and reopening. Finish runs one filter over the target's
// (the main window's) match or selection list into its selection list.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3(qv::Dialogs& dialogs, qv::RefineTarget& target, QWidget* parent = nullptr);

    QLabel* Image1;
    qv::Wizard* Druid;
    // Welcome.
    qv::WizardPage* LMDAssistPage1;
    QLabel* Label1;
    QLabel* Label2;
    // Choose Method.
    qv::WizardPage* LMDAssistPage2;
    QLabel* Label3;
    QRadioButton* radHighestPoints;
    QRadioButton* radLongestWord;
    QRadioButton* RadLengthWord;
    QComboBox* ComboBox1;
    QRadioButton* RadAnyWord;
    QComboBox* ComboBox2;
    QLineEdit* Edit1;
    // Selection.
    qv::WizardPage* LMDAssistPage3;
    QLabel* Label4;
    QLabel* Label5;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;

    void FormCreate();
    void FormShow();
    void radHighestPointsClick(QObject* Sender);
    void UpdateMethodControls(QObject* Sender);
    void Edit1Exit();
    void DruidCompleted(QObject* Sender, bool& Cancel);

    // The filters: read Source (the target's match or selection list) and
    // deliver into its selection list, cleared first when CheckBox1 is ticked.
    void SelectHighestPoints(qv::SortedListBox* Source);
    // Length qv::kLongestWords (-1, also when typed): the longest words.
    void SelectByLength(int Length, qv::SortedListBox* Source);
    void SelectByLetters(qv::RefineLetterMode Mode, const std::string& Letters, qv::SortedListBox* Source);

public slots:
    // Esc and the close box do nothing while a filter runs.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Deliver(std::vector<std::string> words);
    // The event-loop turn after a word.
    void WordTurn();
    bool Guard(const std::function<void()>& handler);

    qv::Dialogs& dialogs_;
    qv::RefineTarget& target_;
    qv::EventPump pump_;
    unsigned words_ = 0;
    bool placed_ = false;
};
