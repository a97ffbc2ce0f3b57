#pragma once
// A step of "+WORD" (add) or "-WORD" (delete) made on a list in its sorted
// order, as Add and Del make it, with the line edit that describes it.
#include "engine/words/WordList.h"
#include "engine/words/WordSnapshot.h"

#include <cstddef>
#include <optional>
#include <string>

namespace qvtest {

// Nothing when a deleted word is not in the list as written.
inline std::optional<qv::WordSnapshot::LineEdit> EditList(qv::WordList& list, const std::string& step)
{
    qv::WordSnapshot::LineEdit edit;
    edit.insert = !step.empty() && step[0] == '+';
    edit.word = step.substr(1);
    edit.bytes = edit.word.size() + 2;
    if (edit.insert) {
        edit.at = list.LineStart(list.InsertInOrder(edit.word));
        return edit;
    }
    std::size_t index = 0;
    if (!list.Find(edit.word, index) || list[index] != edit.word)
        return std::nullopt;
    edit.at = list.LineStart(index);
    list.Delete(index);
    return edit;
}

} // namespace qvtest
