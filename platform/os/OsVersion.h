#pragma once

namespace vn {

// The system's version as the Windows version query reports it.
struct OsVersion {
  unsigned platformId;
  unsigned major;
  unsigned minor;
};

// Platform ids of the Windows version query.
inline constexpr unsigned platformWin32s = 0;
inline constexpr unsigned platformWindows = 1;  // the 95, 98 and Me family
inline constexpr unsigned platformNT = 2;

// On Linux the programs behave as on the newest NT family: a multi-user system
// with a full registry and none of the 95 family's resource limits, so this
// reports NT 10.0.
OsVersion currentOsVersion();

}  // namespace vn
