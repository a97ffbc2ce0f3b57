#include "settings/WindowSettings.h"

namespace qv {

WindowSettings LoadSettings(DictionaryDocument& document, const std::string& iniPath)
{
    const StoredSettings s = document.LoadSettings(iniPath);
    return {s.posX, s.posY, s.stayOnTop};
}

void SaveSettings(const std::string& iniPath, const DictionaryDocument& document, const WindowSettings& window)
{
    StoredSettings s = document.Settings();
    s.posX = window.posX;
    s.posY = window.posY;
    s.stayOnTop = window.stayOnTop;
    WriteStoredSettings(iniPath, s);
}

} // namespace qv
