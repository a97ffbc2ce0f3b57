#pragma once
#include "settings/DictionaryDocument.h"

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <cstdint>

// Every text the main window shows as it works: status guides, counts,
// questions, warnings and dialog titles, through tr() under this class's
// translation context (the one lupdate files them under). The window turns
// the document's facts into these; the captions of its controls stay beside
// the controls in frmMainControls.cpp. Needs Qt Core only, so the texts are
// tested without a window.
class TForm1Texts {
    Q_DECLARE_TR_FUNCTIONS(TForm1Texts)

public:
    // ---- After a search
    // "Time: M (m.) S (s.) MS (ms.)" for an elapsed time in whole milliseconds.
    static QString ElapsedTime(int64_t ms);
    static QString MatchCounts(std::size_t matches, std::size_t perfect);
    static QString Found(std::size_t matches);
    static QString Points(int64_t points);
    static QString Searching();

    // ---- Status guides: a menu opened, a control entered
    static QString FileMenuGuide();
    static QString EditMenuGuide();
    static QString ToolsMenuGuide();
    static QString HelpMenuGuide();
    static QString RackGuide();
    static QString PatternGuide();
    static QString MatchesGuide();
    static QString WordGuide();
    static QString AddGuide();
    static QString DelGuide();
    static QString Closing();

    // ---- The dictionary
    static QString DictionarySize(const qv::DictionaryStats& stats);
    static QString DictionaryWords(const qv::DictionaryStats& stats);
    static QString Location(const qv::DictionaryStats& stats);
    // Add and Del: the question, the refusal, No, Yes before the sort, and
    // the end of the sort. Each command keeps its own words: "sort" and
    // "Sort", "Ready" and "finished".
    static QString EditQuestion(const qv::WordEdit& edit);
    static QString EditRefused(const qv::WordEdit& edit);
    static QString EditDeclined(const qv::WordEdit& edit);
    static QString EditConfirmed(const qv::WordEdit& edit);
    static QString EditSorted(const qv::WordEdit& edit);
    static QString Sorting();
    // A long load or sort under way: "Loading dictionary... 42%", whole
    // percents rounded down, so 100% shows only when it is done.
    static QString LoadingDictionary(std::size_t done, std::size_t total);
    static QString SortingDictionary(std::size_t done, std::size_t total);
    static QString PreparingWordList(std::size_t done, std::size_t total);
    static QString SaveOnClose();
    static QString SaveBeforeOpen();
    static QString OpenDictionaryTitle();
    static QString SaveDictionaryTitle();
    // A file dialog's filters: "name|pattern|name|pattern...".
    static QString DictionaryFilter();

    // ---- Tile sets and the wizard
    static QString TileSet(const QString& ownName);
    static QString OpenTileSetTitle();
    static QString TileSetFilter();
    static QString FewMatchesToRefine();
};
