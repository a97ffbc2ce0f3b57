#pragma once
// A fixed set of queries over a word list, the same for the benchmarks and
// the tests that check the indexed search against the plain one: random
// 7-tile racks with 0-2 blanks (letters drawn as often as they occur in the
// words), and patterns cut from real words with squares and runs.
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace queryset {

// The sizes of the set the benchmarks time and the tests check.
inline constexpr std::size_t kRacks = 200;
inline constexpr std::size_t kPatterns = 60;

struct PatternQuery {
    std::string pattern; // converted: '?' a square, '*' a run
    std::string rack;
};

inline char LetterOf(const std::vector<std::string_view>& words, std::mt19937& rng)
{
    const std::string_view w = words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(rng)];
    return w[std::uniform_int_distribution<std::size_t>(0, w.size() - 1)(rng)];
}

// count racks of seven tiles; the k-th has k % 3 blanks, at random places.
inline std::vector<std::string> Racks(const std::vector<std::string_view>& words, std::size_t count,
                                      unsigned seed = 20261216)
{
    std::mt19937 rng(seed);
    std::vector<std::string> racks;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t blanks = k % 3;
        std::string rack;
        for (std::size_t i = blanks; i < 7; ++i)
            rack += LetterOf(words, rng);
        for (std::size_t b = 0; b < blanks; ++b)
            rack.insert(std::uniform_int_distribution<std::size_t>(0, rack.size())(rng), 1, '#');
        racks.push_back(rack);
    }
    return racks;
}

// A piece of 1-4 letters of a real word, a third of them squares, every
// third pattern with a run; a rack of 3-7 tiles, every other one with a blank.
inline std::vector<PatternQuery> Patterns(const std::vector<std::string_view>& words, std::size_t count,
                                          unsigned seed = 4321)
{
    std::mt19937 rng(seed);
    std::vector<PatternQuery> out;
    for (std::size_t r = 0; r < count; ++r) {
        const std::string_view source = words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(rng)];
        const std::size_t len = std::min<std::size_t>(source.size(), std::uniform_int_distribution<std::size_t>(1, 4)(rng));
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, source.size() - len)(rng);
        std::string pattern(source.substr(at, len));
        for (char& c : pattern)
            if (std::uniform_int_distribution<int>(0, 2)(rng) == 0)
                c = '?';
        if (r % 3 == 0)
            pattern.insert(std::uniform_int_distribution<std::size_t>(0, pattern.size())(rng), "*");
        std::string rack;
        const int tiles = std::uniform_int_distribution<int>(3, 7)(rng);
        for (int i = 0; i < tiles; ++i)
            rack += LetterOf(words, rng);
        if (r % 2 == 0)
            rack.insert(std::uniform_int_distribution<std::size_t>(0, rack.size())(rng), "#");
        out.push_back({pattern, rack});
    }
    return out;
}

} // namespace queryset
