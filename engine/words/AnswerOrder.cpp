#include "engine/words/AnswerOrder.h"

#include "engine/words/MatchOrder.h"
#include "engine/words/TileIndex.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

namespace qv {

AnswerOrder::AnswerOrder(Lexicon lexicon, WordOrder order, bool many)
    : lexicon_(std::move(lexicon)), order_(order), many_(many)
{
}

AnswerOrder::~AnswerOrder()
{
    if (stop_)
        *stop_ = true;
    if (ranking_.valid())
        ranking_.wait();
}

void AnswerOrder::FollowRanking()
{
    const WordSnapshot& snapshot = *lexicon_.Snapshot();
    if (!many_ || order_ == WordOrder::Dictionary || snapshot.Ranks() || !snapshot.Index())
        return;
    const std::size_t cost = snapshot.Index()->WordCount();
    if (!ranking_.valid() && keysMade_ >= cost / 64) {
        stop_ = std::make_shared<StopFlag>(false);
        try {
            ranking_ = std::async(std::launch::async, [held = lexicon_.Snapshot(), stop = stop_] {
                return held->With({true, true, false, false}, {}, stop.get());
            });
        } catch (const std::system_error&) {
            many_ = false; // no thread: keys it is
            return;
        }
    }
    if (!ranking_.valid())
        return;
    if (keysMade_ < cost && ranking_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // A failure on the other thread (out of memory) is this query's.
    lexicon_ = Lexicon(ranking_.get());
    stop_.reset();
}

Lexicon::Found AnswerOrder::Find(const SearchQuery& query, const Refine& refine)
{
    FollowRanking();
    if (order_ != WordOrder::Dictionary && !refine && lexicon_.Snapshot()->Ranks()) {
        Lexicon::Found found = lexicon_.FindSorted(query);
        SortByPoints(found.words);
        SortByPoints(found.perfect);
        return found;
    }
    Lexicon::Found found = lexicon_.FindAll(query);
    if (refine) {
        found.words = refine(std::move(found.words));
        found.perfect = refine(std::move(found.perfect));
    }
    Sort(found.words);
    Sort(found.perfect);
    return found;
}

void AnswerOrder::Sort(std::vector<std::string_view>& words)
{
    if (order_ == WordOrder::Dictionary)
        return;
    if (!lexicon_.Snapshot()->Ranks())
        keysMade_ += words.size();
    lexicon_.SortAZ(words);
    SortByPoints(words);
}

void AnswerOrder::SortByPoints(std::vector<std::string_view>& words) const
{
    if (order_ != WordOrder::Points)
        return;
    std::vector<std::pair<int64_t, std::string_view>> scored;
    scored.reserve(words.size());
    for (std::string_view w : words)
        scored.emplace_back(lexicon_.Points(w), w);
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = scored[i].second;
}

} // namespace qv
