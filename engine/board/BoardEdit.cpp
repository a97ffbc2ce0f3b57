#include "engine/board/BoardEdit.h"

#include "engine/board/BoardPosition.h"
#include "engine/board/BoardSolver.h"
#include "engine/text/TextEncoding.h"
#include "engine/tiles/TileSet.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace qv {

namespace {

std::string UpperUtf8(char32_t ch)
{
    std::string out;
    AppendUtf8(out, static_cast<char32_t>(u_toupper(static_cast<UChar32>(ch))));
    return out;
}

} // namespace

BoardEdit::BoardEdit(BoardLayout layout, std::shared_ptr<const TileSet> set)
    : layout_(std::move(layout)), set_(std::move(set))
{
    now_.board = Board(layout_.size);
    row_ = layout_.startRow;
    column_ = layout_.startColumn;
    IndexTiles();
}

BoardEdit::~BoardEdit() = default;

void BoardEdit::IndexTiles()
{
    byLetters_.clear();
    for (std::size_t i = 0; i < set_->Tiles().size(); ++i)
        byLetters_.emplace(set_->Tiles()[i].letters, set_->CodeOf(i));
}

char BoardEdit::CodeOf(const std::string& upperLetters) const
{
    const auto it = byLetters_.find(upperLetters);
    return it == byLetters_.end() ? 0 : it->second;
}

bool BoardEdit::StartsTile(const std::string& upperLetters) const
{
    for (const auto& [letters, code] : byLetters_)
        if (letters.size() > upperLetters.size() && letters.compare(0, upperLetters.size(), upperLetters) == 0)
            return true;
    return false;
}

void BoardEdit::Select(int32_t row, int32_t column)
{
    row_ = std::clamp(row, 0, layout_.size - 1);
    column_ = std::clamp(column, 0, layout_.size - 1);
    pending_.clear();
    typing_ = false;
}

void BoardEdit::Click(int32_t row, int32_t column)
{
    if (row == row_ && column == column_)
        TurnDirection();
    Select(row, column);
}

void BoardEdit::TurnDirection()
{
    across_ = !across_;
    pending_.clear();
    typing_ = false;
}

void BoardEdit::MoveBy(int32_t rows, int32_t columns) { Select(row_ + rows, column_ + columns); }

void BoardEdit::Advance()
{
    if (across_)
        column_ = std::min(column_ + 1, layout_.size - 1);
    else
        row_ = std::min(row_ + 1, layout_.size - 1);
}

void BoardEdit::Push()
{
    undo_.push_back(now_);
    redo_.clear();
    typing_ = false;
}

void BoardEdit::PushTyped()
{
    // The first tile of a run records the state; the rest of the word joins
    // that step.
    if (!typing_)
        Push();
    typing_ = true;
}

BoardEdit::Typed BoardEdit::Type(char32_t ch)
{
    const bool lower = u_islower(static_cast<UChar32>(ch));
    const bool upper = u_isupper(static_cast<UChar32>(ch));
    const std::string letters = UpperUtf8(ch);
    // A character of no case (L·L's dot) joins a blank's letters as well.
    if (!pending_.empty() && !(lower && !pendingBlank_) && !(upper && pendingBlank_)) {
        const std::string joined = pending_ + letters;
        if (const char code = CodeOf(joined)) {
            PushTyped();
            if (pendingOnBoard_) {
                now_.board.At(pendingRow_, pendingColumn_) = BoardCell{code, pendingBlank_};
                pending_ = joined;
                return Typed::Joined;
            }
            Place(code, pendingBlank_, joined);
            return Typed::Placed;
        }
        if (StartsTile(joined)) {
            pending_ = joined;
            return Typed::Held;
        }
    }
    const char code = CodeOf(letters);
    if (code == 0) {
        // Catalan's Q comes only as QU: wait for the U.
        pending_ = StartsTile(letters) ? letters : std::string();
        pendingBlank_ = lower;
        pendingOnBoard_ = false;
        return pending_.empty() ? Typed::Refused : Typed::Held;
    }
    PushTyped();
    Place(code, lower, letters);
    return Typed::Placed;
}

void BoardEdit::Place(char code, bool blank, const std::string& letters)
{
    now_.board.At(row_, column_) = BoardCell{code, blank};
    pending_ = StartsTile(letters) ? letters : std::string();
    pendingBlank_ = blank;
    pendingOnBoard_ = true;
    pendingRow_ = row_;
    pendingColumn_ = column_;
    Advance();
}

bool BoardEdit::Backspace()
{
    pending_.clear();
    typing_ = false;
    int32_t& along = across_ ? column_ : row_;
    // On the last square, a tile typed there is removed where it stands.
    if (along > 0 && (along < layout_.size - 1 || now_.board.Empty(row_, column_)))
        --along;
    return Delete();
}

bool BoardEdit::Delete()
{
    pending_.clear();
    typing_ = false;
    if (now_.board.Empty(row_, column_))
        return false;
    Push();
    now_.board.At(row_, column_) = BoardCell{};
    return true;
}

void BoardEdit::SetRackText(const std::string& typed)
{
    now_.rack = ParseBoardRack(typed, *set_, layout_, "Rack", RackTyping::Joined);
}

void BoardEdit::Play(const BoardPlay& play)
{
    Push();
    ApplyPlay(play, now_.board);
    now_.rack = PlayLeave(play, now_.rack);
    pending_.clear();
}

void BoardEdit::Clear()
{
    pending_.clear();
    typing_ = false;
    if (!HasTiles())
        return;
    Push();
    now_.board = Board(layout_.size);
}

void BoardEdit::Open(const std::string& path) { Paste(LoadBoardPosition(path, *set_, layout_)); }

void BoardEdit::Paste(BoardPosition&& read)
{
    Push();
    now_.board = std::move(read.board);
    if (read.rack)
        now_.rack = *read.rack;
    pending_.clear();
}

void BoardEdit::Restore(const std::string& path)
{
    BoardPosition read = LoadBoardPosition(path, *set_, layout_);
    now_.board = std::move(read.board);
    now_.rack = read.rack ? *read.rack : std::string();
    undo_.clear();
    redo_.clear();
    pending_.clear();
    typing_ = false;
}

std::string BoardEdit::Cgp() const { return BoardCgp(now_.board, *set_, now_.rack); }

WriteResult BoardEdit::Save(const std::string& path) const { return WriteFileAtomically(path, Cgp() + "\n"); }

bool BoardEdit::Undo()
{
    pending_.clear();
    typing_ = false;
    if (undo_.empty())
        return false;
    redo_.push_back(std::move(now_));
    now_ = std::move(undo_.back());
    undo_.pop_back();
    return true;
}

bool BoardEdit::Redo()
{
    pending_.clear();
    typing_ = false;
    if (redo_.empty())
        return false;
    undo_.push_back(std::move(now_));
    now_ = std::move(redo_.back());
    redo_.pop_back();
    return true;
}

bool BoardEdit::SetTiles(std::shared_ptr<const TileSet> set)
{
    std::unordered_map<std::string, char> byLetters;
    for (std::size_t i = 0; i < set->Tiles().size(); ++i)
        byLetters.emplace(set->Tiles()[i].letters, set->CodeOf(i));
    const auto recode = [&](char code, char& out) {
        const auto it = byLetters.find(std::string(set_->LettersOf(code)));
        if (it == byLetters.end())
            return false;
        out = it->second;
        return true;
    };
    State next = now_;
    for (int32_t r = 0; r < next.board.Size(); ++r)
        for (int32_t c = 0; c < next.board.Size(); ++c)
            if (BoardCell& cell = next.board.At(r, c); !cell.Empty() && !recode(cell.code, cell.code))
                return false;
    for (char& code : next.rack)
        if (code != '#' && !recode(code, code))
            return false;
    set_ = std::move(set);
    now_ = std::move(next);
    undo_.clear();
    redo_.clear();
    pending_.clear();
    typing_ = false;
    IndexTiles();
    return true;
}

void BoardEdit::SetLayout(BoardLayout layout)
{
    typing_ = false;
    layout_ = std::move(layout);
    if (now_.board.Size() != layout_.size)
        now_.board = Board(layout_.size);
    if (static_cast<int32_t>(now_.rack.size()) > layout_.rackSize)
        now_.rack.resize(static_cast<std::size_t>(layout_.rackSize));
    undo_.clear();
    redo_.clear();
    Select(row_, column_);
}

} // namespace qv
