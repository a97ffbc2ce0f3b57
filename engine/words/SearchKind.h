#pragma once

namespace qv {

// The searches of the Find tab, in its order. The settings and the command
// line keep their own spellings; this is the one name inside the program.
enum class SearchKind {
    // Words that can be laid from the rack's tiles (a blank covers any tile).
    Rack,
    // Words that hold every tile of the rack.
    AllTiles,
    // Words that hold the pattern, their other squares filled from the rack.
    Pattern,
};

} // namespace qv
