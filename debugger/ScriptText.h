#pragma once

#include <string>
#include <string_view>

namespace vn {

// The text of a script file as the source windows show and fingerprint it:
// lines end at CR LF, a lone LF or a lone CR, a zero byte ends the text, and
// every line, the last one included, is joined again with CR LF. So line-end
// conventions and a missing final line break do not change the result.
std::string joinScriptLines(std::string_view fileBytes);

}  // namespace vn
