#pragma once
#include <QWidget>
#include <functional>
#include <vector>

class QFrame;
class QPushButton;

namespace qv {

class Announcer;

// One page of a Wizard. Pages that are not Included are passed over.
class WizardPage : public QWidget {
    Q_OBJECT
public:
    explicit WizardPage(QWidget* parent = nullptr);
    bool Included = true;
};

// Pages in a fixed order above an etched line and the back, next and cancel
// buttons. Next on the last page raises OnCompleted; unless the handler sets
// Cancel, the wizard is then finished: back and next are disabled and cancel
// becomes "&Close", the default button, which closes the dialog with the OK
// result and no longer answers Esc.
class Wizard : public QWidget {
    Q_OBJECT
public:
    explicit Wizard(QWidget* parent = nullptr);

    // Adds a page at the end, 321 x 182 at 2, 2.
    WizardPage* AddPage(const char* name, const QString& accessibleName);
    WizardPage* ActivePage() const { return active_; }
    // Shows the page, focuses its first control and refreshes the buttons.
    void SetActivePage(WizardPage* page);
    // Shows the first page that takes part.
    void First();
    bool Finished() const { return finished_; }
    // Back to the normal state; nothing happens when not finished.
    void LeaveFinished();
    // True while OnCompleted runs: the buttons and Esc do nothing meanwhile.
    bool Completing() const { return completing_; }

    // Raised by next on the last page, with Cancel false. Must not throw.
    std::function<void(QObject* Sender, bool& Cancel)> OnCompleted;

    QFrame* Line;
    QPushButton* BackButton;
    QPushButton* NextButton;
    QPushButton* CancelButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Tells a screen reader the title of the page that shows.
    Announcer* announcer_;
    void BackClick();
    void NextClick();
    void CancelClick();
    void RefreshButtons();
    void FocusFirstControl(WizardPage* page);
    // The nearest included page before (step -1) or after (step 1) the active one.
    WizardPage* Neighbour(int step) const;

    std::vector<WizardPage*> pages_;
    WizardPage* active_ = nullptr;
    bool finished_ = false;
    bool completing_ = false;
};

} // namespace qv
