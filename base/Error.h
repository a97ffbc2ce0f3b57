#pragma once
#include <stdexcept>
#include <string>

namespace qv {

// Every failure the program reports to the user. The message is shown as it
// stands, with a full stop added by ErrorBoxText.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The error box text: a full stop is added when the last character's code is
// above '.' (after a letter or digit, not after ".", ")", "!" or a blank).
std::string ErrorBoxText(const std::string& message);

} // namespace qv
