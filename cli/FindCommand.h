#pragma once
#include "cli/FindConfig.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class CodedWords;
class CollationRanks;
class LetterTable;
class SearchIndex;
class TileSet;
class TilePoints;

namespace find {

// The searches of the window's Find tab, in its order: mode 0, mode 1, pattern.
enum class Mode { Rack, All, Pattern };
enum class Order { AZ, Dictionary, Points };
enum class RefineKind { Highest, Longest, Length, Starts, Contains, Ends };

struct Refine {
    RefineKind kind;
    int32_t length = 0;   // Length
    std::string letters;  // Starts, Contains, Ends: upper-cased and trimmed
};

struct Options {
    Mode mode = Mode::Rack;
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
    bool help = false;
    bool version = false;
};

// A command line the program cannot run; the message is one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// args: the arguments after the program name. Throws UsageError, or qv::Error
// for a length that is not a whole number (the wizard's text).
Options ParseArguments(const std::vector<std::string>& args);

// One search, made ready as Go makes it: upper-cased (a-z, and the letters of
// the tile set when one is given), the pattern converted and its rack
// trimmed.
struct Query {
    std::string shown;   // as the output names it
    std::string rack;
    std::string pattern; // converted
    bool blank = false;  // a blank batch line: an empty answer
};
Query QueryFromArguments(const Options& options, const TileSet* tiles = nullptr);
// One line of --batch input, its line end already cut off (a CR before it
// goes too).
Query QueryFromLine(std::string_view line, const Options& options, const TileSet* tiles = nullptr);

struct Answer {
    std::vector<std::string_view> words;   // the list printed
    std::vector<std::string_view> perfect; // rack modes: as long as the rack
};

// Runs queries over one loaded word list.
class Finder {
public:
    // rankOnce: many queries will follow, so ranking every word by collation
    // once may pay (done when the answers' sort keys would have cost as much).
    Finder(std::shared_ptr<const SearchIndex> index, const std::string& letterValues, const Options& options,
           bool rankOnce);
    // The same under a tile set: the words as `coded` plays them (the index
    // still serves English, whose rack and pattern are compared in the
    // list's encoding).
    Finder(std::shared_ptr<const SearchIndex> index, std::shared_ptr<const CodedWords> coded,
           const std::string& letterValues, const Options& options, bool rankOnce);
    ~Finder();
    Finder(const Finder&) = delete;
    Finder& operator=(const Finder&) = delete;

    // The words found, refined and ordered. Throws qv::Error when points are
    // needed and a letter has no value. Not for callers that interleave.
    Answer Run(const Query& query) const;
    // The output of one query, line end included (empty for a single text
    // query that found nothing). Throws as Run does.
    std::string Format(const Query& query, const Answer& answer) const;

private:
    std::vector<std::string_view> Refined(std::vector<std::string_view> words) const;
    void Sort(std::vector<std::string_view>& words) const;
    int64_t Points(std::string_view word) const;

    // Searches over tile codes: a set other than English.
    bool PlaysTiles() const;
    Answer RunTiles(const Query& query) const;

    std::shared_ptr<const SearchIndex> index_;
    std::shared_ptr<const CodedWords> coded_; // null: English, bytes as typed
    std::unique_ptr<LetterTable> values_;
    std::unique_ptr<TilePoints> tilePoints_;
    const Options& options_;
    bool rankOnce_;
    // Made when the sort keys of the answers so far add up to the list's size.
    mutable std::unique_ptr<CollationRanks> ranks_;
    mutable std::size_t keysMade_ = 0;
};

// JSON string contents: quotes, backslashes and control characters escaped,
// bytes that are not UTF-8 as U+FFFD.
std::string JsonEscape(std::string_view text);

// The usage text of --help.
std::string HelpText();

// The whole command: returns the exit status (0 words printed or, with
// --batch, every query ran; 1 nothing matched; 2 trouble, with one line on err).
int Main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
         const Environment& env);

} // namespace find
} // namespace qv
