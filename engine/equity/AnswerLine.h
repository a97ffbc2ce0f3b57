#pragma once
#include "engine/equity/Equity.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

struct BoardPlay;
class TileSet;

// A ranked play as the board search's answers write it, one line without
// its end: SCORE<TAB>COORD<TAB>WORD<TAB>LEAVE<TAB>EQUITY, tiles in the
// notation, so that what is written reads back. quorvel-find prints these;
// the Board window copies a play as one.

// Points to one decimal; a value of nothing reads 0.0, never -0.0.
std::string PointsText(double value);
// An exchange's or the pass's coordinate: -TILES (codes exchanged) or -.
std::string OtherCoordinate(PlayKind kind, std::string_view exchanged, const TileSet& set);
// A placement, with the tiles it keeps (codes) and its equity.
std::string AnswerLine(const BoardPlay& play, std::string_view leave, double equity, const TileSet& set);
// An exchange or the pass: no word.
std::string AnswerLine(PlayKind kind, int64_t score, std::string_view exchanged, std::string_view leave, double equity,
                       const TileSet& set);

} // namespace qv
