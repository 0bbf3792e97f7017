#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vn {

// What the debugger writes: a line is its bytes unchanged plus CR LF; an
// integer is 4 bytes, signed, most significant first.
void appendLine(std::string& out, std::string_view text);
void appendInteger(std::string& out, std::int32_t value);
void appendFlag(std::string& out, bool value);

std::string frameLine(std::string_view text);
std::string frameInteger(std::int32_t value);

std::int32_t decodeInteger(std::string_view fourBytes);

// Only the exact text "V" is true.
bool flagValue(std::string_view line);

// A decimal integer line (optional sign, digits, within 32 bits); anything
// else throws RemoteError with kNotAnIntegerFormat.
std::int32_t parseDecimal(std::string_view line);

}  // namespace vn
