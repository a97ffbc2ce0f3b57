#include "settings/StoredSettings.h"

#include "engine/tiles/LetterValues.h"
#include "settings/IniFile.h"
#include "settings/Locations.h"

#include <climits>
#include <unistd.h>
#include <vector>

namespace qv {

StoredSettings ReadStoredSettings(const std::string& iniPath)
{
    const IniFile ini(iniPath);
    StoredSettings s;
    s.dictionaryPath = ini.ReadString("Dictionary", "Dictionary", kDefaultDictionary);
    s.letterValues = ini.ReadString("Letters", "LetterValues", kDefaultLetterValues);
    s.posX = ini.ReadInteger("Window", "PosX", kDefaultWindowPos.x);
    s.posY = ini.ReadInteger("Window", "PosY", kDefaultWindowPos.y);
    s.stayOnTop = ini.ReadBool("Window", "StayOnTop", false);
    s.tileSet = ini.ReadString("Letters", kTileSetKey, "");
    s.cache = ini.ReadBool("Cache", "Enabled", true);
    return s;
}

void WriteStoredSettings(const std::string& iniPath, const StoredSettings& s)
{
    // Under the user's config folder the first close makes the folder; where
    // it cannot be made, the first write reports the file.
    if (const auto slash = iniPath.find_last_of('/'); slash != std::string::npos && slash > 0)
        CreateFolders(iniPath.substr(0, slash));
    IniFile ini(iniPath);
    ini.WriteString("Dictionary", "Dictionary", s.dictionaryPath);
    ini.WriteString("Letters", "Letters", kLettersConstant);
    ini.WriteString("Letters", "LetterValues", s.letterValues);
    ini.WriteInteger("Window", "PosX", s.posX);
    ini.WriteInteger("Window", "PosY", s.posY);
    ini.WriteBool("Window", "StayOnTop", s.stayOnTop);
    const bool english = s.tileSet.empty() || s.tileSet == kEnglishTileSet;
    if (!english || ini.ReadString("Letters", kTileSetKey, "") != "")
        ini.WriteString("Letters", kTileSetKey, english ? std::string(kEnglishTileSet) : s.tileSet);
}

std::string ExecutableDir()
{
    std::vector<char> buf(PATH_MAX + 1);
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0)
        return "./";
    std::string path(buf.data(), static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

} // namespace qv
