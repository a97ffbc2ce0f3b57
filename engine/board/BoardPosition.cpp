#include "engine/board/BoardPosition.h"

#include "base/Error.h"
#include "base/FileRead.h"
#include "base/Text.h"
#include "engine/board/BoardLayout.h"
#include "engine/text/StrUtil.h"
#include "engine/text/TextEncoding.h"
#include "engine/tiles/TileNotation.h"
#include "engine/tiles/TileSet.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

// Cells of one row, in the one syntax both formats share.
class RowReader {
public:
    RowReader(const TileSet& set, bool cgp) : tiles_(set), cgp_(cgp) {}

    // The cells of `text`; throws the reason (without origin) and sets `cell`
    // to the 1-based cell at fault.
    std::vector<BoardCell> Read(std::string_view text, std::size_t& cell) const
    {
        std::vector<BoardCell> out;
        cell = 0;
        std::size_t i = 0;
        // Every kind of cell stops the row at the widest board, so a huge
        // line costs no more than a row.
        const auto tooMany = [&out] {
            if (out.size() > kMaxBoardSize)
                throw Error("more than " + std::to_string(kMaxBoardSize) + " squares");
        };
        while (i < text.size()) {
            cell = out.size() + 1;
            const char c = text[i];
            if (!cgp_ && IsSpaceOrTab(c)) {
                ++i;
                continue;
            }
            if (!cgp_ && c == '.') {
                out.emplace_back();
                ++i;
                tooMany();
                continue;
            }
            if (cgp_ && c >= '0' && c <= '9') {
                const std::size_t from = i;
                while (i < text.size() && text[i] >= '0' && text[i] <= '9')
                    ++i;
                const std::string_view digits = text.substr(from, i - from);
                const std::size_t lead = std::min(digits.find_first_not_of('0'), digits.size());
                // More digits than the widest board has is a run no row holds.
                if (digits.size() - lead > 2)
                    throw Error("a run of empty squares too long ('" + ShownInMessage(digits) + "')");
                std::size_t run = 0;
                for (char d : digits)
                    run = run * 10 + static_cast<std::size_t>(d - '0');
                if (run == 0 || run > kMaxBoardSize)
                    throw Error("a run of " + std::to_string(run) + " empty squares");
                if (out.size() + run > kMaxBoardSize)
                    throw Error("more than " + std::to_string(kMaxBoardSize) + " squares");
                out.resize(out.size() + run);
                continue;
            }
            const TileReader::Cell tile = tiles_.Next(text, i);
            out.push_back(BoardCell{tile.code, tile.blank});
            tooMany();
        }
        cell = 0;
        return out;
    }

private:
    TileReader tiles_;
    bool cgp_;
};

void CheckRowCount(std::size_t rows, const BoardLayout& layout, const std::string& where)
{
    if (rows != static_cast<std::size_t>(layout.size))
        throw Error(where + ": " + std::to_string(rows) + " rows; the board has " + std::to_string(layout.size));
}

} // namespace

namespace {

// One row of squares into row `row` of the board, the board's width;
// `where` names it in an error.
void ReadRow(const RowReader& reader, std::string_view line, const std::string& where, std::size_t row, Board& board)
{
    std::size_t cell = 0;
    std::vector<BoardCell> cells;
    try {
        cells = reader.Read(line, cell);
    } catch (const Error& e) {
        throw Error(where + (cell ? ", cell " + std::to_string(cell) : std::string()) + ": " + e.what());
    }
    const auto size = static_cast<std::size_t>(board.Size());
    if (cells.size() != size)
        throw Error(where + ": " + std::to_string(cells.size()) + " squares; the board is " + std::to_string(size) +
                    " wide");
    for (std::size_t c = 0; c < cells.size(); ++c)
        board.At(static_cast<int32_t>(row), static_cast<int32_t>(c)) = cells[c];
}

} // namespace

BoardPosition ParseCgp(std::string_view text, const TileSet& set, const BoardLayout& layout,
                       const std::string& origin)
{
    text = TrimSpacesAndTabs(text);
    if (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    if (HasLineBreakOrNul(text))
        throw Error(origin + ": a CGP position is one line");
    const std::size_t space = text.find_first_of(" \t");
    const std::string_view rows = text.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : TrimSpacesAndTabs(text.substr(space));

    BoardPosition out;
    out.board = Board(layout.size);
    const RowReader reader(set, true);
    std::size_t row = 0, start = 0;
    for (;;) {
        const std::size_t slash = rows.find('/', start);
        const std::string_view part = rows.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        ++row;
        if (row > static_cast<std::size_t>(layout.size))
            throw Error(origin + ": more than " + std::to_string(layout.size) + " rows; the board has " +
                        std::to_string(layout.size));
        ReadRow(reader, part, origin + ", row " + std::to_string(row), row - 1, out.board);
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    CheckRowCount(row, layout, origin);
    if (!rest.empty()) {
        const std::string_view racks = rest.substr(0, rest.find_first_of(" \t"));
        const std::string_view first = racks.substr(0, racks.find('/'));
        if (!first.empty())
            out.rack = ParseBoardRack(first, set, layout, origin + ", rack", RackTyping::Notation);
    }
    return out;
}

BoardPosition ParseBoardText(std::string_view text, const TileSet& set, const BoardLayout& layout,
                             const std::string& origin)
{
    if (text.find('\0') != std::string_view::npos)
        throw Error(origin + ": a NUL byte; a board file is text");
    // Each row is read as its line comes, so that a line too many is refused
    // at once rather than after the whole file is kept.
    BoardPosition out;
    out.board = Board(layout.size);
    const RowReader reader(set, false);
    const std::size_t size = static_cast<std::size_t>(layout.size);
    std::size_t no = 0, rows = 0, cgpLine = 0;
    std::string_view cgp;
    ForEachLine(text, [&](std::string_view line, std::string_view) {
        ++no;
        const std::string_view t = TrimSpacesAndTabs(line);
        if (t.empty() || t.front() == '#')
            return;
        const std::string where = origin + ", line " + std::to_string(no);
        if (cgpLine != 0)
            throw Error(where + ": a CGP position is one line");
        if (rows == 0 && line.find('/') != std::string_view::npos) {
            cgpLine = no;
            cgp = line;
            return;
        }
        if (++rows > size)
            throw Error(where + ": more than " + std::to_string(size) + " rows; the board has " + std::to_string(size));
        ReadRow(reader, line, where, rows - 1, out.board);
    });
    if (cgpLine != 0)
        return ParseCgp(cgp, set, layout, origin + ", line " + std::to_string(cgpLine));
    CheckRowCount(rows, layout, origin);
    return out;
}

BoardPosition LoadBoardPosition(const std::string& path, const TileSet& set, const BoardLayout& layout)
{
    std::string text;
    if (ReadWholeFile(path, text) != ReadResult::Ok)
        throw Error("Cannot open file " + path);
    return ParseBoardText(text, set, layout, path);
}

RackCheck CheckBoardRack(std::string_view typed, const TileSet& set, const BoardLayout& layout)
{
    RackCheck out;
    if (!IsUtf8(typed)) {
        out.foreign = true;
        return out;
    }
    std::string text(typed);
    for (char& c : text) {
        if (c == '?')
            c = '#';
        else if (c == '[' || c == ']')
            c = ' ';
    }
    out.codes = set.CodeRack(text);
    out.foreign = out.codes.find(kForeignTile) != std::string::npos;
    out.tooMany = out.codes.size() > static_cast<std::size_t>(layout.rackSize);
    return out;
}

std::string ParseBoardRack(std::string_view typed, const TileSet& set, const BoardLayout& layout,
                           const std::string& origin, RackTyping typing)
{
    if (!IsUtf8(typed))
        throw Error(origin + ": the rack is not UTF-8 text");
    std::string codes;
    if (typing == RackTyping::Notation) {
        try {
            codes = TileReader(set).Rack(typed);
        } catch (const Error& e) {
            throw Error(origin + ": the rack '" + ShownInMessage(typed) + "': " + e.what());
        }
    } else {
        // As typed in the rack field: letters in a row make the set's
        // longest tile, brackets and spaces separate tiles.
        RackCheck checked = CheckBoardRack(typed, set, layout);
        codes = std::move(checked.codes);
        if (checked.foreign)
            throw Error(origin + ": the rack '" + ShownInMessage(typed) + "' holds a letter no tile of the set " +
                        set.EnglishName() + " covers");
    }
    if (codes.size() > static_cast<std::size_t>(layout.rackSize))
        throw Error(origin + ": the rack '" + ShownInMessage(typed) + "' holds " + std::to_string(codes.size()) +
                    " tiles; a rack holds " + std::to_string(layout.rackSize));
    return codes;
}

std::string RackText(std::string_view codes, const TileSet& set)
{
    std::string out;
    for (char c : codes)
        out += c == '#' ? std::string("#") : TileLetters(c, false, set);
    // Typed back, letters in a row join into the longest tile: when that
    // would read other tiles (C and H as CH), a space between each.
    if (set.CodeRack(out) == codes)
        return out;
    out.clear();
    for (char c : codes)
        out += (out.empty() ? "" : " ") + (c == '#' ? std::string("#") : TileLetters(c, false, set));
    return out;
}

std::string BoardCgp(const Board& board, const TileSet& set, std::string_view rack)
{
    std::string out;
    for (int32_t r = 0; r < board.Size(); ++r) {
        if (r > 0)
            out += '/';
        int32_t run = 0;
        for (int32_t c = 0; c < board.Size(); ++c) {
            const BoardCell& cell = board.At(r, c);
            if (cell.Empty()) {
                ++run;
                continue;
            }
            if (run > 0)
                out += std::to_string(run);
            run = 0;
            out += TileNotation(cell.code, cell.blank, set);
        }
        if (run > 0)
            out += std::to_string(run);
    }
    out += ' ' + RackNotation(rack, set) + "/ 0/0 0";
    return out;
}

} // namespace qv
