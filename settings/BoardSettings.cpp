#include "settings/BoardSettings.h"

#include "settings/IniFile.h"
#include "settings/Locations.h"

#include <algorithm>
#include <climits>

namespace qv {

namespace {
constexpr const char* kSection = "Board";
constexpr const char* kProperNouns = "ProperNouns";

void CreateFolderOf(const std::string& iniPath)
{
    if (const auto slash = iniPath.find_last_of('/'); slash != std::string::npos && slash > 0)
        CreateFolders(iniPath.substr(0, slash));
}
} // namespace

std::optional<BoardSettings> ReadBoardSettings(const std::string& iniPath)
{
    const IniFile ini(iniPath);
    // A position cannot be INT_MIN: that reads as "no section".
    const int32_t x = ini.ReadInteger(kSection, "PosX", INT_MIN);
    const int32_t y = ini.ReadInteger(kSection, "PosY", INT_MIN);
    if (x == INT_MIN || y == INT_MIN)
        return std::nullopt;
    BoardSettings s;
    s.posX = x;
    s.posY = y;
    s.width = std::max(0, ini.ReadInteger(kSection, "Width", 0));
    s.height = std::max(0, ini.ReadInteger(kSection, "Height", 0));
    s.layout = ini.ReadString(kSection, "Layout", s.layout);
    if (s.layout.empty())
        s.layout = BoardSettings().layout;
    s.file = ini.ReadString(kSection, "File", "");
    s.columns = ini.ReadString(kSection, "Columns", "");
    return s;
}

void WriteBoardSettings(const std::string& iniPath, const BoardSettings& s)
{
    CreateFolderOf(iniPath);
    IniFile ini(iniPath);
    ini.WriteInteger(kSection, "PosX", s.posX);
    ini.WriteInteger(kSection, "PosY", s.posY);
    ini.WriteInteger(kSection, "Width", s.width);
    ini.WriteInteger(kSection, "Height", s.height);
    ini.WriteString(kSection, "Layout", s.layout);
    ini.WriteString(kSection, "File", s.file);
    ini.WriteString(kSection, "Columns", s.columns);
}

std::string BoardPositionPath(const std::string& iniPath)
{
    const auto slash = iniPath.find_last_of('/');
    return (slash == std::string::npos ? std::string() : iniPath.substr(0, slash + 1)) + "quorvel-board.cgp";
}

bool ReadBoardProperNouns(const std::string& iniPath)
{
    return IniFile(iniPath).ReadBool(kSection, kProperNouns, false);
}

void WriteBoardProperNouns(const std::string& iniPath, bool keep)
{
    CreateFolderOf(iniPath);
    IniFile ini(iniPath);
    ini.WriteBool(kSection, kProperNouns, keep);
}

} // namespace qv
