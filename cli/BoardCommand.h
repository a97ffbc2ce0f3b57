#pragma once
#include "cli/FindConfig.h"
#include "cli/FindOptions.h"

#include <iosfwd>

namespace qv::find {

// quorvel-find --board FILE [RACK] / --cgp STRING [RACK]: every legal play
// of the rack on the board, the exchanges the bag allows and the pass, best
// first (by equity when the set has counts, else by score), one a line:
// SCORE<TAB>COORD<TAB>WORD<TAB>LEAVE<TAB>EQUITY, an exchange -TILES and the
// pass - in COORD. --unseen prints the unseen tiles instead. The options are
// ParseArguments' (--board, --cgp, --top, --rank, --leaves, --unseen,
// --layout, --json, --proper-nouns, -d, --tiles, --values); a layout is a
// *.board file of the data folders' boards/ by name (classic also compiled
// in), or a file. RACK may be left out when the CGP position gives the rack
// of the player to move.
//
// Returns 0 when a placement was found (or the unseen tiles printed), 1 when
// there is none. Throws UsageError or qv::Error, which the command writes as
// its one error line.
int RunBoard(const Options& options, std::ostream& out, const Environment& env);

} // namespace qv::find
