#pragma once
#include <string>
#include <string_view>

namespace qv {

// The word Add and Del take from the word field: the text upper-cased (a-z
// only), then trimmed of every leading and trailing byte up to 32. Empty when
// the field holds no word: nothing but blanks, or a line break or NUL inside
// the word, which no line of a dictionary file can hold.
std::string WordFromField(std::string_view text);

} // namespace qv
