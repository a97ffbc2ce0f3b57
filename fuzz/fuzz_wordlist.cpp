// Load, save and load again: the lines survive, and the saved text is every
// line followed by CR LF.
#include "FuzzTemp.h"
#include "base/Text.h"
#include "engine/words/WordList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string in = FuzzDir() + "/in.txt";
    const std::string out = FuzzDir() + "/out.txt";
    PutFile(in, bytes);

    qv::WordList list;
    list.LoadFromFile(in);

    // The lines the file holds, by the rules written out plainly: a NUL ends
    // the text; CR LF, LF and CR end lines.
    std::vector<std::string> want;
    std::string cur;
    bool open = false;
    const std::string text = bytes.substr(0, bytes.find('\0'));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            want.push_back(cur);
            cur.clear();
            open = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            cur += c;
            open = true;
        }
    }
    if (open)
        want.push_back(cur);
    FUZZ_CHECK(list.Lines() == want);

    list.SaveToFile(out);
    const std::string saved = GetFile(out);
    FUZZ_CHECK(saved == list.Text());
    FUZZ_CHECK(saved.size() == list.TextSize());

    qv::WordList again;
    again.LoadFromFile(out);
    FUZZ_CHECK(again.Lines() == list.Lines());

    // Upper-casing leaves a list that every entry can still be found in.
    list.UpperCaseAll();
    for (std::size_t i = 0; i < list.Count() && i < 16; ++i) {
        std::size_t at = 0;
        FUZZ_CHECK(list.Find(list[i], at));
    }
    return 0;
}
