#pragma once
#include "engine/words/Lexicon.h"

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <string_view>
#include <vector>

namespace qv {

// The orders a word search's answers can be listed in.
enum class WordOrder {
    AZ,         // the match lists' order: the set's language's collation
    Dictionary, // the list's own order
    Points,     // highest first; equal points A-Z
};

// Answers of many queries over one list, found and ordered. A-Z answers sort
// by the snapshot's ranks when it has them. A list prepared without ranks
// (a batch that may stay short) sorts by keys at first; once the keys made
// cost a sixty-fourth of ranking the list, the ranks are made on another
// thread and used as soon as they are there, and should the keys cost the
// whole of it first, the next query waits for them. So a short batch never
// pays for ranking and a long one pays once.
//
// One thread asks; the ranking thread reads only the snapshot.
class AnswerOrder {
public:
    // many: further queries will follow (a batch): ranks may pay.
    AnswerOrder(Lexicon lexicon, WordOrder order, bool many);
    // A ranking under way stops.
    ~AnswerOrder();
    AnswerOrder(const AnswerOrder&) = delete;
    AnswerOrder& operator=(const AnswerOrder&) = delete;

    // The list searched: the one given, with its ranks once they are made.
    const Lexicon& Words() const { return lexicon_; }

    // Filters the answers in list order (the refine filters), keeping views
    // of the list's text.
    using Refine = std::function<std::vector<std::string_view>(std::vector<std::string_view>)>;
    // The query's answers in the order asked for; refine, when given, runs
    // on the answers in list order before they are ordered. Throws qv::Error
    // when points are needed and a letter has no value.
    Lexicon::Found Find(const SearchQuery& query, const Refine& refine = {});

    // Sorts answers of this list (views into its text) in the order.
    void Sort(std::vector<std::string_view>& words);

private:
    // Takes the ranks when they are there, or waits when the keys cost them.
    void FollowRanking();
    void SortByPoints(std::vector<std::string_view>& words) const;

    Lexicon lexicon_;
    WordOrder order_;
    bool many_;
    std::size_t keysMade_ = 0;
    std::shared_ptr<StopFlag> stop_;
    std::future<std::shared_ptr<const WordSnapshot>> ranking_;
};

} // namespace qv
