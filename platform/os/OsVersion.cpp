/*
 * Reports a fixed NT 10.0 version, whatever system the code runs on.
 */
#include "platform/os/OsVersion.h"

namespace vn {

OsVersion currentOsVersion() { return {platformNT, 10, 0}; }

}  // namespace vn
