#pragma once
#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

namespace qv {
class TileSet;
class TooManyTiles;
} // namespace qv

// Every text of the Board window: captions, column titles, square names,
// status lines, questions and dialog titles, through tr() under this class's
// translation context. Qt Core only, so they are tested without a window.
class TBoardTexts {
    Q_DECLARE_TR_FUNCTIONS(TBoardTexts)

public:
    // ---- Captions
    static QString WindowTitle();
    // The title with the position's file name.
    static QString FileTitle(const QString& file);
    static QString MenuBarName();
    static QString FileMenu();
    static QString NewItem();
    static QString OpenItem();
    static QString SaveAsItem();
    static QString LayoutMenu();
    static QString ClassicLayout();
    static QString LargeLayout();
    static QString OpenLayoutItem();
    static QString CloseItem();
    static QString EditMenu();
    static QString UndoItem();
    static QString RedoItem();
    static QString TurnItem();
    static QString CopyItem();
    static QString CopyPositionItem();
    static QString PasteItem();
    static QString PlaysMenu();
    static QString FindItem();
    static QString PlayItem();
    static QString FilterItem();
    static QString AllBlanksItem();
    static QString WordsColumnItem();
    static QString RankMenu();
    static QString RankEquity();
    static QString RankScore();
    static QString SortEquity();
    static QString Exchanged(const QString& leave);
    static QString Passed();
    static QString SortMenu();
    static QString SortScore();
    static QString SortPosition();
    static QString SortWord();
    static QString SortLeave();
    static QString ReverseItem();
    static QString HelpMenu();
    static QString BoardTopicItem();
    static QString ContentsItem();
    static QString RackLabel();
    static QString FindButton();
    static QString PlayButton();
    static QString BoardName();
    // ---- The filter bar
    static QString FilterWordLabel();
    static QString FilterContains();
    static QString FilterStartsWith();
    static QString FilterEndsWith();
    static QString FilterTilesName();
    static QString FilterLengthLabel();
    static QString AnyLength();
    static QString FilterThroughLabel();
    static QString FilterHereButton();
    static QString FilterHereHint();
    static QString FilterUsesLabel();
    static QString FilterBingos();
    static QString PlaysName();

    // ---- The plays' columns
    static QString ScoreColumn();
    static QString PositionColumn();
    static QString WordColumn();
    static QString LeaveColumn();
    static QString WordsColumn();
    static QString EquityColumn();
    // The equity as the table shows it, one decimal; a leave with its value.
    static QString EquityCell(double equity);
    static QString LeaveWithValue(const QString& leave, double value);
    // An exchange's or the pass's Word cell, and the row read whole.
    static QString OtherPlay(bool exchange);
    static QString OtherSpoken(bool exchange, const QString& exchanged, const QString& leave);
    static QString WithEquity(const QString& text, double equity);
    // ---- The unseen tiles
    static QString UnseenTitle();
    static QString UnseenSummary(int tiles, int vowels, int consonants, int blanks, int bag);
    static QString UnseenNone();
    static QString UnseenTooMany(const QString& why);
    // More of some tiles than the bag holds, each said with its count.
    static QString UnseenTooMany(const qv::TooManyTiles& over);
    // The Position cell: the coordinate with an arrow for its direction.
    static QString PositionCell(const QString& coordinate, bool across);
    // A word shown for several blank choices.
    static QString WordWithVariants(const QString& word, qint64 variants);
    // The tiles a play leaves, as said: "S L blank", "nothing left".
    static QString LeaveSpoken(const std::string& codes, const qv::TileSet& set);
    // A row as a screen reader reads it.
    static QString RowSpoken(qint64 score, const QString& coordinate, bool across, const QString& word,
                             const QString& leave, qint64 variants);
    // The details line: the play, each word with its score, the leave.
    static QString WordPart(const QString& word, qint64 score, int wordFactor);
    static QString PlayDetails(const QString& word, const QString& coordinate, bool across, qint64 score,
                               const QStringList& words, qint64 bonus, const QString& leave, qint64 variants);
    static QString NoPlayChosen();

    // ---- A square as a screen reader reads it: "H8, double word, empty",
    // "H8, Q, 10 points", "H8, blank E, 0 points".
    static QString SquarePremium(int letterFactor, int wordFactor, bool start);
    static QString EmptySquare(const QString& where, const QString& premium);
    static QString TileSquare(const QString& where, const QString& letters, qint64 points, bool blank);
    static QString PreviewSquare(const QString& where, const QString& letters, bool blank);
    // The short labels drawn on premium squares.
    static QString LetterLabel(int factor);
    static QString WordLabel(int factor);
    static QString Direction(bool across);

    // ---- Status line
    static QString Ready(bool across);
    static QString Searching();
    static QString Sorting();
    static QString Preparing(std::size_t done, std::size_t total);
    static QString PlayCount(std::size_t plays, int64_t ms);
    // More plays than the table holds: the best `shown` of `found`.
    static QString BestShown(std::size_t shown, uint64_t found, int64_t ms);
    static QString NoPlays();
    // Plays that differ in their blanks only are one row.
    static QString DistinctCount(std::size_t plays, std::size_t distinct, int64_t ms);
    static QString RowsShown(std::size_t rows, std::size_t plays, std::size_t distinct, bool folded);
    static QString FilterNoTile(const QString& typed);
    static QString FilterNoSquare(const QString& typed);
    static QString OutOfMemory();
    static QString Played(const QString& coordinate, const QString& word, qint64 score);
    static QString ListChanged();
    static QString TilesRefused(const QString& set);
    static QString NoTile();
    static QString Cleared();
    static QString Restored();
    static QString NotRestored(const QString& why);
    static QString Opened(const QString& file);
    static QString Saved(const QString& file);
    static QString PlayCopied();
    static QString PositionCopied();
    static QString Pasted();
    // What a position read from the clipboard is called in the reader's
    // message, and the clipboard without text.
    static QString ClipboardName();
    static QString ClipboardEmpty();
    // After Undo or Redo: what it changed, made of the parts below.
    static QString Undone(const QString& what);
    static QString Redone(const QString& what);
    static QString TilesTakenOff(int tiles, const QString& firstSquare);
    static QString TilesPutOn(int tiles, const QString& firstSquare);
    static QString RackNow(const QString& rack);
    static QString RackChanged();

    // ---- Under the rack field
    static QString RackFull(int tiles);
    static QString RackForeign();
    static QString TypeRack();

    // ---- Questions and files
    static QString NewQuestion();
    static QString LayoutQuestion();
    static QString OpenTitle();
    static QString SaveTitle();
    static QString PositionFilter();
    static QString OpenLayoutTitle();
    static QString LayoutFilter();
    static QString CannotSave(const QString& path);
};
