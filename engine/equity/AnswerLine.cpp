#include "engine/equity/AnswerLine.h"

#include "engine/board/BoardSolver.h"
#include "engine/tiles/TileNotation.h"

#include <cstdio>

namespace qv {

std::string PointsText(double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", value);
    return std::string(buf) == "-0.0" ? "0.0" : buf;
}

std::string OtherCoordinate(PlayKind kind, std::string_view exchanged, const TileSet& set)
{
    return kind == PlayKind::Exchange ? "-" + RackNotation(exchanged, set) : "-";
}

std::string AnswerLine(const BoardPlay& play, std::string_view leave, double equity, const TileSet& set)
{
    return std::to_string(play.score) + '\t' + PlayCoordinate(play) + '\t' +
           PlayWord(play, set, TileWriting::Notation) + '\t' + RackNotation(leave, set) + '\t' + PointsText(equity);
}

std::string AnswerLine(PlayKind kind, int64_t score, std::string_view exchanged, std::string_view leave, double equity,
                       const TileSet& set)
{
    return std::to_string(score) + '\t' + OtherCoordinate(kind, exchanged, set) + "\t\t" + RackNotation(leave, set) +
           '\t' + PointsText(equity);
}

} // namespace qv
