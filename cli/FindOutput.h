#pragma once
#include <string>
#include <string_view>

namespace qv::find {

// JSON string contents: quotes, backslashes and control characters escaped,
// bytes that are not UTF-8 as U+FFFD.
std::string JsonEscape(std::string_view text);

// The usage text of --help.
std::string HelpText();

// An error as the one line the command writes: "Cannot open file x" reads
// "quorvel-find: cannot open file x".
std::string ErrorLine(std::string message);

} // namespace qv::find
