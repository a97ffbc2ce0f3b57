#pragma once
// The set-up every window test shares: each test function runs in an empty
// current folder of its own (the window reads and writes its settings and
// dictionary there), with a fresh script of the dialogs' answers, and fails
// when the window asked something the script did not expect or never asked
// what it did.
#include "ScriptedDialogs.h"
#include "TestSupport.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>

namespace qvtest {

class WindowTest : public QObject {
    Q_OBJECT

protected:
    TempCurrentFolder folder_;
    std::unique_ptr<ScriptedDialogs> dialogs_;

    QString Path(const QString& name) const { return folder_.Path(name); }

    // A test class's own steps around each test function: SetUp runs in the
    // fresh folder once the script is made (a failed check in it skips the
    // test); TearDown runs first at the end, still in the folder; AfterLeave
    // runs last, outside it.
    virtual void SetUp() {}
    virtual void TearDown() {}
    virtual void AfterLeave() {}
    // The script's class, for a test class that answers in its own way.
    virtual std::unique_ptr<ScriptedDialogs> NewDialogs() { return std::make_unique<ScriptedDialogs>(); }

protected slots:
    void init()
    {
        QVERIFY(folder_.Enter());
        dialogs_ = NewDialogs();
        SetUp();
    }

    void cleanup()
    {
        TearDown();
        const QStringList problems = dialogs_ ? dialogs_->Problems() : QStringList();
        folder_.Leave();
        AfterLeave();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

} // namespace qvtest
