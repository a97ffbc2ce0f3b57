#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace qv {

// The bridge between the engine's byte strings and Qt's texts. Bytes that are
// not UTF-8 (an 8-bit dictionary) are shown as Latin-1, never dropped.
QString FromBytes(std::string_view bytes);
// What the user typed, as the engine's bytes: UTF-8.
std::string ToBytes(const QString& text);

} // namespace qv
