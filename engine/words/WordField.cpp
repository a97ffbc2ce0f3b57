#include "engine/words/WordField.h"

#include "engine/text/StrUtil.h"

namespace qv {

std::string WordFromField(std::string_view text)
{
    const std::string upper = UpperCase(text);
    const std::string_view word = TrimControlsAndSpaces(upper);
    // Saved, such a word would come back as several lines, or cut the file
    // short at the NUL.
    if (HasLineBreakOrNul(word))
        return {};
    return std::string(word);
}

} // namespace qv
