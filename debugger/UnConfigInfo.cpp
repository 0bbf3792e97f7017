/*
 * Holds the run's settings and maps TDebugWhat to and from the dialog's list positions, for
 * example dwNothing, stored as 1, is item 2.
 */
#include "debugger/UnConfigInfo.h"

namespace vn {

std::string ProgramPath;
TDebugWhat DebugWhat = dwAll;

int debugWhatItem(TDebugWhat what) {
  switch (what) {
    case dwAll:
      return 0;
    case dwWithSource:
      return 1;
    case dwNothing:
      return 2;
  }
  // A value outside the enum gives -1.
  return -1;
}

std::optional<TDebugWhat> debugWhatOfItem(int item) {
  switch (item) {
    case 0:
      return dwAll;
    case 1:
      return dwWithSource;
    case 2:
      return dwNothing;
    default:
      return std::nullopt;
  }
}

}  // namespace vn
