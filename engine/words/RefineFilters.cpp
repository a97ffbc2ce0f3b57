#include "engine/words/RefineFilters.h"

#include "engine/text/StrUtil.h"

namespace qv {

std::vector<std::string> HighestPoints(WordSource& source, const RefinePoints& points, const RefineTurn& turn)
{
    std::vector<std::string> result;
    int64_t best = 1;
    const int count = source.Count();
    for (int i = 0; i < count; ++i) {
        const std::string_view word = source.Item(i);
        const int64_t p = points(word);
        if (p > best) {
            result.clear();
            result.emplace_back(word);
            best = p;
        } else if (p == best) {
            result.emplace_back(word);
        }
        turn();
    }
    return result;
}

std::vector<std::string> WordsOfLength(int length, WordSource& source, const RefineTurn& turn,
                                       const WordMeasure& measure)
{
    const auto size = [&measure](std::string_view w) {
        return measure ? measure(w) : static_cast<std::ptrdiff_t>(w.size());
    };
    std::vector<std::string> result;
    const int count = source.Count();
    if (length == kLongestWords) {
        std::ptrdiff_t longest = 1;
        for (int i = 0; i < count; ++i) {
            const std::string_view word = source.Item(i);
            const std::ptrdiff_t n = size(word);
            if (n > longest) {
                result.clear();
                result.emplace_back(word);
                longest = n;
                turn();
            } else if (n == longest) {
                result.emplace_back(word);
            }
        }
        return result;
    }
    for (int i = 0; i < count; ++i) {
        const std::string_view word = source.Item(i);
        if (length >= 0 && size(TrimControlsAndSpaces(word)) == length)
            result.emplace_back(word);
        turn();
    }
    return result;
}

bool HasLetters(RefineLetterMode mode, std::string_view letters, std::string_view word)
{
    if (letters.empty() || letters.size() > word.size())
        return false;
    switch (mode) {
    case RefineLetterMode::StartingWith:
        return word.compare(0, letters.size(), letters) == 0;
    case RefineLetterMode::With:
        return word.find(letters) != std::string_view::npos;
    case RefineLetterMode::EndingWith:
        // The letters alone are not a word ending with them.
        return word.size() > letters.size() &&
               word.compare(word.size() - letters.size(), letters.size(), letters) == 0;
    }
    return false;
}

std::vector<std::string> WordsWithLetters(RefineLetterMode mode, std::string_view letters, WordSource& source,
                                          const RefineTurn& turn, const WordCoding& coding)
{
    std::vector<std::string> result;
    std::string coded;
    const int count = source.Count();
    for (int i = 0; i < count; ++i) {
        const std::string_view word = source.Item(i);
        if (!coding ? HasLetters(mode, letters, word) : coding(word, coded) && HasLetters(mode, letters, coded))
            result.emplace_back(word);
        turn();
    }
    return result;
}

} // namespace qv
