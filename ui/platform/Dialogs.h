#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace qv {

// What a file dialog shows and remembers between uses.
struct FileDialogState {
    QString title;
    QString filter;         // "Text files (*.txt)|*.txt|..." pairs
    QString defaultSuffix;  // added to a name typed without one
    QString fileName;       // last chosen, shown next time
    int filterIndex = 0;    // last chosen filter
};

// Every question, beep, error box and file dialog of the program goes through
// here, so tests can answer from a script.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Yes/No question with the question icon; true for Yes. Only the buttons
    // answer it: Esc and the close box do nothing.
    virtual bool Ask(QWidget* parent, const QString& caption, const QString& text) = 0;
    virtual void Beep() = 0;
    // The error box: caption "Quorvel", OK, stop icon. Text is shown as given.
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    // Empty when cancelled; otherwise state.fileName/filterIndex are updated.
    virtual QString OpenFile(QWidget* parent, FileDialogState& state) = 0;
    virtual QString SaveFile(QWidget* parent, FileDialogState& state) = 0;
};

// The real dialogs.
class QtDialogs : public Dialogs {
public:
    bool Ask(QWidget* parent, const QString& caption, const QString& text) override;
    void Beep() override;
    void ShowError(QWidget* parent, const QString& text) override;
    QString OpenFile(QWidget* parent, FileDialogState& state) override;
    QString SaveFile(QWidget* parent, FileDialogState& state) override;
};

// Runs a handler where Qt called us: no exception may cross Qt's frames, so
// any failure is shown in the error box here. Returns false when it failed.
bool Guarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& handler);

// The text of a message for the error box (full stop rule applied).
QString ErrorText(const char* what);

} // namespace qv
