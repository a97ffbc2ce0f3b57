// Writes the query sets of bench/batch-rates.sh into a folder, one query a
// line as quorvel-find --batch reads them: for English (the bundled list),
// Spanish and Polish, 2,000 bag racks of 7 (blanks as the draw brings them),
// 500 racks of 5 letters and 2 blanks, 200 racks of 3 letters (for -a), and
// for English 1,000 racks of 5 letters and 2 blanks (the 500 and as many
// again: past the first racks, which sort by keys until the ranks are made)
// and 2,000 "PATTERN RACK" lines (for --pattern -), cut from the bundled
// list's words as the shared query set cuts them.
#include "BagDraw.h"
#include "tests/support/BundledWords.h"
#include "tests/support/QuerySet.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool Write(const std::string& path, const std::vector<std::string>& lines)
{
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines)
        out << l << '\n';
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: batch_queries FOLDER\n";
        return 2;
    }
    const std::string dir = argv[1];
    const struct {
        const char* name;
        bagdraw::Bag bag;
    } langs[] = {{"en", bagdraw::Of(qv::TileSet::English())},
                 {"es", bagdraw::OfFile(QV_DATA_DIR, "spanish")},
                 {"pl", bagdraw::OfFile(QV_DATA_DIR, "polish")}};
    bool ok = true;
    for (const auto& l : langs) {
        // English plays characters: a space would be a tile of its own.
        const bool english = std::string(l.name) == "en";
        const auto typed = [english](std::vector<std::string> racks) {
            if (english)
                for (std::string& r : racks)
                    r.erase(std::remove(r.begin(), r.end(), ' '), r.end());
            return racks;
        };
        ok = ok && Write(dir + "/" + l.name + "-bag.txt", typed(bagdraw::Draw(l.bag, 2000, 7, -1, 7)));
        ok = ok && Write(dir + "/" + l.name + "-2b.txt", typed(bagdraw::Draw(l.bag, 500, 5, 2, 52)));
        ok = ok && Write(dir + "/" + l.name + "-a3.txt", typed(bagdraw::Draw(l.bag, 200, 3, 0, 3)));
        if (english)
            ok = ok && Write(dir + "/en-2bk.txt", typed(bagdraw::Draw(l.bag, 1000, 5, 2, 52)));
    }
    // The pattern queries in the typed form: '.' a square, '_' a run.
    std::vector<std::string> patterns;
    for (const queryset::PatternQuery& q : queryset::Patterns(BundledWords(), 2000)) {
        std::string typed = q.pattern;
        for (char& c : typed)
            c = c == '?' ? '.' : c == '*' ? '_' : c;
        patterns.push_back(typed + " " + q.rack);
    }
    ok = ok && Write(dir + "/en-pat.txt", patterns);
    if (!ok) {
        std::cerr << "batch_queries: cannot write to " << dir << "\n";
        return 1;
    }
    return 0;
}
