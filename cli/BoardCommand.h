#pragma once
#include "cli/FindConfig.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace qv::find {

// quorvel-find --board FILE [RACK] / --cgp STRING [RACK]: every legal play
// of the rack on the board, best first, one a line: SCORE<TAB>COORD<TAB>WORD.
//
// Options of its own: --board FILE, --cgp STRING, --top N, --layout NAME|FILE
// (default classic: the *.board files of the bundled boards/ folder, or a
// file), --json; and -d/--dictionary, --tiles and --values as the other
// searches take them. RACK may be left out when the CGP position gives the
// rack of the player to move.

// Whether the command line asks for the board search.
bool WantsBoard(const std::vector<std::string>& args);

// Runs it: 0 when a play was printed, 1 when there is none, 2 on an error
// (one line on err).
int BoardMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Environment& env);

} // namespace qv::find
