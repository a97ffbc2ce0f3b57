#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The main window's texts after a search; plain C++, so they are tested
// without a window.
namespace qv {

// "Time: M (m.) S (s.) MS (ms.)" for an elapsed time in whole milliseconds.
std::string ElapsedTimeText(int64_t ms);
// Status panel and Found label after a search.
std::string MatchCountsStatus(std::size_t matches, std::size_t perfect);
std::string FoundText(std::size_t matches);
// The status of a long load: "<what> 42%", whole percents rounded down, so
// 100% shows only when it is done.
std::string ProgressText(const std::string& what, std::size_t done, std::size_t total);

} // namespace qv
