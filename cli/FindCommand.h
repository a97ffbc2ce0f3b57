#pragma once
#include "cli/FindConfig.h"
#include "cli/FindOptions.h"
#include "cli/FindOutput.h"
#include "engine/words/AnswerOrder.h"

#include <cstdint>
#include <future>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Lexicon;
class TileSet;

namespace find {

// One search, made ready as Go makes it: upper-cased (a-z, and the letters of
// the tile set when one is given), the pattern converted ('?' a square, '*' a
// run) and its rack trimmed.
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
    std::vector<std::string_view> perfect; // rack searches: as many tiles as the rack
};

// Runs queries over one loaded word list, through its Lexicon: the search,
// the refine filters, the points and the order of the window.
class Finder {
public:
    // many: many queries will follow, so ranking every word by collation
    // once may pay (see AnswerOrder).
    Finder(const Lexicon& lexicon, const Options& options, bool many);
    ~Finder();
    Finder(const Finder&) = delete;
    Finder& operator=(const Finder&) = delete;

    // The words found, refined and ordered. Throws qv::Error when points are
    // needed and a letter has no value. Not for callers that interleave.
    Answer Run(const Query& query);
    // The output of one query, line end included (empty for a single text
    // query that found nothing), words in UTF-8 whatever the list's
    // encoding. Throws as Run does.
    std::string Format(const Query& query, const Answer& answer) const;
    // Offers the store the parts built so far (the index, and the ranks
    // once made), each once, on a thread of its own so that the next
    // answers need not wait for the writing: for after an answer is out.
    // The writing ends before the Finder does. last: the batch is over, so
    // this thread waits for any writing and writes what is left.
    void Keep(bool last = false);

private:
    std::vector<std::string_view> Refined(std::vector<std::string_view> words) const;
    int64_t Points(std::string_view word) const;
    // A word as written out: in UTF-8, converted into buffer when the list
    // is Latin-1.
    std::string_view Shown(std::string_view word, std::string& buffer) const;

    AnswerOrder order_;
    const Options& options_;
    bool latin1_;
    std::future<void> keeping_;
    std::shared_ptr<const WordSnapshot> offered_; // the last snapshot Keep offered
};

// The whole command: returns the exit status (0 words printed or, with
// --batch, every query ran; 1 nothing matched; 2 trouble, with one line on err).
int Main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
         const Environment& env);

} // namespace find
} // namespace qv
