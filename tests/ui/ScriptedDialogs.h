#pragma once
#include "ui/platform/Dialogs.h"

#include <QString>
#include <QStringList>
#include <deque>

// Answers the program's questions from a script. Anything the script did not
// expect is recorded, and the test fails on it at its end.
class ScriptedDialogs : public qv::Dialogs {
public:
    struct Step {
        enum Kind { Ask, Error, Open, Save } kind;
        QString text;   // the question or error text expected, exactly
        bool yes = false;
        QString file;   // what a file dialog returns ("" = cancelled)
    };

    void ExpectAsk(const QString& text, bool yes) { script.push_back({Step::Ask, text, yes, {}}); }
    void ExpectError(const QString& text) { script.push_back({Step::Error, text, false, {}}); }

    bool Ask(QWidget*, const QString& caption, const QString& text) override
    {
        captions << caption;
        const Step s = Next(Step::Ask, text);
        return s.yes;
    }
    void Beep() override { ++beeps; }
    void ShowError(QWidget*, const QString& text) override { Next(Step::Error, text); }
    QString OpenFile(QWidget*, qv::FileDialogState& state) override { return Next(Step::Open, state.title).file; }
    QString SaveFile(QWidget*, qv::FileDialogState& state) override { return Next(Step::Save, state.title).file; }

    // Problems seen so far, plus every step the program never reached.
    QStringList Problems() const
    {
        QStringList out = unexpected;
        for (const Step& s : script)
            out << QStringLiteral("never asked: %1").arg(s.text);
        return out;
    }

    std::deque<Step> script;
    QStringList unexpected;
    QStringList captions;
    int beeps = 0;

private:
    Step Next(Step::Kind kind, const QString& text)
    {
        if (script.empty() || script.front().kind != kind || script.front().text != text) {
            unexpected << QStringLiteral("unexpected dialog (%1): %2").arg(int(kind)).arg(text);
            return {kind, text, false, {}};
        }
        Step s = script.front();
        script.pop_front();
        return s;
    }
};
