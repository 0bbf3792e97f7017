#pragma once

#include <string>
#include <string_view>

namespace vn {

// A watch list line reads "expression : value". The expression is the text
// before the first ':' without surrounding blanks, so a value that holds a
// colon itself never changes what is evaluated.
std::string watchExpression(std::string_view entry);
std::string watchEntry(std::string_view expression, std::string_view value);

}  // namespace vn
