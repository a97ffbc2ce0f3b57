#pragma once
// A word list as the searches take it, for the tests, benchmarks and fuzz
// targets that check the anagram index against the plain scan: each word's
// bytes and tile codes by id (list order), and the plain scan itself, which
// runs RackTest / PatternTest over every coded word in order.
#include "engine/words/AnagramIndex.h"
#include "engine/words/PatternSearch.h"
#include "engine/words/RackSearch.h"
#include "engine/text/TextEncoding.h"
#include "engine/tiles/TileSet.h"
#include "engine/text/Tokenizer.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace codedlist {

using qv::AnagramIndex;
using WordId = AnagramIndex::WordId;

struct CodedList {
    std::shared_ptr<const std::string> text;
    std::vector<std::string_view> words; // bytes, by id
    std::string codes;                   // codes of every word, back to back
    std::vector<uint32_t> start{0};      // word k: codes[start[k], start[k + 1]); empty: not covered

    std::size_t Count() const { return words.size(); }
    std::string_view Codes(std::size_t id) const
    {
        return std::string_view(codes).substr(start[id], start[id + 1] - start[id]);
    }
    // The codes of the covered words, to draw queries from.
    std::vector<std::string_view> Covered() const
    {
        std::vector<std::string_view> out;
        for (std::size_t k = 0; k < Count(); ++k)
            if (!Codes(k).empty())
                out.push_back(Codes(k));
        return out;
    }
};

inline std::shared_ptr<const std::string> ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    std::ostringstream ss;
    ss << in.rdbuf();
    return std::make_shared<const std::string>(ss.str());
}

// The words as CodedWords cuts and codes them: the tokenizer's words; a set
// that plays bytes takes their bytes, the others TileSet::CodeWord.
inline CodedList Code(std::shared_ptr<const std::string> text, const qv::TileSet& set)
{
    CodedList list;
    list.text = std::move(text);
    const std::string_view all = *list.text;
    const qv::TextEncoding encoding = qv::EncodingOf(all);
    std::string codes;
    std::size_t pos = 1;
    for (std::string_view w = qv::NextWord(all, pos); !w.empty(); w = qv::NextWord(all, pos)) {
        list.words.push_back(w);
        if (set.PlaysBytes())
            list.codes += w;
        else if (set.CodeWord(w, encoding, codes))
            list.codes += codes;
        list.start.push_back(static_cast<uint32_t>(list.codes.size()));
    }
    return list;
}

// Two threads: the words are also collected in two builders, joined.
inline AnagramIndex IndexOf(const CodedList& list, qv::Threads threads = qv::Threads::Auto)
{
    AnagramIndex::Builder b, later;
    const std::size_t half = threads == qv::Threads::Two ? list.Count() / 2 : list.Count();
    for (std::size_t k = 0; k < list.Count(); ++k)
        (k < half ? b : later).Add(list.Codes(k));
    b.Append(std::move(later));
    return b.Build(threads);
}

// ---- The plain scan ---------------------------------------------------------

inline AnagramIndex::RackHits ScanRack(const CodedList& list, std::string_view rack, qv::SearchKind mode)
{
    const qv::RackTest fits(rack, mode);
    AnagramIndex::RackHits hits;
    for (std::size_t k = 0; k < list.Count(); ++k) {
        const std::string_view codes = list.Codes(k);
        if (codes.empty() || !fits(codes))
            continue;
        hits.words.push_back(static_cast<WordId>(k));
        if (codes.size() == rack.size())
            hits.perfect.push_back(static_cast<WordId>(k));
    }
    return hits;
}

inline std::vector<WordId> ScanPattern(const CodedList& list, std::string_view rack, std::string_view pattern,
                                       std::size_t maxLength)
{
    const qv::PatternTest fits(rack, pattern, maxLength);
    std::vector<WordId> ids;
    for (std::size_t k = 0; k < list.Count(); ++k)
        if (!list.Codes(k).empty() && fits(list.Codes(k)))
            ids.push_back(static_cast<WordId>(k));
    return ids;
}

// The index's pattern answer: its candidates, each confirmed by PatternTest.
inline std::vector<WordId> IndexPattern(const CodedList& list, const AnagramIndex& index, std::string_view rack,
                                        std::string_view pattern, std::size_t maxLength)
{
    const qv::PatternTest fits(rack, pattern, maxLength);
    std::vector<WordId> ids = index.PatternCandidates(rack, pattern, maxLength);
    std::size_t kept = 0;
    for (WordId id : ids)
        if (fits(list.Codes(id)))
            ids[kept++] = id;
    ids.resize(kept);
    return ids;
}

} // namespace codedlist
