# Writes OUTPUT: a C++ source that defines the std::string_view qv::SYMBOL
# holding the bytes of INPUT, so that a data file still works when no copy of
# it is found at run time. NAME is how the comment names the file.
# Usage: cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=kName -DNAME=data/x -P embed-file.cmake
foreach(var INPUT OUTPUT SYMBOL NAME)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "embed-file.cmake needs -D${var}=...")
  endif()
endforeach()

file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
# Every byte as \xHH, 24 to a line: no escape runs into the next character,
# and the bytes stay exact whatever the file holds (line ends, UTF-8, quotes).
set(lines "")
set(at 0)
while(at LESS digits)
  string(SUBSTRING "${hex}" ${at} 48 chunk)
  string(REGEX REPLACE "(..)" "\\\\x\\1" chunk "${chunk}")
  string(APPEND lines "\n    \"${chunk}\"")
  math(EXPR at "${at} + 48")
endwhile()
if(lines STREQUAL "")
  set(lines "\n    \"\"")
endif()

file(WRITE "${OUTPUT}" "// Made by the build from ${NAME}: edit that file, not this one.
#include <string_view>

namespace qv {

extern const std::string_view ${SYMBOL};
const std::string_view ${SYMBOL}(${lines},
    ${size});

} // namespace qv
")
