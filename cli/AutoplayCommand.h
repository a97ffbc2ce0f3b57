#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace qv::find {

struct Environment;

// Whether the arguments ask for self-play (--autoplay) or a leave table
// (--make-leaves): these take their own options.
bool AsksForSelfPlay(const std::vector<std::string>& args);

// quorvel-find --autoplay N --players equity,score [-d LIST --tiles SET
//   --leaves FILE --seed S --threads T --layout L]
// quorvel-find --make-leaves OUT [-d LIST --tiles SET --generations G
//   --games N --seed S --threads T --time-budget MIN --resume]
// Progress goes to err; the figures to out. Returns 0 (2 when the output
// cannot be written); throws UsageError or qv::Error for Main to write.
int RunSelfPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Environment& env);

} // namespace qv::find
