#pragma once
#include "settings/DictionaryDocument.h"
#include "settings/StoredSettings.h"

#include <cstdint>
#include <string>

namespace qv {

// The main window's own part of the settings file: its outer corner, frame
// included, and Always On Top.
struct WindowSettings {
    int32_t posX = kDefaultWindowPos.x;
    int32_t posY = kDefaultWindowPos.y;
    bool stayOnTop = false;
};

// Start-up: reads the settings file (which cannot fail); the document takes
// the dictionary path, the letter values and the tile set, and the rest is
// the window's.
WindowSettings LoadSettings(DictionaryDocument& document, const std::string& iniPath);
// The close: writes the document's part and the window's. Throws as
// WriteStoredSettings does.
void SaveSettings(const std::string& iniPath, const DictionaryDocument& document, const WindowSettings& window);

} // namespace qv
