#pragma once
#include "base/AtomicFile.h"
#include "engine/board/Board.h"
#include "engine/board/BoardLayout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qv {

struct BoardPlay;
struct BoardPosition;
class TileSet;

// A position being set up by hand: the board, its layout, the rack, the
// selected square and the typing direction, with undo and redo of every
// change of the board or the rack (a typed tile, a removal, a play, New,
// Open). The Board window is a view of it.
//
// Typing: a character places the tile whose letters it is at the selected
// square and moves one square on, across or down; a lower-case letter places
// a blank standing for that tile. The letters of a multi-letter tile typed in
// a row join into it where the set has it: C then H in Spanish turns the C
// just placed into CH (L, ·, L in Catalan make L·L). Separate() (the window's
// Space) ends a tile, so C, Space, H stays C and H.
//
// Tiles typed one after another, with no other command between (a move, a
// click, a removal, a play), are one undo step: Undo takes the whole word
// typed in one go off the board, joined tiles included.
class BoardEdit {
public:
    BoardEdit(BoardLayout layout, std::shared_ptr<const TileSet> set);
    ~BoardEdit();

    const Board& GetBoard() const { return now_.board; }
    const BoardLayout& Layout() const { return layout_; }
    const TileSet& Tiles() const { return *set_; }
    const std::shared_ptr<const TileSet>& TilesPtr() const { return set_; }
    // Tile codes, '#' a blank.
    const std::string& Rack() const { return now_.rack; }
    bool HasTiles() const { return !now_.board.Bare(); }

    int32_t Row() const { return row_; }
    int32_t Column() const { return column_; }
    bool Across() const { return across_; }

    // Selects a square (kept on the board); a click on the selected square
    // turns the direction.
    void Select(int32_t row, int32_t column);
    void Click(int32_t row, int32_t column);
    void TurnDirection();
    // Arrow keys: one square, stopping at the edge.
    void MoveBy(int32_t rows, int32_t columns);

    enum class Typed {
        Placed,  // a new tile on the selected square, which moved on
        Joined,  // the last tile became a longer one
        Held,    // the start of a longer tile's letters: wait for the rest
        Refused, // no tile of the set
    };
    // One typed character (a Unicode code point).
    Typed Type(char32_t ch);
    void Separate() { pending_.clear(); }
    // The next typed tile starts an undo step of its own.
    void EndTyping() { typing_ = false; }
    // Backspace: moves one square back and removes the tile there (or the
    // tile on the selected square at the board's first square). Delete:
    // removes the tile on the selected square. False when nothing changed.
    bool Backspace();
    bool Delete();

    // The rack as typed (the set's split, '#' and '?' blanks); not an undo
    // step of its own. Throws qv::Error "Rack: ..." as ParseBoardRack does.
    void SetRackText(const std::string& typed);

    // Places a play found for this board and rack, taking its tiles from the
    // rack.
    void Play(const BoardPlay& play);
    // An empty board, the rack kept.
    void Clear();
    // Reads a CGP or board file; on failure throws qv::Error and changes
    // nothing. The file's rack, when it gives one, replaces the rack.
    void Open(const std::string& path);
    // The same for a position brought back from the last run: no undo step,
    // and the history is dropped.
    void Restore(const std::string& path);
    // Takes a position read by ParseBoardText (the clipboard's) as Open
    // takes its file's: one undo step.
    void Paste(BoardPosition&& read);
    // The position as one CGP line with the rack, written atomically.
    WriteResult Save(const std::string& path) const;
    std::string Cgp() const;

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    bool Undo();
    bool Redo();

    // Another tile set: the tiles on the board and rack are taken by their
    // letters. False, with nothing changed, when the new set lacks one of
    // them. The history is dropped (its tiles are the old set's codes).
    bool SetTiles(std::shared_ptr<const TileSet> set);
    // Another layout: a board of the same size keeps its tiles, another size
    // starts empty. The history is dropped.
    void SetLayout(BoardLayout layout);

private:
    struct State {
        Board board;
        std::string rack;
    };
    // Records the state before a change.
    void Push();
    // The same for a typed tile, once a run of typing.
    void PushTyped();
    void Advance();
    // Puts a tile on the selected square and moves on; `letters` may grow
    // into a longer tile.
    void Place(char code, bool blank, const std::string& letters);
    char CodeOf(const std::string& upperLetters) const;
    bool StartsTile(const std::string& upperLetters) const;
    void IndexTiles();

    BoardLayout layout_;
    std::shared_ptr<const TileSet> set_;
    std::unordered_map<std::string, char> byLetters_;
    State now_;
    std::vector<State> undo_, redo_;
    int32_t row_ = 0, column_ = 0;
    bool across_ = true;
    // A run of typed tiles is under way: its first tile recorded the state.
    bool typing_ = false;
    // The letters typed for the last tile placed, and its square: a following
    // letter may join it.
    std::string pending_;
    bool pendingBlank_ = false;
    bool pendingOnBoard_ = false; // false: letters that are no tile yet
    int32_t pendingRow_ = 0, pendingColumn_ = 0;
};

} // namespace qv
