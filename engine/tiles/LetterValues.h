#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

inline constexpr const char* kDefaultLetterValues =
    "1,3,3,2,1,4,2,4,1,8,5,1,3,1,1,3,10,1,1,1,1,4,4,8,4,10";

// The FieldNo-th comma-separated field (1-based); empty when FieldNo < 1 or
// past the last field. Empty fields are kept, spaces stay, quotes group.
std::string GetListField(std::string_view list, int fieldNo);

// The field of (code - 64), converted by StrToInt: throws qv::Error
// "'<field>' is not a valid integer value" for an empty or non-numeric field.
int32_t LetterValue(std::string_view list, char letter);

// Sum of LetterValue over the word's characters; 0 for the empty word.
int64_t WordPoints(std::string_view list, std::string_view word);

// The letter value list parsed once, for many words. Errors are raised for the
// characters that use a bad field, exactly as LetterValue raises them. Read
// only after construction: one instance may serve callers that interleave (the
// wizard asks for points while a search runs).
class LetterTable {
public:
    explicit LetterTable(std::string_view list);
    int64_t WordPoints(std::string_view word) const;

private:
    std::array<int32_t, 256> value_{};
    std::array<bool, 256> ok_{};
    std::array<std::string, 256> field_; // the refused field, for the message
};

} // namespace qv
