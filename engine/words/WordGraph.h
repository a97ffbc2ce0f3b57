#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The words of a list as a minimal acyclic graph (a DAWG) over labels 0-255,
// one label per tile: words that share a start share its path, words that
// share an ending share its nodes.
//
// Held as one flat array of 32-bit edges; a node is the run of its edges,
// sorted by label, the last one marked, and is named by the index of its
// first edge. An edge packs its label (bits 0-7), whether a word ends with
// it (bit 8), whether it is its node's last (bit 9) and the node it leads to
// (bits 10-31; 0 for none). Built in one pass over the sorted words, each
// finished node merged with an equal one already stored (incremental
// minimisation), so the build never holds more than the graph and one word's
// path.
class WordGraph {
public:
    static constexpr uint32_t kEnds = 1u << 8;
    static constexpr uint32_t kLast = 1u << 9;
    static constexpr uint32_t kMaxEdges = 1u << 22;

    WordGraph() = default;
    // words: one byte a label, in any order, duplicates allowed; empty words
    // are skipped. Throws qv::Error when the graph would need more than
    // kMaxEdges edges.
    explicit WordGraph(std::vector<std::string> words);
    // The same from views of words the caller keeps (a large list's labels
    // in one buffer, not a string each).
    explicit WordGraph(std::vector<std::string_view> words);
    // A graph over edges kept by `owner` (a mapped file), as Edges() gave
    // them: nothing when they could lead a walk outside them (a child past
    // the end, a label of `labels` or more, a last node without its last
    // edge), so a damaged file is never walked.
    static std::optional<WordGraph> FromEdges(std::shared_ptr<const void> owner, const uint32_t* edges,
                                              std::size_t count, uint32_t root, uint32_t labels);

    // The root node (0 when there are no words).
    uint32_t Root() const { return root_; }
    static uint8_t Label(uint32_t edge) { return static_cast<uint8_t>(edge & 0xFF); }
    static bool Ends(uint32_t edge) { return (edge & kEnds) != 0; }
    static bool Last(uint32_t edge) { return (edge & kLast) != 0; }
    static uint32_t Child(uint32_t edge) { return edge >> 10; }
    uint32_t Edge(uint32_t index) const { return edges_[index]; }
    // The flat array, edges_[0] unused, for writing the graph out.
    const uint32_t* Edges() const { return edges_; }

    // The edge of `node` with `label`; false when there is none.
    bool Find(uint32_t node, uint8_t label, uint32_t& edge) const
    {
        if (node == 0)
            return false;
        for (uint32_t i = node;; ++i) {
            const uint32_t e = edges_[i];
            if (Label(e) == label) {
                edge = e;
                return true;
            }
            if (Label(e) > label || Last(e))
                return false;
        }
    }
    bool Contains(std::string_view word) const;
    std::size_t EdgeCount() const { return count_; }
    std::size_t Bytes() const { return count_ * sizeof(uint32_t); }

private:
    // words sorted by their bytes, unsigned.
    void Build(const std::vector<std::string_view>& words);

    // Built, a vector of this graph's; read from a file, its mapping: shared
    // by copies, never changed.
    std::shared_ptr<const void> owner_;
    const uint32_t* edges_ = nullptr; // edges_[0] unused: index 0 is "no node"
    std::size_t count_ = 0;
    uint32_t root_ = 0;
};

} // namespace qv
