#pragma once
#include "engine/board/Board.h"
#include "engine/board/BoardLayout.h"
#include "engine/text/Progress.h"
#include "engine/tiles/TileNotation.h"
#include "engine/words/BoardWords.h"

#include <memory>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class TileSet;
class WordSnapshot;

// One legal play: its main word from its first square, the tiles placed on
// the empty squares of it, and its score.
struct BoardPlay {
    // Letter values go up to 2^31 - 1 and premiums multiply: exact in 64
    // bits, INT64_MAX beyond (only a layout of many word premiums gets there).
    // First, so the play keeps its size on 8-byte alignment.
    int64_t score = 0;
    int8_t row = 0;    // 0-based, the main word's first square
    int8_t column = 0;
    bool across = true;
    uint8_t length = 0;       // tiles of the main word
    uint32_t placed = 0;      // bit i: the main word's tile i is placed by this play
    uint32_t blanks = 0;      // bit i: tile i is a blank (placed or already there)
    std::array<char, kMaxBoardSize> codes{}; // the main word's tile codes
    // The ways of choosing which placed tiles are blanks this play stands
    // for: 1 unless blanks are folded (GenerateOptions), then this play is
    // the best of them.
    uint64_t variants = 1;

    int32_t Row(int32_t i) const { return across ? row : row + i; }
    int32_t Column(int32_t i) const { return across ? column + i : column; }
};

struct GenerateOptions {
    // One play for every way of choosing which placed tiles are blanks, its
    // variants counted, with the blanks where they cost least (on a tie, on
    // the later square: the word that sorts first, as blanks are written
    // lower case). A rack of many blanks then costs in proportion to the
    // distinct plays, not to 2^n of them.
    bool foldBlanks = false;
    // Skips an anchor when no play through it can score as much as the
    // sink's Floor(): the plays a keeper of the best ones keeps are the
    // same, the others are not all given. Only with no negative points.
    bool prune = false;
};

// Takes the plays as the generator finds them, in no order.
class PlaySink {
public:
    virtual ~PlaySink() = default;
    virtual void Add(const BoardPlay& play) = 0;
    // A play scoring less than this would not be kept (with
    // GenerateOptions::prune).
    virtual int64_t Floor() const { return INT64_MIN; }
};

// Every legal play of a rack on a board, scored.
//
// The rules, as players expect them:
// - A play puts one or more rack tiles in one row or column, with no empty
//   square between them; with the tiles it touches in that line it makes the
//   main word (two or more tiles). It touches a tile already on the board or,
//   on a bare board, covers the start square.
// - Every word of two or more tiles a placed tile makes across the line (a
//   cross-word) must be a word too. Words are compared tile by tile: C and H
//   on two squares never make a word written with the CH tile.
// - A blank stands for any tile and scores 0; the same word with the blank
//   on another square, or a blank where a tile of the rack could go, is
//   another play.
// - Letter premiums count under placed tiles only; a word premium under a
//   placed tile multiplies each word holding that tile. Placing as many
//   tiles as a full rack holds adds the layout's bonus (a shorter rack at the
//   end of a game earns none).
// - A single placed tile is one play: across when it makes an across word of
//   two or more tiles, otherwise down.
// - Tiles already on the board are taken as they stand, whether or not they
//   make words of the list; only the words a play makes or extends count.
//
// Move generation follows Appel and Jacobson: per line, the squares next to a
// tile are anchors; before each anchor a left part (on free squares up to the
// previous anchor, at most a rack less one; the left parts the rack can make
// are read from the graph once per direction) is extended to the right
// through the anchor, each square restricted to the tiles its cross-word
// allows (a bit set per square computed once per direction). Blanks are not
// searched tile by tile: the search takes any tile while blanks remain, and
// each word found is recorded once per way of choosing which placed tiles
// are the blanks, or once for all of them when folded. Down plays run the
// same code along columns.
class BoardSolver {
public:
    // The words of a prepared list (a snapshot's), each tile worth its
    // points (blanks score 0 whatever this says); words.Graph() is kept alive.
    BoardSolver(std::shared_ptr<const BoardWords> words, const std::array<int64_t, 256>& points);
    // The move generator of a snapshot prepared with its board part. Throws
    // qv::Error when a tile has no value (a letter value that is no number).
    explicit BoardSolver(const WordSnapshot& snapshot);
    // words: tile codes of `set` (one byte a tile), for tools and tests.
    BoardSolver(const TileSet& set, const std::vector<std::string>& words, const std::array<int64_t, 256>& points);

    // Every legal play of `rack` (tile codes, '#' a blank; a code of no tile
    // is kept but never played) on `board`, unordered, into `out` (cleared
    // first). The board's size must be the layout's. Throws Stopped soon
    // after `stop` is set (checked every few thousand steps), `out` holding
    // the plays found by then.
    void Generate(const Board& board, const BoardLayout& layout, std::string_view rack, std::vector<BoardPlay>& out,
                  const StopFlag* stop = nullptr, GenerateOptions options = {}) const;
    // The same plays, each given to `sink` as it is found.
    void Generate(const Board& board, const BoardLayout& layout, std::string_view rack, PlaySink& sink,
                  const StopFlag* stop = nullptr, GenerateOptions options = {}) const;
    std::vector<BoardPlay> Plays(const Board& board, const BoardLayout& layout, std::string_view rack,
                                 GenerateOptions options = {}) const;

    // Whether the coded word is in the list.
    bool IsWord(std::string_view codes) const { return words_->Contains(codes); }
    const WordGraph& Graph() const { return words_->Graph(); }
    int64_t Points(char code) const { return points_[static_cast<unsigned char>(code)]; }

private:
    friend class BoardPass;
    std::shared_ptr<const BoardWords> words_;
    std::array<uint8_t, 256> labelOf_{}; // code -> label; 0xFF: no tile
    std::array<char, 256> codeOf_{};     // label -> code
    std::array<int64_t, 256> points_{};  // per code
    std::array<int64_t, 256> labelPoints_{};
};

// The order plays are shown in, best first: score, then row, column, across
// before down, then the main word tile by tile in the set's order of tiles
// (Polish A, Ą, B), a tile before a blank standing for it, a word before
// the longer words it starts. Compares the codes: no word is written.
class PlayOrder {
public:
    explicit PlayOrder(const TileSet& set);
    // Whether a sorts before b.
    bool operator()(const BoardPlay& a, const BoardPlay& b) const
    {
        if (a.score != b.score)
            return a.score > b.score;
        if (a.row != b.row)
            return a.row < b.row;
        if (a.column != b.column)
            return a.column < b.column;
        if (a.across != b.across)
            return a.across;
        return WordBefore(a, b);
    }
    // The last key alone: the main words.
    bool WordBefore(const BoardPlay& a, const BoardPlay& b) const;
    // The main word's first six tiles as one number in the same order: a
    // lower number sorts first, equal ones tie on those tiles.
    uint64_t Prefix(const BoardPlay& play) const;

private:
    // Per code: twice its place in the order (a blank adds one).
    std::array<uint16_t, 256> rank_{};
};

// Sorts in PlayOrder.
void SortPlays(std::vector<BoardPlay>& plays, const TileSet& set);

// The best `count` of the plays it is given, in PlayOrder, holding no more
// than `count` of them however many come: what a caller that shows the best
// few keeps while the generator runs.
class BestPlays : public PlaySink {
public:
    BestPlays(std::size_t count, const TileSet& set);
    void Add(const BoardPlay& play) override;
    int64_t Floor() const override;
    // Best first; the keeper is empty after.
    std::vector<BoardPlay> Take();

private:
    std::size_t count_;
    PlayOrder before_;
    std::vector<BoardPlay> heap_; // the last kept play on top
};

// Every play up to `limit` in a vector the caller owns (its memory reused
// from search to search), the best `limit` once more come; every play
// counted, a folded one as its variants.
class LimitedPlays : public PlaySink {
public:
    LimitedPlays(std::vector<BoardPlay>& plays, std::size_t limit, const TileSet& set);
    void Add(const BoardPlay& play) override;
    // The plays kept, best first, in the vector; how many were found in all.
    uint64_t Finish();

private:
    std::vector<BoardPlay>& plays_;
    std::size_t limit_;
    const TileSet& set_;
    BestPlays best_;
    bool picking_ = false;
    uint64_t found_ = 0;
};

// The main word as it reads on the board, upper case, a blank's tile lower
// case; in the notation, a tile of several letters in brackets.
std::string PlayWord(const BoardPlay& play, const TileSet& set, TileWriting how = TileWriting::Letters);
// "8H" across, "H8" down.
std::string PlayCoordinate(const BoardPlay& play);
// The placed tiles only, in order, written as PlayWord writes them.
std::string PlayPlaced(const BoardPlay& play, const TileSet& set, TileWriting how = TileWriting::Letters);
// The cross-words the play makes, in the order of the placed tiles.
std::vector<std::string> PlayCrossWords(const BoardPlay& play, const Board& board, const TileSet& set,
                                        TileWriting how = TileWriting::Letters);
// A word a play makes, written as PlayWord writes it, and what it scores:
// its tiles' points (a blank 0), a letter premium under a placed tile, times
// the word premiums under its placed tiles.
struct ScoredWord {
    std::string word;
    int64_t score = 0;
};
// The main word first, then the cross-words as PlayCrossWords gives them;
// their scores and the full-rack bonus make the play's. points: per code,
// as the solver scores them (WordSnapshot::TilePoints).
std::vector<ScoredWord> PlayScoredWords(const BoardPlay& play, const Board& board, const BoardLayout& layout,
                                        const std::array<int64_t, 256>& points, const TileSet& set,
                                        TileWriting how = TileWriting::Letters);
// The rack's tiles the play leaves, in rack order ('#' stays a blank), as
// tile codes; a tile not on the rack takes nothing.
std::string PlayLeave(const BoardPlay& play, std::string_view rack);
// The same into `leave` (its memory reused; not `rack`'s own).
void PlayLeave(const BoardPlay& play, std::string_view rack, std::string& leave);
// The board with the play's tiles on it.
void ApplyPlay(const BoardPlay& play, Board& board);

} // namespace qv
