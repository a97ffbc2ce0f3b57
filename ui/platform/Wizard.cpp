#include "ui/platform/Wizard.h"

#include "ui/platform/Accessibility.h"
#include "ui/platform/Announcer.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

namespace qv {

namespace {

// Makes b the dialog's own default button. A button that has the focus is
// already "default" for as long as it keeps it, and setDefault(true) alone
// would then leave the dialog's default where it was, to come back once the
// focus moves on.
void MakeDefault(QPushButton* b)
{
    b->setDefault(false);
    b->setDefault(true);
}

} // namespace

WizardPage::WizardPage(QWidget* parent) : QWidget(parent) {}

Wizard::Wizard(QWidget* parent) : QWidget(parent)
{
    Line = new QFrame(this);
    Line->setObjectName(QStringLiteral("Line"));
    Line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Line->setGeometry(6, 185, 313, 2);
    MarkDecorative(Line);
    announcer_ = new Announcer(this);

    const auto button = [this](const QString& text, const char* name, int left) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 199, 75, 24);
        return b;
    };
    BackButton = button(tr("< &Back"), "BackButton", 86);
    NextButton = button(tr("Ne&xt >"), "NextButton", 161);
    // Read without the arrows.
    BackButton->setAccessibleName(tr("Back"));
    CancelButton = button(tr("Cancel"), "CancelButton", 244);
    connect(BackButton, &QPushButton::clicked, this, [this] { BackClick(); });
    connect(NextButton, &QPushButton::clicked, this, [this] { NextClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelClick(); });
    RefreshButtons();
}

WizardPage* Wizard::AddPage(const char* name, const QString& accessibleName)
{
    auto* page = new WizardPage(this);
    page->setObjectName(QString::fromLatin1(name));
    page->setAccessibleName(accessibleName);
    page->setGeometry(2, 2, 321, 182);
    pages_.push_back(page);
    if (!active_)
        active_ = page;
    else
        page->hide();
    RefreshButtons();
    return page;
}

void Wizard::SetActivePage(WizardPage* page)
{
    if (!page)
        return;
    for (WizardPage* p : pages_)
        if (p != page)
            p->hide();
    page->show();
    active_ = page;
    RefreshButtons();
    FocusFirstControl(page);
    announcer_->Announce(page->accessibleName());
}

void Wizard::First()
{
    const auto first = std::find_if(pages_.begin(), pages_.end(), [](WizardPage* p) { return p->Included; });
    if (first != pages_.end())
        SetActivePage(*first);
    else
        RefreshButtons();
}

void Wizard::FocusFirstControl(WizardPage* page)
{
    // In tab order; of a group of radio buttons only the checked one is a stop.
    QWidget* w = window();
    for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain()) {
        if (!page->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus) || !next->isEnabled() ||
            !next->isVisibleTo(page))
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(next); b && b->autoExclusive() && !b->isChecked())
            continue;
        next->setFocus(Qt::TabFocusReason);
        return;
    }
    // A page without controls leaves the keyboard on the button that moves on.
    if (NextButton->isEnabled())
        NextButton->setFocus(Qt::TabFocusReason);
}

WizardPage* Wizard::Neighbour(int step) const
{
    const auto at = std::find(pages_.begin(), pages_.end(), active_);
    if (at == pages_.end())
        return nullptr;
    for (auto i = at - pages_.begin() + step; i >= 0 && i < static_cast<std::ptrdiff_t>(pages_.size()); i += step)
        if (pages_[static_cast<std::size_t>(i)]->Included)
            return pages_[static_cast<std::size_t>(i)];
    return nullptr;
}

void Wizard::RefreshButtons()
{
    if (finished_) {
        BackButton->setEnabled(false);
        NextButton->setEnabled(false);
        NextButton->setDefault(false);
        CancelButton->setText(tr("&Close"));
        MakeDefault(CancelButton);
        return;
    }
    BackButton->setEnabled(Neighbour(-1) != nullptr);
    NextButton->setEnabled(active_ != nullptr);
    NextButton->setText(Neighbour(1) ? tr("Ne&xt >") : tr("&Finish"));
    NextButton->setAccessibleName(Neighbour(1) ? tr("Next") : tr("Finish"));
    MakeDefault(NextButton);
    CancelButton->setText(tr("Cancel"));
    CancelButton->setDefault(false);
}

void Wizard::LeaveFinished()
{
    if (!finished_)
        return;
    finished_ = false;
    RefreshButtons();
    // The keyboard leaves Close, which no longer ends the wizard.
    if (window()->focusWidget() == CancelButton && active_)
        FocusFirstControl(active_);
}

void Wizard::BackClick()
{
    if (completing_ || finished_)
        return;
    SetActivePage(Neighbour(-1));
}

void Wizard::NextClick()
{
    if (completing_ || finished_ || !active_)
        return;
    if (WizardPage* next = Neighbour(1)) {
        SetActivePage(next);
        return;
    }
    bool cancel = false;
    if (OnCompleted) {
        completing_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{completing_};
        OnCompleted(this, cancel);
    }
    if (cancel) {
        LeaveFinished();
        return;
    }
    finished_ = true;
    RefreshButtons();
    CancelButton->setFocus(Qt::OtherFocusReason);
}

void Wizard::CancelClick()
{
    if (completing_)
        return;
    // Cancel closes with the Cancel result, Close with OK.
    const int result = finished_ ? QDialog::Accepted : QDialog::Rejected;
    if (auto* dialog = qobject_cast<QDialog*>(window()))
        dialog->done(result);
    else
        window()->close();
}

void Wizard::keyPressEvent(QKeyEvent* event)
{
    // Esc is the cancel button's, in the normal state only; it never reaches
    // the dialog, which would close in any state.
    if (event->matches(QKeySequence::Cancel)) {
        if (!finished_ && !completing_)
            CancelButton->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace qv
