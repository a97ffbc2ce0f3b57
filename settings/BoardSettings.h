#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace qv {

// The Board window's part of the settings file, its [Board] section: where
// it stood, its size, and the layout (a bundled layout's name or a file's
// path). The section is written only once the window has been used, so a
// file of someone who never opened it stays as it was.
struct BoardSettings {
    int32_t posX = 0;
    int32_t posY = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::string layout = "classic";
    // The file the position was last opened from or saved to, empty for
    // none; the position itself is kept in BoardPositionPath.
    std::string file;
    // The plays' columns: each one's width in pixels, 0 for one hidden,
    // comma-separated; empty for the window's own.
    std::string columns;
};

// Where the position on the board is kept between runs: beside the settings
// file, as one CGP line (a board does not fit an ini line well).
std::string BoardPositionPath(const std::string& iniPath);

// Absent when the file has no [Board] section with a position; a size or
// layout that cannot be read keeps its default (0: the window's own size).
std::optional<BoardSettings> ReadBoardSettings(const std::string& iniPath);
// Throws qv::Error("Unable to write to <iniPath>") as the other settings do.
void WriteBoardSettings(const std::string& iniPath, const BoardSettings& s);

// Whether the board plays the names and abbreviations a list written in
// lower case marks by capitals ([Board] ProperNouns): no when absent. Apart
// from the window's place, since the word list is prepared by it.
bool ReadBoardProperNouns(const std::string& iniPath);
void WriteBoardProperNouns(const std::string& iniPath, bool keep);

} // namespace qv
