#pragma once
#include "engine/text/Tokenizer.h"

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The bundled dictionary, cut into words as a search cuts it; read once.
inline const std::vector<std::string_view>& BundledWords()
{
    static const std::string text = [] {
        std::ifstream in(QV_DATA_DIR "/twx.txt", std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }();
    static const std::vector<std::string_view> words = [] {
        std::vector<std::string_view> out;
        std::size_t pos = 1;
        for (std::string_view w = qv::NextWord(text, pos); !w.empty(); w = qv::NextWord(text, pos))
            out.push_back(w);
        return out;
    }();
    return words;
}
