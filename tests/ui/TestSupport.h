#pragma once
// Helpers the window tests share: a file's bytes in and out, a list's words,
// and a fresh temporary folder that is the current one for one test function.
#include "settings/DictionaryDocument.h"
#include "tests/support/ScratchFolder.h"
#include "ui/platform/SortedListBox.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>
#include <exception>
#include <memory>
#include <string>
#include <unistd.h>

namespace qvtest {

// A file that cannot be read gives "<missing>", so a comparison shows it.
inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every item, the waiting ones too, in the model's order.
// Copies the files of `from` that match `pattern` into `to`, made first.
inline void CopyFolder(const QString& from, const QString& to, const QString& pattern)
{
    QVERIFY(QDir().mkpath(to));
    for (const QString& f : QDir(from).entryList({pattern}, QDir::Files))
        QVERIFY(QFile::copy(from + "/" + f, to + "/" + f));
}

inline QStringList ItemsOf(const qv::SortedListModel& model)
{
    QStringList out;
    for (const std::string& w : model.Items())
        out << QString::fromStdString(w);
    return out;
}

inline QStringList ItemsOf(const qv::SortedListBox* list) { return ItemsOf(list->Items()); }

// Adds a word the way Add answered Yes does, without the window: the
// document then has changes for the close to offer to save.
inline void AddUnsaved(qv::DictionaryDocument& document, const std::string& word)
{
    const qv::WordEdit add = document.PlanAdd(word);
    QCOMPARE(add.next, qv::WordEdit::Next::Ask);
    document.Confirm(add);
    document.FinishEdit(add);
}

// Runs `inside` on the next modal window once it shows, then closes that
// window if it is still open. Checks belong after the modal call returns:
// `inside` only records what it sees, so that nothing in it can leave the
// window open and the test waiting in it. Gives up after about five seconds.
inline void WhenModalShows(std::function<void(QWidget*)> inside, int tries = 500, int delayMs = 0)
{
    // The first look comes with the modal loop's first turn.
    QTimer::singleShot(delayMs, [inside = std::move(inside), tries]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            if (tries > 0)
                WhenModalShows(std::move(inside), tries - 1, 10);
            return;
        }
        inside(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    });
}

// The window reads and writes its settings and dictionary in the current
// folder, so each test function gets an empty one of its own: a scratch
// folder, kept until the next Enter() so that a test's tidying can still
// reach it. Enter() in init(), Leave() in cleanup().
class TempCurrentFolder {
public:
    // False when the folder cannot be made; the current folder is then kept.
    bool Enter()
    {
        try {
            dir_ = std::make_unique<ScratchFolder>("qvui");
        } catch (const std::exception&) {
            dir_.reset();
            return false;
        }
        oldCwd_ = QDir::currentPath();
        QDir::setCurrent(path());
        return true;
    }
    void Leave() { QDir::setCurrent(oldCwd_); }

    QString path() const { return QFile::decodeName(dir_->Root().c_str()); }
    QString Path(const QString& name) const { return path() + QLatin1Char('/') + name; }
    // The folder as the window takes its application folder: with a slash.
    std::string AppDir() const { return dir_->Root().string() + "/"; }

private:
    std::unique_ptr<ScratchFolder> dir_;
    QString oldCwd_;
};

} // namespace qvtest
