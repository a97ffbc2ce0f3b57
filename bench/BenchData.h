#pragma once
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

// The bundled dictionary as one text (its CR LF lines are already the joined
// text a search takes), read once per benchmark run.
inline const std::string& BundledText()
{
    static const std::string text = [] {
        std::ifstream in(QV_DATA_DIR "/twx.txt", std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot read " QV_DATA_DIR "/twx.txt");
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }();
    return text;
}
