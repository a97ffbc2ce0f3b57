#include "engine/board/BoardLayout.h"

#include "base/Error.h"
#include "base/FileRead.h"
#include "base/Text.h"
#include "engine/text/StrUtil.h"

#include <algorithm>
#include <cctype>

namespace qv {

namespace {

// A whole number of 1 to 4 digits; -1 when the text is not one.
int32_t SmallNumber(std::string_view s)
{
    if (s.empty() || s.size() > 4)
        return -1;
    int32_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool Premium(char c, uint8_t& letter, uint8_t& word)
{
    letter = 1;
    word = 1;
    switch (c) {
    case '.': return true;
    case 'd': letter = 2; return true;
    case 't': letter = 3; return true;
    case 'q': letter = 4; return true;
    case 'D': word = 2; return true;
    case 'T': word = 3; return true;
    case 'Q': word = 4; return true;
    default: return false;
    }
}

std::string Shown(std::string_view s)
{
    std::string out(s.substr(0, 40));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 127)
            c = '?';
    return s.size() > 40 ? out + "..." : out;
}

} // namespace

std::string BoardCoordinate(int32_t row, int32_t column, bool across)
{
    const std::string r = std::to_string(row + 1);
    const std::string c(1, static_cast<char>('A' + column));
    return across ? r + c : c + r;
}

bool ParseRowColumn(std::string_view text, int32_t size, int32_t& row, int32_t& column)
{
    if (text.size() < 2)
        return false;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
    const int32_t number = SmallNumber(text.substr(0, text.size() - 1));
    if (letter < 'A' || letter > 'Z' || number < 1 || number > size || letter - 'A' >= size)
        return false;
    row = number - 1;
    column = letter - 'A';
    return true;
}

BoardLayout ParseBoardLayout(std::string_view text, const std::string& origin)
{
    BoardLayout layout;
    layout.size = 15;
    std::string start;
    std::size_t startLine = 0;
    std::vector<std::string> rows;
    std::size_t no = 0;
    const auto fail = [&origin, &no](const std::string& what) {
        return Error(origin + ", line " + std::to_string(no) + ": " + what);
    };
    ForEachLine(text, [&](std::string_view raw, std::string_view) {
        ++no;
        const std::string_view line = TrimSpacesAndTabs(raw);
        if (line.empty() || line.front() == '#')
            return;
        const std::size_t space = line.find_first_of(" \t");
        const std::string_view key = line.substr(0, space);
        const std::string_view value = space == std::string_view::npos ? std::string_view() : TrimSpacesAndTabs(line.substr(space));
        if (key == "size" || key == "rack" || key == "bonus") {
            if (!rows.empty())
                throw fail("'" + std::string(key) + "' after the rows");
            const int32_t n = SmallNumber(value);
            if (n < 0)
                throw fail("'" + Shown(value) + "' is not a whole number (0 to 9999)");
            if (key == "size") {
                if (n < 2 || n > kMaxBoardSize)
                    throw fail("a board is 2 to " + std::to_string(kMaxBoardSize) + " squares wide");
                layout.size = n;
            } else if (key == "rack") {
                layout.rackSize = n;
            } else {
                layout.bonus = n;
            }
            return;
        }
        if (key == "start") {
            if (!rows.empty())
                throw fail("'start' after the rows");
            start = std::string(value);
            startLine = no;
            return;
        }
        // Settings come first, so the size is known: a row too many or too
        // wide is refused at its line, before anything more is kept.
        const std::size_t n = static_cast<std::size_t>(layout.size);
        if (rows.size() == n)
            throw fail("more than " + std::to_string(n) + " rows of squares; a board of size " +
                       std::to_string(n) + " needs " + std::to_string(n));
        std::string row;
        std::size_t squares = 0;
        for (char c : line) {
            if (IsSpaceOrTab(c))
                continue;
            uint8_t l, w;
            if (!Premium(c, l, w))
                throw fail("'" + Shown(std::string_view(&c, 1)) +
                           "' is no square (. d t q D T Q) and the line no setting (size, rack, bonus, start)");
            if (++squares <= n)
                row += c;
        }
        if (squares != n)
            throw fail(std::to_string(squares) + " squares; the board is " + std::to_string(n) + " wide");
        rows.push_back(std::move(row));
    });
    const std::size_t n = static_cast<std::size_t>(layout.size);
    if (rows.size() != n)
        throw Error(origin + ": " + std::to_string(rows.size()) + " rows of squares; a board of size " +
                    std::to_string(n) + " needs " + std::to_string(n));
    if (layout.rackSize < 1 || layout.rackSize > layout.size)
        throw Error(origin + ": a rack holds 1 to " + std::to_string(n) + " tiles on this board");
    layout.letterFactor.resize(n * n);
    layout.wordFactor.resize(n * n);
    for (std::size_t r = 0; r < n; ++r) {
        for (std::size_t c = 0; c < n; ++c)
            Premium(rows[r][c], layout.letterFactor[r * n + c], layout.wordFactor[r * n + c]);
    }
    layout.startRow = layout.size / 2;
    layout.startColumn = layout.size / 2;
    if (startLine != 0 && !ParseRowColumn(start, layout.size, layout.startRow, layout.startColumn)) {
        no = startLine;
        throw fail("'" + Shown(start) + "' is no square of the board (row then column: 8H)");
    }
    return layout;
}

BoardLayout FindBoardLayout(const std::string& nameOrPath, const std::vector<std::string>& folders)
{
    std::string lower = nameOrPath;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A name is looked up among the bundled layouts first, then as a file.
    const bool plainName = !lower.empty() && lower.find('/') == std::string::npos &&
                           lower.find('.') == std::string::npos;
    std::string text;
    if (plainName) {
        for (const std::string& folder : folders) {
            const std::string path = folder + "/" + lower + ".board";
            switch (ReadWholeFile(path, text)) {
            case ReadResult::Ok: return ParseBoardLayout(text, path);
            case ReadResult::Unreadable: throw Error("Cannot open file " + path);
            case ReadResult::Missing: break;
            }
        }
        if (lower == "classic")
            return ParseBoardLayout(kClassicLayoutText, "classic.board (built in)");
    }
    switch (ReadWholeFile(nameOrPath, text)) {
    case ReadResult::Ok: return ParseBoardLayout(text, nameOrPath);
    case ReadResult::Unreadable: throw Error("Cannot open file " + nameOrPath);
    case ReadResult::Missing: break;
    }
    // Where a name was looked for, so that the user knows where to put it.
    std::string where;
    if (plainName)
        for (const std::string& folder : folders)
            where += (where.empty() ? " (looked in " : ", ") + folder;
    throw Error("Unknown layout " + nameOrPath + (where.empty() ? "" : where + ")"));
}

} // namespace qv
