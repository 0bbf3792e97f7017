#include "remotedebug/TExecState.h"

#include <stdexcept>

namespace vn {

std::string_view execStateKeyword(TExecState mode) {
  switch (mode) {
    case esRun:
      return "RUN";
    case esStepInto:
      return "STEPINTO";
    case esStepOver:
      return "STEPOVER";
    case esRunCursor:
      return "RUNCURSOR";
    case esRunReturn:
      return "RUNRETURN";
  }
  // A value outside the enumeration must never reach the host.
  throw std::invalid_argument("TExecState");
}

}  // namespace vn
