#pragma once
#include "engine/equity/Equity.h"
#include "engine/words/AnswerOrder.h"
#include "engine/words/SearchKind.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv::find {

using Order = WordOrder;
enum class RefineKind { Highest, Longest, Length, Starts, Contains, Ends };

struct Refine {
    RefineKind kind;
    int32_t length = 0;   // Length
    std::string letters;  // Starts, Contains, Ends: upper-cased and trimmed
};

struct Options {
    SearchKind kind = SearchKind::Rack; // --all: AllTiles; --pattern: Pattern
    std::string pattern;          // as given
    bool patternPerLine = false;  // --batch --pattern -
    std::optional<std::string> rack;
    bool perfect = false;
    std::optional<std::string> dictionary;
    bool score = false;
    std::optional<std::string> values;
    std::optional<std::string> tiles; // a set's name or a tile-set file
    std::vector<Refine> refines;  // applied in this order
    Order order = Order::AZ;
    bool batch = false;
    bool json = false;
    bool noCache = false; // --no-cache: the prepared list is neither read nor kept
    bool prepare = false; // --prepare: every part of the prepared list kept, no search
    bool help = false;
    bool version = false;
    // The board search (--board FILE or --cgp POSITION): RACK may be left out
    // when the position gives one.
    std::optional<std::string> board, cgp;
    std::string layout = "classic"; // a bundled layout's name or a file
    std::optional<int32_t> top;
    bool unsorted = false; // the plays as they are found
    bool foldBlanks = false; // --fold-blanks: one play for each choice of blanks
    bool properNouns = false; // --proper-nouns: the board plays them too
    bool unseen = false;      // --unseen: the tiles not seen, no plays
    std::optional<RankBy> rank;        // --rank; default: equity when the set has counts
    std::optional<std::string> leaves; // --leaves FILE: a leave table
    bool Board() const { return board || cgp; }
};

// A command line the program cannot run; the message is one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// args: the arguments after the program name. Throws UsageError, or qv::Error
// for a length that is not a whole number (the wizard's text). A --board or
// --cgp before any "--" makes it the board search, which takes -d, --tiles,
// --values, --json and its own options only, and one RACK at the most.
Options ParseArguments(const std::vector<std::string>& args);

// --values: 26 whole numbers, A to Z, checked before any search. Throws
// qv::Error with the window's text for the first that is not one
// ("'x' is not a valid integer value"), UsageError for more than 26.
void CheckLetterValues(const std::string& values);

// How the output names a search kind ("rack", "all", "pattern").
const char* KindName(SearchKind kind);

// Bytes that would break a one-line message shown as '?'; at most `most`
// bytes of the text.
std::string OneLine(std::string_view text, std::size_t most = std::string_view::npos);

} // namespace qv::find
