#pragma once
#include "cli/FindConfig.h"
#include "cli/FindOptions.h"

#include <iosfwd>

namespace qv::find {

// quorvel-find --board FILE [RACK] / --cgp STRING [RACK]: every legal play
// of the rack on the board, best first, one a line: SCORE<TAB>COORD<TAB>WORD.
// The options are ParseArguments' (--board, --cgp, --top, --layout, --json,
// -d, --tiles, --values); a layout is a *.board file of the data folders'
// boards/ by name (classic also compiled in), or a file. RACK may be left out when the CGP position
// gives the rack of the player to move.
//
// With --batch (and --board - or --cgp -), one CGP line a line of `in`, the
// list prepared once: an answer each, the text ones ended by an empty line;
// a line that cannot be played is written to `err` and answered with
// nothing (text) or {"error":"..."} (JSON). Blank lines are skipped.
//
// Returns 0 when a play was printed, 1 when there is none (with --batch: 0
// when every line ran, 2 when one could not). Throws UsageError or
// qv::Error, which the command writes as its one error line.
int RunBoard(const Options& options, std::istream& in, std::ostream& out, std::ostream& err, const Environment& env);

} // namespace qv::find
