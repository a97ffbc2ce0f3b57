#include "ui/platform/Dialogs.h"

#include "base/Error.h"
#include "settings/Locations.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/Bytes.h"
#include "ui/platform/WindowFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <exception>
#include <memory>

namespace qv {

namespace {

// "Desc|*.a|Desc2|*.b" -> Qt's "Desc (*.a);;Desc2 (*.b)" list.
QStringList QtFilters(const QString& filter)
{
    static const QRegularExpression namedPatterns(QStringLiteral(R"(\s*\([^()]*\)\s*$)"));
    QStringList out;
    const QStringList parts = filter.split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        // "*.*" means every file; matched here it would need a dot in the name.
        for (QString& p : patterns)
            if (p.trimmed() == QLatin1String("*.*"))
                p = QStringLiteral("*");
        // Qt reads the patterns from the parentheses, so a description that
        // names its own shows the ones that apply.
        QString description = parts[i];
        description.remove(namedPatterns);
        out << description + " (" + patterns.join(' ') + ")";
    }
    return out;
}

// Qt adds the default suffix to every typed name without a dot, even to one
// that exists as typed (Debian's word lists have none). An Open dialog takes
// the names as typed and lets NameToOpen decide; Save as keeps Qt's rule.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    QStringList Chosen() const { return chosen_; }

    void accept() override
    {
        chosen_.clear();
        if (acceptMode() == AcceptOpen) {
            const QString suffix = defaultSuffix();
            setDefaultSuffix(QString());
            for (const QString& typed : selectedFiles())
                chosen_ << QFile::decodeName(
                    NameToOpen(QFile::encodeName(typed).toStdString(), QFile::encodeName(suffix).toStdString()).c_str());
            setDefaultSuffix(suffix);
        }
        QFileDialog::accept();
    }

private:
    QStringList chosen_;
};

QString RunFileDialog(QWidget* parent, FileDialogState& state, QFileDialog::AcceptMode mode)
{
    FileDialog dialog(parent, state.title);
    dialog.setAcceptMode(mode);
    // Neither dialog requires the chosen file to exist.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::ReadOnly, false);
    const QStringList filters = QtFilters(state.filter);
    dialog.setNameFilters(filters);
    if (state.filterIndex >= 0 && state.filterIndex < filters.size())
        dialog.selectNameFilter(filters[state.filterIndex]);
    dialog.setDefaultSuffix(state.defaultSuffix);
    if (!state.fileName.isEmpty())
        dialog.selectFile(state.fileName);
    FitOnScreen(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = mode == QFileDialog::AcceptOpen ? dialog.Chosen() : dialog.selectedFiles();
    if (chosen.isEmpty())
        return {};
    state.fileName = chosen.first();
    state.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return state.fileName;
}

} // namespace

namespace {

// A question that only its buttons answer: Esc and the close box do nothing,
// so a stray key cannot pick No. QMessageBox would take No for both.
class ButtonsOnlyBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (!clickedButton()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

// Messages quote paths and words: shown as plain text, never as markup.
QMessageBox::StandardButton RunBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                   const QString& text, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton byDefault)
{
    const bool question = buttons == (QMessageBox::Yes | QMessageBox::No);
    std::unique_ptr<QMessageBox> owned = question ? std::make_unique<ButtonsOnlyBox>(icon, caption, text, buttons, parent)
                                                  : std::make_unique<QMessageBox>(icon, caption, text, buttons, parent);
    QMessageBox& box = *owned;
    box.setTextFormat(Qt::PlainText);
    if (auto* picture = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        MarkDecorative(picture);
    box.setDefaultButton(byDefault);
    box.exec();
    return box.standardButton(box.clickedButton());
}

} // namespace

bool QtDialogs::Ask(QWidget* parent, const QString& caption, const QString& text)
{
    return RunBox(parent, QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                  QMessageBox::Yes) == QMessageBox::Yes;
}

void QtDialogs::Beep() { QApplication::beep(); }

void QtDialogs::ShowError(QWidget* parent, const QString& text)
{
    RunBox(parent, QMessageBox::Critical, QStringLiteral("Quorvel"), text, QMessageBox::Ok, QMessageBox::Ok);
}

QString QtDialogs::OpenFile(QWidget* parent, FileDialogState& state)
{
    return RunFileDialog(parent, state, QFileDialog::AcceptOpen);
}

QString QtDialogs::SaveFile(QWidget* parent, FileDialogState& state)
{
    return RunFileDialog(parent, state, QFileDialog::AcceptSave);
}

QString ErrorText(const char* what)
{
    return FromBytes(ErrorBoxText(what));
}

bool Guarded(Dialogs& dialogs, QWidget* parent, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        dialogs.ShowError(parent, ErrorText(e.what()));
    } catch (...) {
        const QByteArray what = QCoreApplication::translate("qv::Dialogs", "Unexpected failure").toUtf8();
        dialogs.ShowError(parent, ErrorText(what.constData()));
    }
    return false;
}

} // namespace qv
