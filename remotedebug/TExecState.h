#pragma once

#include <cstdint>
#include <string_view>

namespace vn {

enum TExecState : std::uint8_t { esRun = 0, esStepInto = 1, esStepOver = 2, esRunCursor = 3, esRunReturn = 4 };

// The keyword sent after "EXECSTATE".
std::string_view execStateKeyword(TExecState mode);

}  // namespace vn
