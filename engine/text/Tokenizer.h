#pragma once
#include <cstddef>
#include <string_view>

namespace qv {

// Positions are 1-based; 0 means the text is used up.
//
// NextWord: delimiters are LF, CR and space, runs of them count as one. A
// double quote switches a quoted state (off at every call) in which delimiters
// do not count; quotes stay part of the word. An empty result means the end.
std::string_view NextWord(std::string_view text, std::size_t& pos);

// NextWord for a text that holds no double quote: the same words, the next
// delimiter found eight bytes at a time (a whole list's scan is mostly this).
std::string_view NextUnquotedWord(std::string_view text, std::size_t& pos);

// NextField: like NextWord with one delimiter, but delimiters are not skipped,
// so two in a row give an empty field. A position of 0 or past the end gives
// an empty field and sets the position to 0.
std::string_view NextField(std::string_view text, std::size_t& pos, char delimiter);

} // namespace qv
