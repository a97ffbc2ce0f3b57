#include "engine/words/WordGraph.h"

#include "base/Error.h"

#include <algorithm>

namespace qv {

namespace {

// The nodes stored so far, found by their edges: open addressing over node
// indices into the edge array.
class Register {
public:
    explicit Register(std::vector<uint32_t>& edges) : edges_(edges), slots_(1u << 16, 0) {}

    // The index of a stored node equal to `node` (its last edge marked),
    // storing it first when there is none.
    uint32_t Intern(const std::vector<uint32_t>& node)
    {
        const uint64_t h = Hash(node);
        std::size_t mask = slots_.size() - 1;
        std::size_t i = static_cast<std::size_t>(h) & mask;
        while (slots_[i] != 0) {
            if (Equal(slots_[i], node))
                return slots_[i];
            i = (i + 1) & mask;
        }
        if (edges_.size() + node.size() > WordGraph::kMaxEdges)
            throw Error("the word list is too large for the board's word graph");
        const auto id = static_cast<uint32_t>(edges_.size());
        edges_.insert(edges_.end(), node.begin(), node.end());
        slots_[i] = id;
        if (++count_ * 2 > slots_.size())
            Grow();
        return id;
    }

private:
    static uint64_t Hash(const std::vector<uint32_t>& node)
    {
        uint64_t h = 1469598103934665603ull;
        for (uint32_t e : node) {
            h ^= e;
            h *= 1099511628211ull;
            h ^= h >> 29;
        }
        return h;
    }
    uint64_t HashAt(uint32_t id) const
    {
        uint64_t h = 1469598103934665603ull;
        for (uint32_t i = id;; ++i) {
            h ^= edges_[i];
            h *= 1099511628211ull;
            h ^= h >> 29;
            if (WordGraph::Last(edges_[i]))
                return h;
        }
    }
    bool Equal(uint32_t id, const std::vector<uint32_t>& node) const
    {
        for (std::size_t k = 0; k < node.size(); ++k) {
            const uint32_t e = edges_[id + k];
            if (e != node[k])
                return false;
            if (WordGraph::Last(e))
                return k + 1 == node.size();
        }
        return false;
    }
    void Grow()
    {
        std::vector<uint32_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (uint32_t id : old) {
            if (id == 0)
                continue;
            std::size_t i = static_cast<std::size_t>(HashAt(id)) & mask;
            while (slots_[i] != 0)
                i = (i + 1) & mask;
            slots_[i] = id;
        }
    }

    std::vector<uint32_t>& edges_;
    std::vector<uint32_t> slots_;
    std::size_t count_ = 0;
};

} // namespace

WordGraph::WordGraph(std::vector<std::string> words)
    : WordGraph(std::vector<std::string_view>(words.begin(), words.end()))
{
}

WordGraph::WordGraph(std::vector<std::string_view> words)
{
    // string_view compares its bytes unsigned, as labels are.
    std::sort(words.begin(), words.end());
    Build(words);
}

void WordGraph::Build(const std::vector<std::string_view>& words)
{
    auto built = std::make_shared<std::vector<uint32_t>>();
    std::vector<uint32_t>& edges = *built;
    edges.push_back(0);
    Register reg(edges);
    // path[d]: the edges of the unfinished node at depth d of the last word;
    // the last edge of path[d] leads to path[d + 1].
    std::vector<std::vector<uint32_t>> path(1);
    std::string_view prev;
    const auto finish = [&](std::size_t downTo) {
        for (std::size_t d = path.size() - 1; d > downTo; --d) {
            std::vector<uint32_t>& node = path[d];
            uint32_t id = 0;
            if (!node.empty()) {
                node.back() |= kLast;
                id = reg.Intern(node);
                node.clear();
            }
            path[d - 1].back() |= id << 10;
        }
        path.resize(downTo + 1);
    };
    for (const std::string_view w : words) {
        if (w.empty() || w == prev)
            continue;
        std::size_t p = 0;
        while (p < prev.size() && p < w.size() && prev[p] == w[p])
            ++p;
        finish(p);
        for (std::size_t d = p; d < w.size(); ++d) {
            path[d].push_back(static_cast<unsigned char>(w[d]));
            path.emplace_back();
        }
        path[w.size() - 1].back() |= kEnds;
        prev = w;
    }
    finish(0);
    if (!path[0].empty()) {
        path[0].back() |= kLast;
        root_ = reg.Intern(path[0]);
    }
    edges.shrink_to_fit();
    edges_ = edges.data();
    count_ = edges.size();
    owner_ = std::move(built);
}

std::optional<WordGraph> WordGraph::FromEdges(std::shared_ptr<const void> owner, const uint32_t* edges,
                                              std::size_t count, uint32_t root, uint32_t labels)
{
    // As Build leaves them: edge 0 unused, the root and every child inside,
    // and the array's last edge closing its node, so that a walk along a
    // node's run stops inside the array.
    if (count == 0 || count > kMaxEdges || edges[0] != 0 || root >= count || (count > 1 && !Last(edges[count - 1])) ||
        (count == 1 && root != 0))
        return std::nullopt;
    for (std::size_t i = 1; i < count; ++i)
        if (Child(edges[i]) >= count || Label(edges[i]) >= labels)
            return std::nullopt;
    WordGraph g;
    g.owner_ = std::move(owner);
    g.edges_ = edges;
    g.count_ = count;
    g.root_ = root;
    return g;
}

bool WordGraph::Contains(std::string_view word) const
{
    uint32_t node = root_, edge = 0;
    if (word.empty())
        return false;
    for (char c : word) {
        if (!Find(node, static_cast<uint8_t>(c), edge))
            return false;
        node = Child(edge);
    }
    return Ends(edge);
}

} // namespace qv
